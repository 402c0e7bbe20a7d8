// The sample register: details found again by the file's bytes wherever the
// file lies, strict reading, and saves that keep every row.
#include "sample/SampleRegister.h"
#include "sample/FileDigest.h"
#include "sample/SampleDetails.h"
#include "sample/SampleSheet.h"

#include "TemporaryWorkFolder.h"
#include "settings/FileBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Tests the register that ties sample details to the SHA-256 of a measurement file's bytes.
// Details are saved under a digest, the file is read back or compared as raw text, and lookups go
// by a digest computed afresh. One test follows the details further, into the merging of sheet,
// register and measurement. Others hold the strict parser to its messages and check that a failed
// save leaves the file alone. The last one has two processes write to the same register at once.
// The header line here is the start of each text the tests expect or feed in.
const std::string kHeader = "sha256,sample_id,name,geometry,weight_g,sampled,customer,remark\n";

// Goes through raw bytes, as ReadText() does, so that line ends and encodings reach the comparison
// unchanged.
void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, Bytes(text.begin(), text.end()));
}

std::string ReadText(const std::string& path)
{
    const Bytes bytes = ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(FileDigest, IsTheSha256OfTheBytes)
{
    // FIPS 180-2's example.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_TRUE(IsSha256Hex(Sha256Hex("")));
    // The same digest in capitals is refused. Digests serve as keys, so each must have a single
    // spelling.
    EXPECT_FALSE(IsSha256Hex("BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD"));
    EXPECT_FALSE(IsSha256Hex("ba7816bf"));
}

class SampleRegisterFolder : public TemporaryWorkFolder { };

TEST_F(SampleRegisterFolder, ARenamedCopyKeepsItsDetailsAndTheSheetWinsOverThem)
{
    const std::string original = folder + "rice.ats";
    WriteText(original, "SPECTRUM\n1 2 3\n");
    std::string digest;
    ASSERT_TRUE(Sha256OfFile(original, digest));

    // Name, geometry and remark are left unset, so that the checks below can see them come from
    // the measurement.
    SampleEntry entered;
    entered.sampleId = "S-0042";
    entered.weightGrams = 512.5;
    entered.sampled = SamplingDate { 2026, 11, 30, 9, 5 };
    entered.customer = "Kita, \"Farm\" Co."; // needs quoting
    std::string error;
    ASSERT_TRUE(SaveSampleEntry(folder, digest, entered, error)) << error;

    const std::string copy = folder + "sub/renamed.ats";
    std::filesystem::create_directory(folder + "sub");
    std::filesystem::copy_file(original, copy);
    // With the original gone and the copy under another name and folder, only the bytes can lead
    // back to the entry.
    std::filesystem::remove(original);
    std::string copyDigest;
    ASSERT_TRUE(Sha256OfFile(copy, copyDigest));

    SampleRegister sampleRegister;
    ASSERT_EQ(ReadSampleRegister(folder, sampleRegister, error), RegisterState::Read) << error;
    const SampleEntry* registered = sampleRegister.Find(copyDigest);
    ASSERT_NE(registered, nullptr);

    Measurement measurement;
    measurement.sample = "file's name";
    measurement.geometry = "U8";
    measurement.weightGrams = 0;
    measurement.remark = "file's remark";
    SampleSheet sheet;
    // The sheet gives a weight but an empty remark, which lets one row show both an override and a
    // fall-through.
    ASSERT_TRUE(ParseSampleSheet("file,weight_g,remark\nsub/renamed.ats,300,\n", sheet, error)) << error;

    // Each field is taken from the first source that has it: sheet, then register, then
    // measurement. The weight is thus 0 in the file, 512.5 with the register and 300 with the
    // sheet.
    const SampleDetails fromRegister = EffectiveSampleDetails(measurement, registered, nullptr);
    EXPECT_EQ(fromRegister.sampleId, "S-0042");
    EXPECT_EQ(fromRegister.name, "file's name");
    EXPECT_EQ(fromRegister.geometry, "U8");
    EXPECT_EQ(fromRegister.weightGrams, 512.5);
    ASSERT_TRUE(fromRegister.sampled.has_value());
    EXPECT_EQ(SamplingDateText(*fromRegister.sampled), "2026-11-30 09:05");
    EXPECT_EQ(fromRegister.customer, "Kita, \"Farm\" Co.");
    EXPECT_EQ(fromRegister.remark, "file's remark");

    const SampleDetails withSheet
        = EffectiveSampleDetails(measurement, registered, sheet.Find("sub/renamed.ats"));
    EXPECT_EQ(withSheet.weightGrams, 300);
    EXPECT_EQ(withSheet.sampleId, "S-0042"); // the sheet left it empty
    EXPECT_EQ(withSheet.remark, "file's remark");

    // Both pointers may be null; the measurement then stands alone, and the fields it has no value
    // for here stay empty.
    const SampleDetails fileOnly = EffectiveSampleDetails(measurement, nullptr, nullptr);
    EXPECT_EQ(fileOnly.weightGrams, 0);
    EXPECT_EQ(fileOnly.sampleId, "");
    EXPECT_FALSE(fileOnly.sampled.has_value());
}

TEST_F(SampleRegisterFolder, SavesReplaceOrRemoveARowAndKeepTheOthers)
{
    const std::string a = Sha256Hex("a");
    const std::string b = Sha256Hex("b");
    SampleEntry first;
    first.name = "\xE7\x8E\x84\xE7\xB1\xB3"; // 玄米, UTF-8 as written
    SampleEntry second;
    second.remark = "line one\nline two";
    std::string error;
    ASSERT_TRUE(SaveSampleEntry(folder, a, first, error));
    ASSERT_TRUE(SaveSampleEntry(folder, b, second, error));
    // Unset details keep their commas, so that each row has eight cells. The remark with a line
    // break is quoted and runs over two lines of the file.
    EXPECT_EQ(ReadText(folder + kSampleRegisterName),
        kHeader + a + ",," + "\xE7\x8E\x84\xE7\xB1\xB3" + ",,,,,\n" + b + ",,,,,,,\"line one\nline two\"\n");

    first.name = "changed";
    // The row with this digest is replaced, not added a second time.
    ASSERT_TRUE(SaveSampleEntry(folder, a, first, error));
    // An entry without any details removes its row, and the row of the other sample stays.
    ASSERT_TRUE(SaveSampleEntry(folder, b, SampleEntry(), error)); // all details cleared
    EXPECT_EQ(ReadText(folder + kSampleRegisterName), kHeader + a + ",,changed,,,,,\n");
}

// A save has to read the rows it keeps. When that fails it must give up, because writing only the
// new row would lose the rest.
TEST_F(SampleRegisterFolder, ADamagedRegisterIsNeitherReadNorOverwritten)
{
    const std::string damaged = kHeader + "not-a-digest,,,,,,,\n";
    WriteText(folder + kSampleRegisterName, damaged);
    std::string error;
    SampleEntry entry;
    entry.name = "x";
    EXPECT_FALSE(SaveSampleEntry(folder, Sha256Hex("x"), entry, error));
    // rfind with position 0 tests for a prefix: the message must begin with the line number,
    // whatever follows.
    EXPECT_EQ(error.rfind(u8"2行目：", 0), 0u) << error;
    EXPECT_EQ(ReadText(folder + kSampleRegisterName), damaged);
}

TEST(SampleRegisterText, RefusesWhatItWouldNotWrite)
{
    const std::string digest = Sha256Hex("a");
    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        { "sha256,sample_id,name\n",
            u8"1行目：見出しの行が次のとおりではありません：" + std::string(kSampleRegisterHeader) },
        { kHeader + digest + ",,,,\n", u8"2行目：セルが5個あります（8個のはずです）" },
        { kHeader + digest + ",,,,,,,\n\n" + digest + ",,,,,,,\n",
            u8"4行目：次のSHA-256の行が二つあります：" + digest },
        { kHeader + "ABC,,,,,,,\n", u8"2行目：「ABC」は小文字の16進数で書いたSHA-256ではありません" },
        { kHeader + digest + ",,,,-3,,,\n", u8"2行目：weight_g" },
        { kHeader + digest + ",,,,,2026-02-30 10:00,,\n", u8"2行目：sampled" },
        { kHeader + digest + ",,\"open,,,,,\n", u8"2行目：引用符で囲んだセルが正しく閉じていません" },
    };
    for (const auto& c : cases) {
        SampleRegister sampleRegister;
        std::string error;
        EXPECT_FALSE(ParseSampleRegister(c.text, sampleRegister, error)) << c.text;
        // Compared as a prefix, since some cases, such as weight_g, give only the beginning of the
        // message.
        EXPECT_EQ(error.rfind(c.fault, 0), 0u) << error;
    }

    SampleRegister read;
    std::string error;
    // A byte order mark and CR LF are accepted when reading, but the text written back has
    // neither.
    const std::string good = "\xEF\xBB\xBF" + kHeader + digest + ",S1,,,250,2026-01-02 03:04,,\r\n";
    ASSERT_TRUE(ParseSampleRegister(good, read, error)) << error;
    ASSERT_NE(read.Find(digest), nullptr);
    EXPECT_EQ(SampleRegisterText(read), kHeader + digest + ",S1,,,250,2026-01-02 03:04,,\n");
}

