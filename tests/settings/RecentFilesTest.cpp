// "RecentFiles.txt": exact bytes of the names, percent-encoded where they are
// not UTF-8; newest first, no repeats, ten at most.
#include "settings/RecentFiles.h"
#include "settings/ViewFile.h"

#include "ats/ConversionLock.h"
#include "spectrum/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

// One path as raw bytes and the line that stands for it in the list; the pair is checked in both
// directions.
struct EncodingCase {
    const char* name;
    std::string path;
    std::string line;
};

class RecentPathEncoding : public ::testing::TestWithParam<EncodingCase> { };

TEST_P(RecentPathEncoding, WritesUtf8AsItIsAndEveryOtherByteEncoded)
{
    EXPECT_EQ(EncodeRecentPath(GetParam().path), GetParam().line);
    std::string decoded;
    // Decoding must give back the exact bytes, or a file whose name is not UTF-8 could not be
    // found again from the list.
    ASSERT_TRUE(DecodeRecentPath(GetParam().line, decoded));
    EXPECT_EQ(decoded, GetParam().path);
}

// A percent sign is itself encoded, since decoding would otherwise take it for the start of an
// escape, and line breaks are encoded because each path fills one line. E6 B8 opens a three-byte
// sequence that the dot cuts short, so both bytes are encoded. C0 AF has the shape of a two-byte
// sequence but is an overlong form, which UTF-8 forbids.
INSTANTIATE_TEST_SUITE_P(Paths, RecentPathEncoding,
    ::testing::Values(EncodingCase { "plain", "/home/u/a b.ats", "/home/u/a b.ats" },
        EncodingCase {
            "utf8_japanese", "/m/\xE6\xB8\xAC\xE5\xAE\x9A.ats", "/m/\xE6\xB8\xAC\xE5\xAE\x9A.ats" },
        EncodingCase { "shift_jis_bytes", "/m/\x91\xAA\x92\xE8.ats", "/m/%91%AA%92%E8.ats" },
        EncodingCase { "percent_itself", "/m/100%.ats", "/m/100%25.ats" },
        EncodingCase { "line_breaks", "/m/a\nb\r.ats", "/m/a%0Ab%0D.ats" },
        EncodingCase { "cut_utf8_sequence", "/m/\xE6\xB8.ats", "/m/%E6%B8.ats" },
        EncodingCase { "overlong_form", "/m/\xC0\xAF", "/m/%C0%AF" }),
    CaseName());

TEST(RecentFiles, ParseSkipsBadLinesAndRepeatsAndKeepsTen)
{
    // Of these four lines only the first adds a path: the second is empty, in the third %2. is no
    // complete escape, and the last repeats the first once its carriage return is dropped.
    std::string text = "/a.ats\r\n\n/b%2.ats\n/a.ats\n";
    for (int i = 0; i < 12; ++i)
        text += "/f" + std::to_string(i) + ".ats\n";
    // With /a.ats in front, nine places are left for /f0 to /f8; /f9 to /f11 no longer fit.
    const std::vector<std::string> paths = ParseRecentFiles(text);
    ASSERT_EQ(paths.size(), kRecentFileCount);
    EXPECT_EQ(paths[0], "/a.ats");
    EXPECT_EQ(paths[1], "/f0.ats");
    EXPECT_EQ(paths[9], "/f8.ats");
}

TEST(RecentFiles, PutFirstMovesARepeatToTheTopAndDropsTheOldest)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 10; ++i)
        PutFirst(paths, "/f" + std::to_string(i));
    // The list now runs from /f9 down to /f0. Moving /f3 up leaves ten entries with /f0 still
    // last, so the next new path pushes out /f0.
    PutFirst(paths, "/f3");
    EXPECT_EQ(paths.front(), "/f3");
    EXPECT_EQ(paths.size(), 10u);
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/f3"), 1);
    PutFirst(paths, "/new");
    EXPECT_EQ(paths.size(), 10u);
    EXPECT_EQ(paths.front(), "/new");
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/f0"), 0); // the oldest went
}

