// The reference commands on a temporary work folder, loading files through a
// stand-in that gives each file name a synthetic measurement.
#include "app/ReferenceCommand.h"

#include "SyntheticMeasurement.h"
#include "fit/ReferenceDefFile.h"
#include "fit/ReferenceLibrary.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

// Reads the bytes unchanged, for exact comparison. A file that cannot be opened gives an empty
// string and no test failure.
std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// What one command run leaves behind: its exit status and the text it wrote to each stream.
struct Outcome {
    int status;
    std::string out, err;
};

// GoogleTest makes a new fixture for each test, so each one starts with its own empty work folder
// and the same set of measurements.
class ReferenceCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must be a writable array, because mkdtemp replaces the X characters in place with
        // the name it created.
        char pattern[] = "/tmp/vellumir-reference-command-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        // The slash at the end lets the rest of the fixture form paths by plain concatenation, as
        // in folder + name.
        folder = std::string(pattern) + "/";
        // The fixed seed makes the random sequence the same in each run, so a failure can be
        // repeated.
        std::mt19937 engine(11);
        using synthetic::Measure;
        using synthetic::MeasurementOf;
        measurements["cs137.ats"]
            = MeasurementOf(Measure({ { FitNuclide::Cs137, 2000 } }, 600, 600, engine), 1000);
        measurements["mixed.ats"] = MeasurementOf(
            Measure({ { FitNuclide::Cs137, 500 }, { FitNuclide::Cs134, 1000 } }, 600, 600, engine), 1000);
        // The same mixed spectrum under another geometry, where it will be the only reference. The
        // geometry "1000" also gets a pure 137Cs one.
        measurements["mixed500.ats"] = measurements["mixed.ats"];
        measurements["mixed500.ats"].geometry = "500";
        measurements["nobackground.ats"] = measurements["cs137.ats"];
        // Lets a file load successfully and still be refused, for want of a background.
        measurements["nobackground.ats"].background.reset();
        for (const auto& [name, measurement] : measurements)
            std::ofstream(folder + name) << name << '\n';
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs one command in the fixture's folder and captures both streams in memory. Only
    // reference.file is turned into a path; reference.name goes through as given.
    Outcome Run(ProgramMode mode, ReferenceOptions reference)
    {
        ProgramOptions options;
        options.mode = mode;
        options.reference = std::move(reference);
        // Listing and removing pass no file. Prefixing an empty one would turn it into the path of
        // the folder itself.
        if (!options.reference.file.empty())
            options.reference.file = folder + options.reference.file;
        char *outBytes = nullptr, *errBytes = nullptr;
        std::size_t outSize = 0, errSize = 0;
        std::FILE* out = open_memstream(&outBytes, &outSize);
        std::FILE* err = open_memstream(&errBytes, &errSize);
        const int status = RunReferenceCommand(options, folder, Loader(), out, err);
        // The buffer and size of open_memstream are only sure to be current after a flush or
        // close, so both streams are closed before the outcome is built. The buffers belong to the
        // caller and are freed once copied.
        std::fclose(out);
        std::fclose(err);
        Outcome outcome { status, std::string(outBytes, outSize), std::string(errBytes, errSize) };
        std::free(outBytes);
        std::free(errBytes);
        return outcome;
    }

    // Gives each file name its synthetic measurement.
    MeasurementLoader Loader() const
    {
        // Looks up the last part of the path only, so a file of the same name in another folder
        // gets the same measurement. The lambda holds the fixture's pointer and must not outlive
        // the test.
        return [this](const std::string& path) {
            LoadResult result;
            const auto found = measurements.find(fs::path(path).filename().string());
            if (found == measurements.end())
                result.message = "cannot be read";
            else
                result.measurement = found->second;
            return result;
        };
    }

    // The braces fill ReferenceOptions by position: file, activities, certified date, and an empty
    // name, which only removal uses.
    Outcome Add(const char* file, const char* activities, const char* certified = "2026-04-01 12:00")
    {
        return Run(ProgramMode::AddReference, { file, activities, certified, {} });
    }

    std::string folder;
    std::map<std::string, Measurement> measurements;
};

