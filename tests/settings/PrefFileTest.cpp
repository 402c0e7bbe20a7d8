/*
 * Checks that the preference record goes to and from Vellumir.pref as a plain 84-byte image, and
 * that a save either replaces the file whole or leaves it as it was. The tests share two globals
 * with the code they call, workFolder and prefRecord. The fixture therefore points workFolder at a
 * fresh temporary folder and resets the record before each test, and restores workFolder
 * afterwards. A test typically prepares bytes on disk or in the record, calls ReadPrefFile or
 * WritePrefFile, then compares images of record and file.
 */
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "app/Folders.h"
#include "settings/PrefRecord.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Takes the object's raw bytes, so a comparison also covers unused bytes that a field-by-field
// check would miss.
Bytes ImageOf(const PrefRecord& record)
{
    const auto* first = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(first, first + sizeof record);
}

// The names come in the unspecified order of directory_iterator, so an ordered match is dependable
// only for a single name, as the tests here expect.
std::vector<std::string> Entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

void SetWorkFolder(const std::string& folder)
{
    // Strictly less, because strcpy also writes the terminating null.
    ASSERT_LT(folder.size(), sizeof workFolder);
    std::strcpy(workFolder, folder.c_str());
}

// A fresh work folder for each test, the record at its defaults.
class PrefFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "vellumir-pref-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, hence the modifiable buffer that is read
        // afterwards.
        ASSERT_NE(nullptr, mkdtemp(pattern.data()));
        folder = pattern;
        prefPath = folder / "Vellumir.pref";
        // Saved before SetWorkFolder overwrites it, and as a whole array, so TearDown can put back
        // every byte.
        std::memcpy(savedWorkFolder, workFolder, sizeof workFolder);
        SetWorkFolder(folder.string() + "/");
        // The record outlives a test, so values read by an earlier one must be cleared before the
        // copy in defaults is taken.
        SetPrefDefaults();
        defaults = prefRecord;
    }

    void TearDown() override
    {
        std::memcpy(workFolder, savedWorkFolder, sizeof workFolder);
        fs::remove_all(folder);
    }

    fs::path folder;
    fs::path prefPath;
    PrefRecord defaults;
    char savedWorkFolder[kFolderPathSize];
};

TEST_F(PrefFileTest, MissingFileLeavesTheRecord)
{
    ReadPrefFile(workFolder);
    EXPECT_EQ(ImageOf(defaults), ImageOf(prefRecord));
}

TEST_F(PrefFileTest, ShortFileReplacesOnlyTheLeadingBytes)
{
    // Colours and style of curve 1 only.
    const Bytes file = { 0x11, 0x22, 0x33, 0x00, 0x44, 0x55, 0x66, 0x00, 0x00, 0x80, 0x00, 0x00, 0x10, 0x20,
        0x30, 0x00, 0x03, 0x00, 0x00, 0x00 };
    WriteBytes(prefPath, file);

    ReadPrefFile(workFolder);

    // The bytes 11 22 33 00 form a little-endian integer, hence 0x00332211. Four such colours and
    // the style take up the 20 bytes of the file.
    EXPECT_EQ(0x00332211u, prefRecord.color1);
    EXPECT_EQ(0x00665544u, prefRecord.color2);
    EXPECT_EQ(0x00008000u, prefRecord.color3);
    EXPECT_EQ(0x00302010u, prefRecord.color4);
    EXPECT_EQ(3, prefRecord.style1);
    const Bytes image = ImageOf(prefRecord);
    const Bytes defaultImage = ImageOf(defaults);
    // From offset 20 on the file had nothing to give, so the remaining 64 bytes must still be the
    // defaults.
    EXPECT_EQ(Bytes(defaultImage.begin() + 20, defaultImage.end()), Bytes(image.begin() + 20, image.end()));
}

TEST_F(PrefFileTest, LongerFileGivesItsFirst84Bytes)
{
    // The bytes run from 1 to 100 without repeats, so a read from a wrong offset would show; 85 to
    // 100 must be ignored.
    Bytes file(100);
    for (size_t i = 0; i < file.size(); ++i)
        file[i] = static_cast<unsigned char>(i + 1);
    WriteBytes(prefPath, file);

    ReadPrefFile(workFolder);

    EXPECT_EQ(Bytes(file.begin(), file.begin() + 84), ImageOf(prefRecord));
}

TEST_F(PrefFileTest, AllOnesFileIsReadAsMinusOne)
{
    // Four 0xFF bytes are -1 as a signed integer. The reader must hand them on unchanged, without
    // limiting them to a usable range.
    WriteBytes(prefPath, Bytes(84, 0xFF));

    ReadPrefFile(workFolder);
    EXPECT_EQ(-1, prefRecord.style2);
    EXPECT_EQ(-1, prefRecord.show1);
    EXPECT_EQ(-1, prefRecord.yUnit);
    EXPECT_EQ(-1, prefRecord.gw);
    EXPECT_EQ(-1, prefRecord.filterKind);

    // What the window then makes of such values is BringPrefsIntoRange's table.
}

