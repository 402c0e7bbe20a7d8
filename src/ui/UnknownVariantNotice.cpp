#include "ui/UnknownVariantNotice.h"

#include "measurement/LoadMeasurement.h"

namespace {

constexpr char kFirstSentence[] = "は初めて見るatsファイルです。\n\n";
constexpr char kAskBefore[] = "もしよろしければ、このatsファイルを本ソフト開発者　";
constexpr char kAskAfter[] = "　までメールで送付いただけないでしょうか。\n解析して対応したいと思います。";
constexpr char kMayBeWrong[] = "読み取った値が正しくない可能性があります。";

} // namespace

UnknownVariantNotice UnknownVariantNoticeFor(const std::string& path, const char* address)
{
    const std::string first = MessageFileName(path) + kFirstSentence;
    if (address == nullptr || *address == '\0')
        return { first + kMayBeWrong, platform::MessageIcon::Information };
    return { first + kAskBefore + address + kAskAfter, platform::MessageIcon::Stop };
}