// Gives each test a folder of its own, named after the test, and removes it with everything in it
// afterwards.
class WorkFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path()
            / ("vellumir-recent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-"
                + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

TEST_F(WorkFiles, RecentListReadsBackAsWritten)
{
    // The first name is not valid UTF-8, so the round trip through the file depends on the
    // encoding too.
    const std::vector<std::string> paths = { "/m/\x91\xAA.ats", "/m/b.ats" };
    ASSERT_TRUE(WriteRecentFiles(Path("RecentFiles.txt"), paths));
    EXPECT_EQ(ReadRecentFiles(Path("RecentFiles.txt")), paths);
    EXPECT_TRUE(ReadRecentFiles(Path("missing.txt")).empty());
}

// Two windows on one work folder, each adding what it loads: neither
// addition undoes the other's, whatever each window read at its start.
TEST_F(WorkFiles, AddingKeepsWhatAnotherWindowAddedMeanwhile)
{
    const std::string list = Path("RecentFiles.txt");
    ASSERT_TRUE(WriteRecentFiles(list, { "/m/old.ats" }));
    bool written = false;
    AddRecentFile(list, "/m/first-window.ats", written);
    ASSERT_TRUE(written);
    // The call returns the merged list, not just its own addition: the first window's entry comes
    // from the file, as nothing in memory passes between the two calls.
    const std::vector<std::string> paths = AddRecentFile(list, "/m/second-window.ats", written);
    const std::vector<std::string> expected = { "/m/second-window.ats", "/m/first-window.ats", "/m/old.ats" };
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(ReadRecentFiles(list), expected);
}

// While another window reads and writes the list, an addition waits for it.
TEST_F(WorkFiles, AddingWaitsWhileAnotherWindowHoldsTheList)
{
    using namespace std::chrono_literals;
    const std::string list = Path("RecentFiles.txt");
    // Held by pointer so that reset can release the lock in the middle of the test, before the
    // scope ends.
    auto other = std::make_unique<ConversionLock>();
    ASSERT_TRUE(other->Acquire(list + ".lock", std::chrono::steady_clock::now()));
    std::thread adding([&list] {
        bool written = false;
        AddRecentFile(list, "/m/waited.ats", written);
    });
    // Gives the thread time to reach the lock. An addition that did not wait would by then have
    // written its path, and the next check would find the list no longer empty.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(ReadRecentFiles(list).empty());
    // Written while the lock is held. Finding this entry below /m/waited.ats at the end shows that
    // the addition read the list after it got the lock; an earlier read would have lost it.
    ASSERT_TRUE(WriteRecentFiles(list, { "/m/other.ats" }));
    // The release has to come before the join, since the thread cannot finish while this lock is
    // held.
    other.reset();
    adding.join();
    const std::vector<std::string> expected = { "/m/waited.ats", "/m/other.ats" };
    EXPECT_EQ(ReadRecentFiles(list), expected);
}

TEST_F(WorkFiles, ViewFileHoldsTheLogChoice)
{
    const std::string view = Path("Vellumir.view");
    EXPECT_FALSE(ReadViewLogScale(view)); // missing
    ASSERT_TRUE(WriteViewLogScale(view, true));
    std::ifstream file(view);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "log=1\n");
    EXPECT_TRUE(ReadViewLogScale(view));
    ASSERT_TRUE(WriteViewLogScale(view, false));
    EXPECT_FALSE(ReadViewLogScale(view));
    // The temporary stream closes at the end of the statement, so the text is on file before it is
    // read. An unknown key and carriage returns do not hide the log line.
    std::ofstream(view) << "other=3\r\nlog=1\r\n";
    EXPECT_TRUE(ReadViewLogScale(view));
    // A value other than 1 counts as off, just like a missing file.
    std::ofstream(view) << "log=yes\n";
    EXPECT_FALSE(ReadViewLogScale(view));
}

} // namespace
