/*
 * Checks how ReadFilterDef fills an array of integers from a text file in the work folder. The
 * fixture makes a temporary folder for each test, points the process-wide workFolder at it and
 * fills the array with a marker value. The table-driven cases then write a file, read it, and
 * compare the result code and the whole array, so a slot stored by mistake shows up as well as a
 * missing one. A complete file gives 0, too few values -1 and a missing file 1.
 */
#include "app/Folders.h"
#include "spectrum/Smoothing.h"

#include "CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kUntouched = -7;

// A temporary work folder holding the filter file; the process-wide work
// folder is restored afterwards.
class FilterDefFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this must be a writable array, and the folder name
        // can be taken from it only after the call.
        char pattern[] = "/tmp/vellumir-filterdef-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        folder = std::string(pattern) + "/";
        // The old path must be saved before the next line overwrites it; TearDown copies the same
        // number of bytes back.
        std::memcpy(savedWorkFolder, workFolder, sizeof workFolder);
        std::strcpy(workFolder, folder.c_str());
        std::fill(std::begin(values), std::end(values), kUntouched);
    }

    void TearDown() override
    {
        // rmdir removes only an empty folder, so the file has to go first. In tests that wrote no
        // file, remove simply fails.
        std::remove(FilePath().c_str());
        rmdir(folder.c_str());
        std::memcpy(workFolder, savedWorkFolder, sizeof workFolder);
    }

    std::string FilePath() const { return folder + "ATSFilterDef.txt"; }

    void WriteFile(const std::string& text) const
    {
        FILE* file = std::fopen(FilePath().c_str(), "wb");
        ASSERT_NE(nullptr, file);
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }

    std::vector<int> Values() const { return { std::begin(values), std::end(values) }; }

    std::string folder;
    char savedWorkFolder[kFolderPathSize];
    int values[kFilterDefValueCount];
};

struct FileCase {
    const char* name;
    std::string text;
    int result;
    std::vector<int> stored; // the rest of the array stays untouched
};

class FilterDefFileCaseTest : public FilterDefFileTest, public ::testing::WithParamInterface<FileCase> { };

TEST_P(FilterDefFileCaseTest, StoresAcceptedValuesInFileOrder)
{
    WriteFile(GetParam().text);
    std::vector<int> expected = GetParam().stored;
    expected.resize(kFilterDefValueCount, kUntouched);

    EXPECT_EQ(GetParam().result, ReadFilterDef(workFolder, values));
    EXPECT_EQ(expected, Values());
}

// Result 0 needs twelve accepted values. In SkippedLinesMoveLaterValuesUp the lines " 7" and "+3"
// store nothing because they do not start with a digit, and 200 and 129 are above 128. Both 0 and
// 128 are accepted, and text after the number is ignored. A skipped line leaves no gap, so 5 lands
// in the third slot.
const FileCase kFileCases[] = {
    { "Defaults", "1\n3\n9\n3\n1\n1\n2\n4\n12\n4\n2\n1\n", 0, { 1, 3, 9, 3, 1, 1, 2, 4, 12, 4, 2, 1 } },
    { "SkippedLinesMoveLaterValuesUp",
        "# weights\n 7\n200\n129\n-2\n+3\n\n0\r\n128 the largest\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n", 0,
        { 0, 128, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14 } },
    { "ThirteenthNumberIsNotUsed", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n", 0,
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
    { "ElevenNumbersAreWrong", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", -1,
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
    // 4294967297 wraps to 1 in 32 bits; the other is beyond any integer type.
    { "OverflowingNumbersAreOutOfRange",
        "4294967297\n99999999999999999999\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", -1,
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
    // One read takes 1022 characters; the rest of the line is read as a line of its own.
    { "LongLineIsReadInPieces", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n" + std::string(1022, 'x') + "12\n", 0,
        { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 } },
    // Nothing beyond the first 64 KiB is read.
    { "ValuesPast64KiBAreNotRead", std::string(64 * 1024, '\n') + "1\n3\n9\n3\n1\n1\n2\n4\n12\n4\n2\n1\n", -1,
        {} },
};

INSTANTIATE_TEST_SUITE_P(Files, FilterDefFileCaseTest, ::testing::ValuesIn(kFileCases), CaseName());

TEST_F(FilterDefFileTest, MissingFileStoresNothing)
{
    EXPECT_EQ(1, ReadFilterDef(workFolder, values));
    EXPECT_EQ(std::vector<int>(kFilterDefValueCount, kUntouched), Values());
}

TEST_F(FilterDefFileTest, WithoutWorkFolderTheCurrentDirectoryIsNotRead)
{
    WriteFile("1\n3\n9\n3\n1\n1\n2\n4\n12\n4\n2\n1\n");
    char savedDirectory[4096];
    ASSERT_NE(nullptr, getcwd(savedDirectory, sizeof savedDirectory));
    // A complete filter file now lies in the current directory. A reader that joined the empty
    // folder path and the file name would open it and return 0.
    ASSERT_EQ(0, chdir(folder.c_str()));
    workFolder[0] = '\0';

    const int result = ReadFilterDef(workFolder, values);

    // Go back before TearDown removes the folder, or later tests would run in a deleted directory.
    ASSERT_EQ(0, chdir(savedDirectory));
    EXPECT_EQ(1, result);
    EXPECT_EQ(std::vector<int>(kFilterDefValueCount, kUntouched), Values());
}

} // namespace
