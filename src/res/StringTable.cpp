// String resources.
#include "platform/StringResource.h"

namespace platform {

const char* LoadResourceString(int id)
{
    switch (id) {
    case 101:
        return "Vellumir について(&A)...";
    case 102:
        return "環境設定...";
    // An unknown id gives an empty text, not null, so callers can print it.
    default:
        return "";
    }
}

} // namespace platform
