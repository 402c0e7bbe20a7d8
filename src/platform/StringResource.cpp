/*
 * Looks up a string resource and returns its translation as CP932 bytes.
 */
#include "platform/StringResource.h"

#include "platform/Text.h"
#include "platform/Translations.h"

namespace platform {

std::string LoadTranslatedString(int id)
{
    return ToCP932(Translate("StringTable", LoadResourceString(id)));
}

} // namespace platform
