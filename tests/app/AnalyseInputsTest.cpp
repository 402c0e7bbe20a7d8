// A batch's folders stand for their measurement files, in natural order.
#include "app/AnalyseInputs.h"

#include "TemporaryWorkFolder.h"
#include "workers/ReadWorkerPool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class AnalyseInputsFolder : public TemporaryWorkFolder {
protected:
    // Appends the relative path straight to folder, which must therefore end in a separator.
    // Missing parent folders are made first, so nested names can come in any order. The content is
    // no measurement: these tests rest on names and file types alone.
    void Touch(const std::string& relative)
    {
        std::filesystem::create_directories(std::filesystem::path(folder + relative).parent_path());
        std::ofstream(folder + relative) << "x";
    }

    // The expected lists are compared in exact order, so the result must not depend on which of
    // the two workers finishes first.
    ReadWorkerPool readers { 2 };
};

TEST(AnalyseInputs, KnowsMeasurementFilesByTheirExtension)
{
    // Case does not matter, and only the last extension counts, as in "dots.in.name.ats".
    for (const char* name :
        { "a.ats", "B.ATS", "x.Spe", "y.n42", "z.xml", "w.cnf", "v.tka", "dots.in.name.ats" })
        EXPECT_TRUE(IsMeasurementFileName(name)) << name;
    // The whole extension must match, with a name before its dot: ".ats" alone is refused.
    for (const char* name : { "a.csv", "notes.txt", "ats", ".ats", "a.ats~", "a.atsx", "a." })
        EXPECT_FALSE(IsMeasurementFileName(name)) << name;
}

TEST_F(AnalyseInputsFolder, AFolderStandsForItsFilesInNaturalOrder)
{
    // Digit runs compare as numbers: sample2 comes before sample10, which a plain character
    // comparison would put first.
    for (const char* name : { "run/sample10.ats", "run/sample2.ats", "run/Sample1.spe", "run/result.csv",
             "run/.hidden.ats", "run/sub/a.ats", "run/sub/deeper/b.n42", "run/sub5/c.ats", "run/notes.txt" })
        Touch(name);
    std::filesystem::create_directory(folder + "run/folder.ats"); // a folder by a file's name
    // If the recursive run followed this link, the files of run/sub would be listed twice.
    std::filesystem::create_directory_symlink(folder + "run/sub", folder + "run/linked");
    std::filesystem::create_symlink(folder + "run/sample2.ats", folder + "run/sample3.ats"); // followed
    std::filesystem::create_symlink(folder + "run/sub", folder + "run/sub.ats"); // a folder: left out

    const std::string run = folder + "run";
    // The folder's files take its place between the other arguments; "first.ats", which is never
    // created, and "-" pass through unchanged.
    const AnalyseInputs flat = ExpandAnalyseInputs({ "first.ats", run, "-" }, false, readers);
    EXPECT_EQ(flat.files,
        (std::vector<std::string> { "first.ats", run + "/Sample1.spe", run + "/sample2.ats",
            run + "/sample3.ats", run + "/sample10.ats", "-" }));
    EXPECT_TRUE(flat.problems.empty());

    // The trailing slash must not be doubled in the resulting paths.
    const AnalyseInputs deep = ExpandAnalyseInputs({ run + "/" }, true, readers);
    EXPECT_EQ(deep.files,
        (std::vector<std::string> { run + "/Sample1.spe", run + "/sample2.ats", run + "/sample3.ats",
            run + "/sample10.ats", run + "/sub/a.ats", run + "/sub/deeper/b.n42", run + "/sub5/c.ats" }));
    EXPECT_TRUE(deep.problems.empty());
}

TEST_F(AnalyseInputsFolder, AFolderWithoutMeasurementFilesIsAProblemAndAMissingFileStaysAFile)
{
    Touch("empty/notes.txt");
    // Found only when subfolders are searched, so the same folder is a problem in the flat run and
    // yields a file in the recursive one.
    Touch("empty/only/deeper.ats");
    const AnalyseInputs inputs
        = ExpandAnalyseInputs({ folder + "empty", folder + "missing.ats" }, false, readers);
    EXPECT_EQ(inputs.files, (std::vector<std::string> { folder + "missing.ats" }));
    ASSERT_EQ(inputs.problems.size(), 1u);
    EXPECT_EQ(
        inputs.problems[0], folder + u8"empty: 測定ファイル（.ats .spe .n42 .xml .cnf .tka）がありません");

    const AnalyseInputs recursive = ExpandAnalyseInputs({ folder + "empty" }, true, readers);
    EXPECT_EQ(recursive.files, (std::vector<std::string> { folder + "empty/only/deeper.ats" }));
}

} // namespace