TEST_F(PrefFileTest, WrittenFileReadsBackAsTheSameRecord)
{
    // Every byte distinct, unused ones included: they are written back as read.
    for (size_t i = 0; i < sizeof prefRecord; ++i)
        reinterpret_cast<unsigned char*>(&prefRecord)[i] = static_cast<unsigned char>(3 * i + 1);
    // The last byte, at i = 83, is 3 * 83 + 1 = 250, so the cast never wraps and no value occurs
    // twice.
    const Bytes written = ImageOf(prefRecord);

    ASSERT_EQ(0, WritePrefFile(workFolder));
    EXPECT_EQ(written, ReadBytes(prefPath));
    EXPECT_THAT(Entries(folder), ::testing::ElementsAre("Vellumir.pref"));

    // Without this reset the record would still hold the written values, and a read that did
    // nothing would pass.
    SetPrefDefaults();
    ReadPrefFile(workFolder);
    EXPECT_EQ(written, ImageOf(prefRecord));
}

TEST_F(PrefFileTest, SaveReplacesALongerFileWithExactly84BytesAndKeepsItsPermissions)
{
    // Sixteen bytes longer than the record, so overwriting without cutting the file would leave a
    // tail of 0x5A.
    WriteBytes(prefPath, Bytes(100, 0x5A));
    fs::permissions(prefPath, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_EQ(0, WritePrefFile(workFolder));

    EXPECT_EQ(ImageOf(defaults), ReadBytes(prefPath));
    EXPECT_EQ(fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
        fs::status(prefPath).permissions());
    EXPECT_THAT(Entries(folder), ::testing::ElementsAre("Vellumir.pref"));
}

TEST_F(PrefFileTest, WithoutWorkFolderNothingIsReadOrWritten)
{
    // A file in the current folder must not stand in for the missing work folder.
    const fs::path before = fs::current_path();
    // From here a bare file name would resolve to prefPath, which is what an empty work folder
    // joined with the name would give.
    fs::current_path(folder);
    const Bytes stray(84, 0xFF);
    WriteBytes(prefPath, stray);
    workFolder[0] = '\0';

    ReadPrefFile(workFolder);
    const int result = WritePrefFile(workFolder);
    // Put back before the checks and before TearDown deletes the folder that is current until now.
    fs::current_path(before);

    EXPECT_EQ(ImageOf(defaults), ImageOf(prefRecord));
    // Having no work folder counts as success, not as the -1 of a failed save.
    EXPECT_EQ(0, result);
    EXPECT_EQ(stray, ReadBytes(prefPath));
    EXPECT_THAT(Entries(folder), ::testing::ElementsAre("Vellumir.pref"));
}

// A save that cannot be completed: how the folder is spoilt, and whether
// the write itself fails.
struct FailedSave {
    const char* name;
    // Called once the old file is in place and before the save.
    void (*spoil)(const fs::path& folder, const fs::path& prefPath);
    bool writeFails;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const FailedSave& save) { return out << save.name; }

class FailedSaveTest : public PrefFileTest, public ::testing::WithParamInterface<FailedSave> { };

TEST_P(FailedSaveTest, GivesMinusOneAndLeavesTheOldFileAlone)
{
    const Bytes old(84, 0x5A);
    WriteBytes(prefPath, old);
    GetParam().spoil(folder, prefPath);
    // Taken after the spoiling: false for the removed folder and for the plain file, where no old
    // file is left to compare and only the -1 is checked.
    const bool folderRemains = fs::is_directory(folder);
    const auto oldPermissions = fs::status(prefPath).permissions();

    std::optional<FileSizeLimit> limit;
    // Ten bytes are fewer than the record's 84, so the save cannot complete its write.
    if (GetParam().writeFails)
        limit.emplace(10);
    const int result = WritePrefFile(workFolder);
    limit.reset(); // before any check can write a report

    EXPECT_EQ(-1, result);
    if (folderRemains) {
        EXPECT_EQ(old, ReadBytes(prefPath));
        EXPECT_EQ(oldPermissions, fs::status(prefPath).permissions());
        EXPECT_THAT(Entries(folder), ::testing::ElementsAre("Vellumir.pref")); // no temporary left
    }
}

INSTANTIATE_TEST_SUITE_P(Causes, FailedSaveTest,
    ::testing::Values(FailedSave { "WriteError", [](const fs::path&, const fs::path&) {}, true },
        FailedSave {
            "FolderRemoved", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }, false },
        FailedSave { "FolderIsAPlainFile",
            [](const fs::path& folder, const fs::path&) {
                // The folder has to go first, as a file cannot be created under a name that a
                // folder holds. TearDown's remove_all deletes a plain file just as well.
                fs::remove_all(folder);
                WriteBytes(folder, Bytes(3, 0x01));
            },
            false }),
    [](const ::testing::TestParamInfo<FailedSave>& row) { return std::string(row.param.name); });

} // namespace
