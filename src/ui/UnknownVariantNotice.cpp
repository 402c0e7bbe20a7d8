/*
 * Joins fixed sentences into the notice; the address decides both the wording and the icon.
 */
#include "ui/UnknownVariantNotice.h"

namespace {

constexpr char kFirstSentence[] = "初めて見るatsファイルです。\n\n";
constexpr char kAskBefore[] = "もしよろしければ、このatsファイルを本ソフト開発者　";
constexpr char kAskAfter[] = "　までメールで送付いただけないでしょうか。\n解析して対応したいと思います。";
constexpr char kMayBeWrong[] = "読み取った値が正しくない可能性があります。";

} // namespace

UnknownVariantNotice UnknownVariantNoticeFor(const char* address)
{
    // Null and an empty string count alike as no address; testing null first keeps the dereference
    // valid.
    if (address == nullptr || *address == '\0')
        return { std::string(kFirstSentence) + kMayBeWrong, platform::MessageIcon::Information };
    return { std::string(kFirstSentence) + kAskBefore + address + kAskAfter, platform::MessageIcon::Stop };
}
