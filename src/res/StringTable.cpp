// String resources, translated under the context "StringTable".
#include "platform/StringResource.h"

#include <QtGlobal>

namespace platform {

const char* LoadResourceString(int id)
{
    switch (id) {
    case 101:
        return QT_TRANSLATE_NOOP("StringTable", "Vellumir について(&A)...");
    case 102:
        return QT_TRANSLATE_NOOP("StringTable", "環境設定...");
    default:
        return "";
    }
}

} // namespace platform
