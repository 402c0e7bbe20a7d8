/*
 * Joins the file's name with translated sentences, choosing wording and icon by whether a contact
 * address is given.
 */
#include "ui/UnknownVariantNotice.h"

#include "measurement/LoadMeasurement.h"
#include "translation/TextLookup.h"

namespace {

// Translated under "UnknownVariantNotice". The first sentence follows the
// file's name.
constexpr char kFirstSentence[]
    = QT_TRANSLATE_NOOP("UnknownVariantNotice", "は初めて見るatsファイルです。\n\n");
// The address goes between this text and kAskAfter, so both must still read as one sentence around
// it when translated.
constexpr char kAskBefore[]
    = QT_TRANSLATE_NOOP("UnknownVariantNotice", "もしよろしければ、このatsファイルを本ソフト開発者　");
constexpr char kAskAfter[] = QT_TRANSLATE_NOOP(
    "UnknownVariantNotice", "　までメールで送付いただけないでしょうか。\n解析して対応したいと思います。");
constexpr char kMayBeWrong[]
    = QT_TRANSLATE_NOOP("UnknownVariantNotice", "読み取った値が正しくない可能性があります。");

std::string Text(const char* cp932) { return Translated("UnknownVariantNotice", cp932); }

} // namespace

UnknownVariantNotice UnknownVariantNoticeFor(const std::string& path, const char* address)
{
    const std::string first = MessageFileName(path) + Text(kFirstSentence);
    // A null address counts as an empty one; null is tested first because the second test reads a
    // character.
    if (address == nullptr || *address == '\0')
        return { first + Text(kMayBeWrong), platform::MessageIcon::Information };
    return { first + Text(kAskBefore) + address + Text(kAskAfter), platform::MessageIcon::Stop };
}
