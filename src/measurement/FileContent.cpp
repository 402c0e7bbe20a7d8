#include "measurement/FileContent.h"

#include "measurement/TextEncoding.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr char kEncodingsRead[] = "読めるのはUTF-8、バイト順マーク付きのUTF-16とShift-JISのテキストです。";

// Documents that reach a measurement's place by mistake, by their first bytes.
struct Signature {
    std::string_view start;
    const char* kind; // CP932
};

const Signature kSignatures[] = {
    { "%PDF-", "PDF文書" },
    { "PK\x03\x04", "ZIP形式のファイル（Excel・Wordの文書を含む）" },
    { "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "Excel・Wordの古い形式の文書" },
    { "\x89PNG\r\n\x1A\n", "PNG画像" },
    { "\xFF\xD8\xFF", "JPEG画像" },
    { "GIF8", "GIF画像" },
    { "\x1F\x8B", "gzipで圧縮されたファイル" },
};

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool OnlyBlanks(std::string_view bytes)
{
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    return std::all_of(bytes.begin(), bytes.end(), IsBlank);
}

// Text of mostly ASCII characters in UTF-16 shows as a zero byte in every
// pair, always on the same side; binary files have zeros on both.
bool LooksLikeUtf16WithoutMark(std::string_view bytes)
{
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 512) / 2;
    if (pairs < 2)
        return false;
    std::size_t zeroFirst = 0, zeroSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zeroFirst += bytes[2 * i] == '\0';
        zeroSecond += bytes[2 * i + 1] == '\0';
    }
    const auto mostly = [pairs](std::size_t zeros) { return zeros * 10 >= pairs * 9; };
    return (mostly(zeroFirst) && zeroSecond == 0) || (mostly(zeroSecond) && zeroFirst == 0);
}

} // namespace

std::string ContentProblem(std::string_view bytes)
{
    if (bytes.empty())
        return "空のファイルです。";
    if (OnlyBlanks(bytes))
        return "空白と改行だけのファイルです。";
    const std::string_view head = bytes.substr(0, 4);
    if (head == std::string_view("\xFF\xFE\0\0", 4) || head == std::string_view("\0\0\xFE\xFF", 4))
        return std::string("UTF-32で書かれているため読めません。") + kEncodingsRead;
    for (const Signature& signature : kSignatures)
        if (bytes.substr(0, signature.start.size()) == signature.start)
            return std::string(signature.kind) + "で、測定ファイルではありません。";
    if (!HasUtf16Mark(bytes) && LooksLikeUtf16WithoutMark(bytes))
        return std::string("バイト順マークのないUTF-16で書かれているため読めません。") + kEncodingsRead;
    return {};
}