// Follows one library from additions through listing to removal. With 137Cs alone and a
// 134Cs/137Cs mixture, geometry "1000" can tell the two nuclides apart; "500" has the mixture
// alone and cannot. Removing cs137.ats puts "1000" in the same position.
TEST_F(ReferenceCommand, AddsListsAndRemoves)
{
    const Outcome added = Add("cs137.ats", "137Cs=2000:0.03");
    ASSERT_EQ(0, added.status) << added.err;
    EXPECT_EQ("1000\tcs137.ats\t2026-04-01 12:00\t137Cs=2000:0.03\n", added.out);
    ASSERT_EQ(0, Add("mixed.ats", "134Cs=1000:0.05,137Cs=500:0.03").status);
    ASSERT_EQ(0, Add("mixed500.ats", "134Cs=1000:0.05,137Cs=500:0.03").status);

    const Outcome listed = Run(ProgramMode::ListReferences, {});
    ASSERT_EQ(0, listed.status) << listed.err;
    // A listing is the definition file exactly as stored, followed by one "#" line for each
    // geometry saying which nuclides can be separated.
    EXPECT_EQ(Contents(folder + kReferenceDefFileName)
            + u8"# GEOMETRY「1000」：分離できる核種 134Cs, 137Cs、分離できない核種 なし\n"
              u8"# GEOMETRY「500」：分離できる核種 なし、分離できない核種 134Cs, "
              u8"137Cs。ウィンドウ法で解析します\n",
        listed.out);
    EXPECT_EQ("", listed.err);
    const ReferenceLibrary library = LoadReferenceLibrary(folder, Loader());
    EXPECT_EQ(0, library.state);
    ASSERT_NE(nullptr, library.ResponsesFor("1000"));
    // 134Cs comes first although the 137Cs reference was added first, so the order does not follow
    // the additions.
    EXPECT_EQ((std::vector<FitNuclide> { FitNuclide::Cs134, FitNuclide::Cs137 }),
        library.ResponsesFor("1000")->nuclides);
    // No responses are returned in two different cases: "500" has a reference but cannot separate
    // its nuclides, and "100" has no reference.
    EXPECT_EQ(nullptr, library.ResponsesFor("500"));
    EXPECT_EQ(nullptr, library.ResponsesFor("100"));

    const Outcome removed = Run(ProgramMode::RemoveReference, { {}, {}, {}, "cs137.ats" });
    ASSERT_EQ(0, removed.status) << removed.err;
    EXPECT_EQ(added.out, removed.out);
    const Outcome after = Run(ProgramMode::ListReferences, {});
    EXPECT_NE(std::string::npos,
        after.out.find(u8"# GEOMETRY「1000」：分離できる核種 なし、分離できない核種 134Cs, 137Cs。"));
    // The entry is already gone, so a second removal must fail and not pass silently.
    EXPECT_EQ(1, Run(ProgramMode::RemoveReference, { {}, {}, {}, "cs137.ats" }).status);
}

// One successful addition comes first, so that there is an existing definition file and reference
// folder which a refusal could damage.
TEST_F(ReferenceCommand, RefusalsExitWith1AndWriteNothing)
{
    ASSERT_EQ(0, Add("cs137.ats", "137Cs=2000:0.03").status);
    const std::string before = Contents(folder + kReferenceDefFileName);
    struct Case {
        const char* file;
        const char* activities;
        const char* certified;
        const char* reason;
    };
    // Each row has one fault, and its reason is searched for in the error text. The activity must
    // be above 0, so 0 and -1 fail; the relative uncertainty must be at least 0 and below 1, so 1
    // and -0.01 fail. A certified date later than the file's DATE is refused too.
    for (const Case& row : std::vector<Case> {
             { "missing.ats", "137Cs=1:0", "2026-04-01 12:00", "cannot be read" },
             { "nobackground.ats", "137Cs=1:0", "2026-04-01 12:00",
                 u8"バックグラウンドのスペクトルがありません" },
             { "cs137.ats", "60Co=1:0", "2026-04-01 12:00", u8"核種「60Co」は扱えません" },
             { "cs137.ats", "137Cs=0:0", "2026-04-01 12:00", u8"0より大きい数" },
             { "cs137.ats", "137Cs=-1:0", "2026-04-01 12:00", u8"0より大きい数" },
             { "cs137.ats", "137Cs=1:1", "2026-04-01 12:00", u8"0以上1未満" },
             { "cs137.ats", "137Cs=1:-0.01", "2026-04-01 12:00", u8"0以上1未満" },
             { "cs137.ats", "137Cs=1:0", "2026-05-01 10:01", u8"ファイルの DATE より後です" },
         }) {
        const Outcome refused = Add(row.file, row.activities, row.certified);
        EXPECT_EQ(1, refused.status) << row.activities;
        EXPECT_EQ("", refused.out) << row.activities;
        EXPECT_NE(std::string::npos, refused.err.find(row.reason)) << row.activities << ": " << refused.err;
        EXPECT_EQ(before, Contents(folder + kReferenceDefFileName)) << row.activities;
        // The folder still holds the single entry of the first addition, so a refused file leaves
        // no copy behind.
        EXPECT_EQ(1, std::distance(fs::directory_iterator(folder + "references"), fs::directory_iterator()));
    }
}

} // namespace
