// The program's string resources, looked up by id.
#pragma once

#include <string>

namespace platform {

// The CP932 text of a string resource; "" for an unknown id.
const char* LoadResourceString(int id);

// The same in the user interface's language (CP932), translated under the
// context "StringTable".
std::string LoadTranslatedString(int id);

} // namespace platform
