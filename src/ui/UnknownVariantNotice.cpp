#include "ui/UnknownVariantNotice.h"

#include "translation/TextLookup.h"

namespace {

// Translated under "UnknownVariantNotice".
constexpr char kFirstSentence[] = QT_TRANSLATE_NOOP("UnknownVariantNotice", "初めて見るatsファイルです。\n\n");
constexpr char kAskBefore[]
    = QT_TRANSLATE_NOOP("UnknownVariantNotice", "もしよろしければ、このatsファイルを本ソフト開発者　");
constexpr char kAskAfter[] = QT_TRANSLATE_NOOP(
    "UnknownVariantNotice", "　までメールで送付いただけないでしょうか。\n解析して対応したいと思います。");
constexpr char kMayBeWrong[] = QT_TRANSLATE_NOOP("UnknownVariantNotice", "読み取った値が正しくない可能性があります。");

std::string Text(const char* cp932) { return Translated("UnknownVariantNotice", cp932); }

} // namespace

UnknownVariantNotice UnknownVariantNoticeFor(const char* address)
{
    if (address == nullptr || *address == '\0')
        return { Text(kFirstSentence) + Text(kMayBeWrong), platform::MessageIcon::Information };
    return { Text(kFirstSentence) + Text(kAskBefore) + address + Text(kAskAfter), platform::MessageIcon::Stop };
}
