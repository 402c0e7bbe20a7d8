// Names that are no UTF-8 shown with "\xNN" for each stray byte.
#include "settings/Utf8Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string bytes;
    std::string text;
};

TEST(EscapeInvalidUtf8, KeepsUtf8AndWritesEveryOtherByteAsItsHexadecimalCode)
{
    for (const EscapeCase& row : {
             EscapeCase { "/data/a b.ats", "/data/a b.ats" },
             EscapeCase { "/m/\xE6\xB8\xAC\xE5\xAE\x9A.ats", "/m/\xE6\xB8\xAC\xE5\xAE\x9A.ats" },
             // 測定 in Shift-JIS: four stray bytes
             EscapeCase { "/m/\x91\xAA\x92\xE8.ats", "/m/\\x91\\xaa\\x92\\xe8.ats" },
             // a cut sequence, an overlong form, a surrogate
             EscapeCase { "\xE6\xB8.ats", "\\xe6\\xb8.ats" },
             EscapeCase { "\xC0\xAF", "\\xc0\\xaf" },
             EscapeCase { "\xED\xA0\x80", "\\xed\\xa0\\x80" },
         })
        EXPECT_EQ(row.text, EscapeInvalidUtf8(row.bytes)) << row.text;
}

} // namespace
