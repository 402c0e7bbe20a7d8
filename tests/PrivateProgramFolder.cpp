/*
 * Starts the test binary a second time from a temporary folder and waits for it. An environment
 * variable carries the folder's path to the second process, where it both marks that process as
 * the one that runs the tests and tells it where work/ is. There, a listener rebuilds work/ as
 * each test starts.
 */
#include "PrivateProgramFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace private_program_folder {

namespace {

    namespace fs = std::filesystem;

    // Set in the process that runs from the private folder: the folder's path.
    constexpr char kFolderVariable[] = "VELLUMIR_TEST_PROGRAM_FOLDER";

    int ExitStatusOf(int status)
    {
        if (WIFEXITED(status))
            return WEXITSTATUS(status);
        // The shell's convention: a run killed by SIGKILL (9) reports 137.
        return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }

    // Links or copies the running executable into folder; the new path or empty.
    fs::path PlaceExecutable(const fs::path& folder)
    {
        std::error_code error;
        const fs::path running = fs::read_symlink("/proc/self/exe", error);
        if (error)
            return {};
        const fs::path placed = folder / running.filename();
        fs::create_hard_link(running, placed, error);
        // A hard link cannot cross file systems, so a temporary folder on another one gets a copy;
        // a copy that succeeds also clears the link's error.
        if (error && !fs::copy_file(running, placed, error))
            return {};
        return placed;
    }

    bool MakeFresh(const fs::path& work)
    {
        std::error_code error;
        fs::remove_all(work, error);
        if (!error)
            fs::create_directory(work, error);
        if (!error)
            fs::copy_file(VELLUMIR_DEFAULT_FILTER_FILE, work / "ATSFilterDef.txt", error);
        if (!error)
            fs::create_symlink(NKF_EXECUTABLE, work / "nkf", error);
        return !error;
    }

    // Called before the test's fixture is constructed, so a SetUp already finds the fresh folder.
    class WorkFolderFreshener : public ::testing::EmptyTestEventListener {
        void OnTestStart(const ::testing::TestInfo&) override
        {
            const std::string work = WorkFolder();
            if (!work.empty() && !MakeFresh(work))
                ADD_FAILURE() << "a fresh work folder at " << work;
        }
    };

} // namespace

int RunFromPrivateProgramFolder(char* argv[])
{
    if (std::getenv(kFolderVariable) != nullptr)
        return -1;
    std::string pattern = (fs::temp_directory_path() / "vellumir-program-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("a private program folder for the tests");
        return 1;
    }
    const fs::path folder = pattern;
    const fs::path executable = PlaceExecutable(folder);
    int status = -1;
    if (executable.empty()) {
        std::fprintf(stderr, "the test binary could not be placed in %s\n", folder.c_str());
    } else {
        // Set before the fork, so that the child hands it on through execv.
        setenv(kFolderVariable, folder.c_str(), 1);
        const pid_t parent = getpid();
        const pid_t child = fork();
        if (child == 0) {
            // Ends with this process, however that is ended.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Had the parent died before prctl took effect, its death signal would never come; a
            // changed parent id shows that, and the child ends instead of running on.
            if (getppid() == parent)
                execv(executable.c_str(), argv);
            _exit(127);
        }
        if (child > 0) {
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) { }
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    // Still -1 when the binary was not placed, fork failed or the wait failed.
    return status == -1 ? 1 : ExitStatusOf(status);
}

std::string WorkFolder()
{
    const char* folder = std::getenv(kFolderVariable);
    return folder == nullptr ? std::string() : (fs::path(folder) / "work").string() + "/";
}

void FreshenWorkFolderBeforeEachTest()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new WorkFolderFreshener);
}

} // namespace private_program_folder