// A save rewrites a file that holds the other process's rows as well. If reading and writing were
// not one step for both processes, the later write would drop what the other had just added.
TEST_F(SampleRegisterFolder, TwoProcessesSavingAtOnceKeepEveryRow)
{
    constexpr int kRowsEach = 15;
    pid_t children[2];
    for (int child = 0; child < 2; ++child) {
        children[child] = fork();
        ASSERT_GE(children[child], 0);
        if (children[child] == 0) {
            for (int row = 0; row < kRowsEach; ++row) {
                SampleEntry entry;
                // Ids run from 0-0 to 1-14, and each is hashed into its own key, so no two saves
                // aim at the same row.
                entry.sampleId = std::to_string(child) + "-" + std::to_string(row);
                std::string error;
                if (!SaveSampleEntry(folder, Sha256Hex(*entry.sampleId), entry, error))
                    _exit(1);
            }
            // Ends the child at once, without returning into the test framework or cleaning up the
            // folder the others still use.
            _exit(0);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    SampleRegister sampleRegister;
    std::string error;
    ASSERT_EQ(ReadSampleRegister(folder, sampleRegister, error), RegisterState::Read) << error;
    // Two children with 15 rows each make 30; fewer would mean a lost save.
    EXPECT_EQ(sampleRegister.samples.size(), 2u * kRowsEach);
    for (int child = 0; child < 2; ++child)
        for (int row = 0; row < kRowsEach; ++row) {
            const std::string id = std::to_string(child) + "-" + std::to_string(row);
            const SampleEntry* entry = sampleRegister.Find(Sha256Hex(id));
            ASSERT_NE(entry, nullptr) << id;
            // The count alone would not show a row stored under another row's digest.
            EXPECT_EQ(entry->sampleId, id);
        }
}

} // namespace
