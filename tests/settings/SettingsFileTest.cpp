// A settings file is read up to its size limit: one exactly that long is
// read whole, one a byte longer counts as damaged.
#include "settings/SettingsFile.h"

#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct SizeCase {
    const char* name;
    std::size_t size;
    int wholeResult; // of ReadWholeSettingsFile
    bool complete;
};

class SettingsFileSizeTest : public ::testing::TestWithParam<SizeCase> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-size-XXXXXX").string();
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    fs::path m_folder;
};

TEST_P(SettingsFileSizeTest, IsReadWholeUpToTheLimit)
{
    const SizeCase& c = GetParam();
    // Bytes that differ from place to place, so that a shifted or cut read shows.
    std::string contents(c.size, '\0');
    for (std::size_t i = 0; i < contents.size(); ++i)
        contents[i] = static_cast<char>('a' + i % 23);
    const std::string path = (m_folder / "settings.txt").string();
    std::ofstream(path, std::ios::binary) << contents;

    const SettingsFile file = ReadSettingsFile(path);
    EXPECT_EQ(SettingsFile::Read, file.state);
    EXPECT_EQ(c.complete, file.complete);
    EXPECT_EQ(contents.substr(0, kSettingsFileLimit), file.bytes);

    std::string whole = "untouched";
    EXPECT_EQ(c.wholeResult, ReadWholeSettingsFile(path, whole));
    EXPECT_EQ(c.wholeResult == 0 ? contents : "untouched", whole);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SettingsFileSizeTest,
    ::testing::Values(SizeCase { "Empty", 0, 0, true },
        SizeCase { "ExactlyTheLimit", kSettingsFileLimit, 0, true },
        SizeCase { "OneByteOver", kSettingsFileLimit + 1, -1, false },
        SizeCase { "FarOver", 3 * kSettingsFileLimit, -1, false }),
    CaseName());

} // namespace
