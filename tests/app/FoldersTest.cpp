#include "app/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A temporary program folder; the process-wide paths are restored afterwards.
class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memcpy(m_savedProgramFolder, programFolder, sizeof programFolder);
        std::memcpy(m_savedWorkFolder, workFolder, sizeof workFolder);
        char pattern[] = "/tmp/vellumir-folders-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_root = pattern;
    }

    void TearDown() override
    {
        if (!m_root.empty())
            fs::remove_all(m_root);
        std::memcpy(programFolder, m_savedProgramFolder, sizeof programFolder);
        std::memcpy(workFolder, m_savedWorkFolder, sizeof workFolder);
    }

    // Creates nested folders below the root so that the folder's path,
    // with its trailing separator, is exactly length characters long.
    std::string FolderOfLength(size_t length) const
    {
        std::string path = m_root;
        while (path.size() + 1 < length) {
            const size_t rest = length - 1 - path.size();
            path += "/" + std::string(rest > 201 ? 100 : rest - 1, 'd');
        }
        fs::create_directories(path);
        return path + "/";
    }

    std::string m_root;

private:
    char m_savedProgramFolder[kFolderPathSize];
    char m_savedWorkFolder[kFolderPathSize];
};

TEST_F(FoldersTest, CreatesWorkFolderOnFirstStartAndReusesItAfter)
{
    const std::string executable = m_root + "/Vellumir";
    ASSERT_EQ(0, PrepareFoldersFor(executable.c_str()));
    EXPECT_EQ(m_root + "/", programFolder);
    EXPECT_EQ(m_root + "/work/", workFolder);
    EXPECT_TRUE(fs::is_directory(m_root + "/work"));

    std::ofstream(m_root + "/work/Vellumir.pref") << "kept";
    ASSERT_EQ(0, PrepareFoldersFor(executable.c_str()));
    EXPECT_EQ(m_root + "/work/", workFolder);
    EXPECT_TRUE(fs::exists(m_root + "/work/Vellumir.pref"));
}

TEST_F(FoldersTest, PlainFileNamedWorkCountsAsExisting)
{
    std::ofstream(m_root + "/work") << "not a folder";
    EXPECT_EQ(0, PrepareFoldersFor((m_root + "/Vellumir").c_str()));
    EXPECT_EQ(m_root + "/work/", workFolder);
}

// Works even for root: nothing can be created below a plain file.
TEST_F(FoldersTest, FolderThatCannotBeCreatedFails)
{
    std::ofstream(m_root + "/file") << "plain";
    std::strcpy(workFolder, "/stale/");
    EXPECT_EQ(-1, PrepareFoldersFor((m_root + "/file/Vellumir").c_str()));
    EXPECT_STREQ("", workFolder);
}

TEST_F(FoldersTest, UsesTheRunningExecutablesFolder)
{
    ASSERT_EQ(0, PrepareFolders());
    const std::string folder = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
    EXPECT_EQ(folder, programFolder);
    EXPECT_EQ(folder + "work/", workFolder);
}

// The buffers hold 519 characters: the program folder fits up to 519, the
// work folder ("work/" more) only while the program folder has at most 514.
struct LengthCase {
    size_t folderLength;
    int expected;
    bool programFolderKept;
};

class FolderLengthTest : public FoldersTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FolderLengthTest, OverlongPathIsRefusedNeverCut)
{
    const LengthCase& c = GetParam();
    const std::string folder = FolderOfLength(c.folderLength);
    ASSERT_EQ(c.folderLength, folder.size());

    EXPECT_EQ(c.expected, PrepareFoldersFor((folder + "Vellumir").c_str()));
    EXPECT_EQ(c.programFolderKept ? folder : "", programFolder);
    EXPECT_EQ(c.expected == 0 ? folder + "work/" : "", workFolder);
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderLengthTest,
                         ::testing::Values(LengthCase{514, 0, true}, LengthCase{515, -1, true},
                                           LengthCase{519, -1, true}, LengthCase{520, -1, false},
                                           LengthCase{900, -1, false}),
                         [](const ::testing::TestParamInfo<LengthCase>& row) {
                             return "Folder" + std::to_string(row.param.folderLength);
                         });

} // namespace
