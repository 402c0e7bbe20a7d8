// The notice about a measurement file of an unfamiliar kind, naming it. With a contact
// address configured it asks the user to mail the file there; without one it
// says that the values read may not be right.
#pragma once

#include "platform/ModalSeam.h"

#include <string>

struct UnknownVariantNotice {
    std::string text; // CP932
    platform::MessageIcon icon;
};

// The notice for the file at path; address: the configured contact address
// (CP932), empty when there is none.
UnknownVariantNotice UnknownVariantNoticeFor(const std::string& path, const char* address);
