#include "app/Folders.h"
#include "app/FolderFallback.h"

#include "OrdinaryUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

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

// HOME and XDG_DATA_HOME, put back as they were when it ends.
class KeptEnvironment {
public:
    KeptEnvironment()
    {
        for (const char* name : { "HOME", "XDG_DATA_HOME" }) {
            const char* value = std::getenv(name);
            m_saved.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~KeptEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                setenv(name.c_str(), value->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

// A program folder in which "work" cannot be made or written: the per-user
// work folder (below the root) stands in, and the preparation says why. The
// preparation runs as an ordinary user, whom a read-only folder binds.
struct FallbackCase {
    const char* name;
    void (*block)(const std::string& programFolder); // makes "work" unusable
};

class FolderFallbackTest : public FoldersTest, public ::testing::WithParamInterface<FallbackCase> {
protected:
    void SetUp() override
    {
        FoldersTest::SetUp();
        setenv("HOME", (m_root + "/home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        m_program = m_root + "/program";
        fs::create_directories(m_program);
    }

    void TearDown() override
    {
        if (fs::is_directory(m_program))
            fs::permissions(m_program, fs::perms::owner_all);
        if (fs::is_directory(m_program + "/work"))
            fs::permissions(m_program + "/work", fs::perms::owner_all);
        FoldersTest::TearDown();
    }

    KeptEnvironment m_environment;
    std::string m_program;
};

// The preparation's result and report, and three questions to
// FirstFallbackFor, one to a line.
std::vector<std::string> PrepareAndAskAboutTheFallback(
    const std::string& executable, const std::string& elsewhere)
{
    std::vector<std::string> lines { std::to_string(PrepareFoldersFor(executable.c_str())), workFolder };
    const FolderPreparation& report = LastFolderPreparation();
    lines.insert(lines.end(),
        { report.besideProgram, report.besideProgramReason, report.perUser, report.perUserReason });
    for (const std::string& besideProgram : { report.besideProgram, report.besideProgram, elsewhere })
        lines.push_back(FirstFallbackFor(report.perUser, besideProgram) ? "first" : "again");
    return lines;
}

TEST_P(FolderFallbackTest, UsesThePerUserWorkFolderAndSaysWhy)
{
    const std::optional<OrdinaryUser> user = TheOrdinaryUser();
    if (!user)
        GTEST_SKIP() << "no ordinary user to run as";
    GetParam().block(m_program);
    // The ordinary user's own folders, as a real account's are.
    for (const auto& entry : fs::recursive_directory_iterator(m_root))
        ASSERT_EQ(0, lchown(entry.path().c_str(), user->uid, user->gid));
    ASSERT_EQ(0, lchown(m_root.c_str(), user->uid, user->gid));

    const std::string elsewhere = m_root + "/elsewhere/work";
    const std::optional<std::string> output = RunAsOrdinaryUser([&] {
        std::string text;
        for (const std::string& line : PrepareAndAskAboutTheFallback(m_program + "/Vellumir", elsewhere))
            text += line + '\n';
        return text;
    });
    ASSERT_TRUE(output.has_value()) << "the preparation did not run to its end";
    std::vector<std::string> lines;
    std::istringstream stream(*output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    ASSERT_EQ(9u, lines.size()) << *output;

    const std::string perUser = m_root + "/home/.local/share/Vellumir/work";
    EXPECT_EQ("0", lines[0]);
    EXPECT_EQ(perUser + "/", lines[1]);
    EXPECT_TRUE(fs::is_directory(perUser));
    EXPECT_TRUE(fs::is_symlink(perUser + "/nkf")) << "the converter is linked there too";
    EXPECT_EQ(m_program + "/work", lines[2]);
    EXPECT_FALSE(lines[3].empty()) << "the reason the folder beside the program was not used";
    EXPECT_EQ(perUser, lines[4]);
    EXPECT_EQ("", lines[5]);
    // Told once: the per-user folder remembers the folder it stands in for.
    EXPECT_EQ((std::vector<std::string> { "first", "again", "first" }),
        std::vector<std::string>(lines.begin() + 6, lines.end()));
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderFallbackTest,
    ::testing::Values(FallbackCase { "ReadOnlyProgramFolder",
                          [](const std::string& program) {
                              fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec);
                          } },
        FallbackCase { "ReadOnlyWorkFolder",
            [](const std::string& program) {
                fs::create_directories(program + "/work");
                fs::permissions(program + "/work", fs::perms::owner_read | fs::perms::owner_exec);
            } },
        // Regression: a plain file named "work" counted as the work folder,
        // and every save and conversion failed later.
        FallbackCase { "PlainFileNamedWork",
            [](const std::string& program) { std::ofstream(program + "/work") << "not a folder"; } },
        // Nothing can be created below a plain file.
        FallbackCase { "ProgramFolderBelowAFile",
            [](const std::string& program) {
                fs::remove(program);
                std::ofstream(program) << "plain";
            } }),
    [](const ::testing::TestParamInfo<FallbackCase>& row) { return std::string(row.param.name); });

// Neither folder can be used: the failure names both with the system's
// reasons, and workFolder stays empty.
TEST_F(FoldersTest, NoUsableFolderFailsWithBothReasons)
{
    const KeptEnvironment environment;
    std::ofstream(m_root + "/file") << "plain";
    setenv("XDG_DATA_HOME", (m_root + "/file/data").c_str(), 1);
    std::strcpy(workFolder, "/stale/");
    EXPECT_EQ(-1, PrepareFoldersFor((m_root + "/file/Vellumir").c_str()));
    EXPECT_STREQ("", workFolder);
    const FolderPreparation& report = LastFolderPreparation();
    EXPECT_EQ(m_root + "/file/work", report.besideProgram);
    EXPECT_EQ(std::strerror(ENOTDIR), report.besideProgramReason);
    EXPECT_EQ(m_root + "/file/data/Vellumir/work", report.perUser);
    EXPECT_EQ(std::strerror(ENOTDIR), report.perUserReason);
}

// What a run without a window says when the per-user work folder stands in:
// the fallback always, and each calibration file that stayed behind (which
// then stops the run). A file the per-user folder has of its own, or one
// that is no regular file, stays behind for no one.
TEST_F(FoldersTest, FallbackNamesTheCalibrationsLeftBehind)
{
    const std::string beside = m_root + "/program/work";
    const std::string perUser = m_root + "/home/work";
    fs::create_directories(beside + "/ATSReferenceDef.txt"); // a folder by that name
    fs::create_directories(perUser);
    for (const char* name : { "ATSEfficiencyDef.txt", "ATSWindowDef.txt", "ATSAnalysisDef.txt" })
        std::ofstream(beside + "/" + name) << "lab's\n";
    std::ofstream(perUser + "/ATSWindowDef.txt") << "user's own\n";
    const FolderPreparation fallback { beside, "Read-only file system", perUser, "" };

    EXPECT_EQ(CalibrationsLeftBehind(fallback),
        (std::vector<std::string> { "ATSEfficiencyDef.txt", "ATSAnalysisDef.txt" }));
    const auto report = [](const FolderPreparation& preparation, bool& stops) {
        std::FILE* stream = std::tmpfile();
        stops = ReportFallbackOf(preparation, stream);
        std::rewind(stream);
        std::string text;
        for (int c; (c = std::fgetc(stream)) != EOF;)
            text += static_cast<char>(c);
        std::fclose(stream);
        return text;
    };
    const auto leftBehind = [&](const char* name) {
        return "Vellumir: " + std::string(name) + u8" は " + beside + u8" にあって " + perUser
            + u8" にないため、どのファイルも解析しません\n";
    };
    bool stops = false;
    EXPECT_EQ(report(fallback, stops),
        u8"Vellumir: プログラムのフォルダの作業フォルダ " + beside
            + u8" を使えないため（Read-only file system）、かわりに " + perUser + u8" を使います\n"
            + leftBehind("ATSEfficiencyDef.txt") + leftBehind("ATSAnalysisDef.txt"));
    EXPECT_TRUE(stops);

    for (const char* name : { "ATSEfficiencyDef.txt", "ATSAnalysisDef.txt" })
        fs::copy_file(beside + "/" + name, perUser + "/" + name);
    EXPECT_EQ(report(fallback, stops).find(u8"どのファイルも解析しません"), std::string::npos);
    EXPECT_FALSE(stops);

    EXPECT_EQ(report(FolderPreparation { "", "", perUser, "" }, stops), "") << "no fallback, nothing to say";
    EXPECT_FALSE(stops);
}

// An installed layout below the root: bin/Vellumir and the data folder
// share/vellumir/ with the default filter file, as the installation makes
// them. The user's data and home folders point below the root too.
class InstalledFoldersTest : public FoldersTest {
protected:
    void SetUp() override
    {
        FoldersTest::SetUp();
        fs::create_directories(m_root + "/bin");
        fs::create_directories(m_root + "/share/vellumir");
        std::ofstream(m_root + "/share/vellumir/ATSFilterDef.txt") << kDefaultFilter;
        m_executable = m_root + "/bin/Vellumir";
        setenv("HOME", (m_root + "/home").c_str(), 1);
        unsetenv("XDG_DATA_HOME");
    }

    // Every entry below the installation's folders, to see that none was added.
    std::vector<std::string> InstalledEntries() const
    {
        std::vector<std::string> entries;
        for (const char* folder : { "/bin", "/share" })
            for (const auto& entry : fs::recursive_directory_iterator(m_root + folder))
                entries.push_back(entry.path().string());
        return entries;
    }

    static constexpr char kDefaultFilter[] = "5-point and 7-point weights\n";
    std::string m_executable;
    KeptEnvironment m_environment;
};

TEST_F(InstalledFoldersTest, FirstStartFillsTheUsersWorkFolderAndLeavesTheInstallationAlone)
{
    const std::vector<std::string> before = InstalledEntries();
    ASSERT_EQ(0, PrepareFoldersFor(m_executable.c_str()));

    const std::string work = m_root + "/home/.local/share/Vellumir/work/";
    EXPECT_EQ(m_root + "/bin/", programFolder);
    EXPECT_EQ(work, workFolder);
    EXPECT_EQ(kDefaultFilter, ReadAll(work + "ATSFilterDef.txt"));
    ASSERT_TRUE(fs::is_symlink(work + "nkf"));
    EXPECT_EQ(0, access((work + "nkf").c_str(), X_OK)) << "the link leads to the system's converter";
    EXPECT_EQ(before, InstalledEntries());
}

TEST_F(InstalledFoldersTest, PlainFileWhereTheUsersWorkFolderGoesFails)
{
    fs::create_directories(m_root + "/home/.local/share/Vellumir");
    std::ofstream(m_root + "/home/.local/share/Vellumir/work") << "not a folder";
    EXPECT_EQ(-1, PrepareFoldersFor(m_executable.c_str()));
    EXPECT_STREQ("", workFolder);
}

TEST_F(InstalledFoldersTest, LaterStartsKeepTheUsersFiles)
{
    ASSERT_EQ(0, PrepareFoldersFor(m_executable.c_str()));
    const std::string work = workFolder;
    std::ofstream(work + "ATSFilterDef.txt") << "edited";
    std::ofstream(work + "Vellumir.pref") << "kept";
    fs::remove(work + "nkf");

    ASSERT_EQ(0, PrepareFoldersFor(m_executable.c_str()));
    EXPECT_EQ(work, workFolder);
    EXPECT_EQ("edited", ReadAll(work + "ATSFilterDef.txt"));
    EXPECT_EQ("kept", ReadAll(work + "Vellumir.pref"));
    EXPECT_TRUE(fs::is_symlink(work + "nkf")) << "a missing link is made again";
}

struct DataHomeCase {
    const char* name;
    const char* dataHome; // nullptr: unset; relative under the root otherwise
    const char* expectedBelowRoot;
};

class DataHomeTest : public InstalledFoldersTest, public ::testing::WithParamInterface<DataHomeCase> { };

TEST_P(DataHomeTest, WorkFolderFollowsTheUsersDataFolder)
{
    const DataHomeCase& c = GetParam();
    if (c.dataHome != nullptr)
        setenv("XDG_DATA_HOME", c.dataHome[0] == '/' ? (m_root + c.dataHome).c_str() : c.dataHome, 1);
    ASSERT_EQ(0, PrepareFoldersFor(m_executable.c_str()));
    EXPECT_EQ(m_root + c.expectedBelowRoot, workFolder);
    EXPECT_TRUE(fs::is_directory(workFolder));
}

INSTANTIATE_TEST_SUITE_P(Folders, DataHomeTest,
    ::testing::Values(DataHomeCase { "Unset", nullptr, "/home/.local/share/Vellumir/work/" },
        DataHomeCase { "Absolute", "/data", "/data/Vellumir/work/" },
        // The XDG base directory rules ignore relative paths.
        DataHomeCase { "RelativeIgnored", "data", "/home/.local/share/Vellumir/work/" }),
    [](const ::testing::TestParamInfo<DataHomeCase>& row) { return std::string(row.param.name); });

// The user's data folder cannot be made (a plain file stands in its way):
// the program reports it as for any work folder and writes nothing beside
// the installed executable.
TEST_F(InstalledFoldersTest, UnusableDataFolderFailsWithoutFallingBackToTheInstallation)
{
    std::ofstream(m_root + "/blocked") << "plain";
    setenv("XDG_DATA_HOME", (m_root + "/blocked").c_str(), 1);
    const std::vector<std::string> before = InstalledEntries();
    EXPECT_EQ(-1, PrepareFoldersFor(m_executable.c_str()));
    EXPECT_STREQ("", workFolder);
    EXPECT_EQ(before, InstalledEntries());
}

} // namespace
