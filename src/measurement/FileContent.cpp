/*
 * Explains from the raw bytes why a file is no readable measurement. ContentProblem runs its tests
 * in a fixed order, from empty and blank files through UTF-32 marks and known document signatures
 * to a statistical guess at unmarked UTF-16, and the first hit decides the sentence. An empty
 * result means that none applied, not that the bytes are a measurement.
 */
#include "measurement/FileContent.h"

#include "measurement/TextEncoding.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <cstddef>

namespace {

// Each follows the file's name and "は" (" is " in English).
constexpr char kEmpty[] = QT_TRANSLATE_NOOP("FileContent", "空のファイルです。");
constexpr char kOnlyBlanks[] = QT_TRANSLATE_NOOP("FileContent", "空白と改行だけのファイルです。");
constexpr char kUtf32[] = QT_TRANSLATE_NOOP("FileContent", "UTF-32で書かれているため読めません。");
constexpr char kUtf16WithoutMark[]
    = QT_TRANSLATE_NOOP("FileContent", "バイト順マークのないUTF-16で書かれているため読めません。");
constexpr char kNotAMeasurement[] = QT_TRANSLATE_NOOP("FileContent", "で、測定ファイルではありません。");
constexpr char kEncodingsRead[] = QT_TRANSLATE_NOOP(
    "FileContent", "読めるのはUTF-8、バイト順マーク付きのUTF-16とShift-JISのテキストです。");

// Documents that reach a measurement's place by mistake, by their first bytes.
struct Signature {
    // Built from a plain literal, so it ends at the first zero byte; a signature containing one
    // would need its length given.
    std::string_view start;
    const char* kind; // CP932
};

const Signature kSignatures[] = {
    { "%PDF-", QT_TRANSLATE_NOOP("FileContent", "PDF文書") },
    { "PK\x03\x04", QT_TRANSLATE_NOOP("FileContent", "ZIP形式のファイル（Excel・Wordの文書を含む）") },
    { "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", QT_TRANSLATE_NOOP("FileContent", "Excel・Wordの古い形式の文書") },
    { "\x89PNG\r\n\x1A\n", QT_TRANSLATE_NOOP("FileContent", "PNG画像") },
    { "\xFF\xD8\xFF", QT_TRANSLATE_NOOP("FileContent", "JPEG画像") },
    { "GIF8", QT_TRANSLATE_NOOP("FileContent", "GIF画像") },
    { "\x1F\x8B", QT_TRANSLATE_NOOP("FileContent", "gzipで圧縮されたファイル") },
};

std::string Text(const char* cp932) { return Translated("FileContent", cp932); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool OnlyBlanks(std::string_view bytes)
{
    // A UTF-8 byte order mark is not content: a file holding nothing else counts as blank too,
    // since all_of is true for an empty range.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return std::all_of(bytes.begin(), bytes.end(), IsBlank);
}

// Text of mostly ASCII characters in UTF-16 shows as a zero byte in every
// pair, always on the same side; binary files have zeros on both.
bool LooksLikeUtf16WithoutMark(std::string_view bytes)
{
    // At most the first 256 pairs are sampled and an odd last byte is ignored. Fewer than two
    // pairs are too little to judge by.
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    if (pairs < 2)
        return false;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == '\0';
        zeroSecond += bytes[2 * i + 1] == '\0';
    }
    // At least nine tenths, in whole numbers: of 256 pairs, 231 must have the zero (2310 >= 2304),
    // 230 are not enough.
    const auto mostly = [pairs](std::size_t zeros) { return zeros * 10 >= pairs * 9; };
    return (mostly(zeroFirst) && zeroSecond == 0) || (mostly(zeroSecond) && zeroFirst == 0);
}

} // namespace

std::string ContentProblem(std::string_view bytes)
{
    if (bytes.empty())
        return Text(kEmpty);
    if (OnlyBlanks(bytes))
        return Text(kOnlyBlanks);
    const std::string_view head = bytes.substr(0, 4);
    // The lengths are given because the marks contain zero bytes, at which a view made from the
    // bare literal would end.
    if (head == std::string_view("\xFF\xFE\0\0", 4) || head == std::string_view("\0\0\xFE\xFF", 4))
        return Text(kUtf32) + Text(kEncodingsRead);
    for (const Signature& signature : kSignatures)
        if (bytes.substr(0, signature.start.size()) == signature.start)
            return Text(signature.kind) + Text(kNotAMeasurement);
    // UTF-16 with its mark is an encoding that can be read, so it is no problem to report here.
    if (!HasUtf16Mark(bytes) && LooksLikeUtf16WithoutMark(bytes))
        return Text(kUtf16WithoutMark) + Text(kEncodingsRead);
    return {};
}
