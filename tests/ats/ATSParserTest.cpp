#include "ats/ATSInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// An in-memory stream holding text, closed when the test ends.
struct TextStream {
    explicit TextStream(const std::string& text)
        : file(std::tmpfile())
    {
        std::fwrite(text.data(), 1, text.size(), file);
    }
    ~TextStream() { std::fclose(file); }
    FILE* file;
};

std::string Block(const char* keyword, const std::string& line, int lines = kATSChannels)
{
    std::string text = keyword;
    text += "\n";
    for (int i = 0; i < lines; ++i)
        text += line + "\n";
    return text;
}

TEST(TemperatureTest, IsStoredInThousandthsTruncatedTowardZero)
{
    const struct {
        const char* value;
        int expected;
    } cases[] = {{"17.9", 17900}, {"-3.7", -3700}, {"1.005", 1004}, {"1e300", 2147483647}};
    for (const auto& c : cases) {
        TextStream stream(std::string("TEMPERATURE = ") + c.value + "\n" + Block("SPECTR = ", "1"));
        ATSInfo info;
        ASSERT_EQ(0, GetATSInfo(stream.file, &info)) << c.value;
        EXPECT_EQ(c.expected, info.temperatureMilli) << c.value;
    }
}

} // namespace
