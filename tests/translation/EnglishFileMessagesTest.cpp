// The messages about files under an English locale: each is built from
// translated pieces around the file's name, and the pieces make one English
// sentence in their order; no Japanese piece is left in any of them.
#include "LocaleLanguage.h"

#include "ats/ConversionLock.h"
#include "ats/LoadMessages.h"
#include "calibration/CalibrationLog.h"
#include "measurement/AnalysisRefusal.h"
#include "measurement/LoadMeasurement.h"
#include "measurement/TextEncoding.h"
#include "report/ReportNumber.h"
#include "report/ReportTemplate.h"
#include "sample/SampleRegister.h"
#include "ui/UnknownVariantNotice.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace {

// Expects UTF-8, so CP932 messages must go through CP932ToUtf8 first. The ranges cover kana and
// CJK punctuation, the common ideographs, and the half- and full-width forms, so a leftover
// full-width bracket or colon is found too.
bool HasJapanese(const std::string& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30FF}\\x{4E00}-\\x{9FFF}\\x{FF00}-\\x{FFEF}]"));
    return QString::fromStdString(text).contains(japanese);
}

// text in UTF-16 (ASCII only), little-endian, after its byte-order mark.
std::string Utf16(const std::string& text)
{
    std::string bytes = "\xFF\xFE";
    // Each character is followed by a zero byte as its high half. The two-element list keeps that
    // zero, which a C string would take as its end.
    for (char c : text)
        bytes += std::string { c, '\0' };
    return bytes;
}

// The contents come from bytes and not from the path, so a row can name a file that does not
// exist. The message is turned from CP932 into UTF-8 to match the literals in the table.
std::string ReadMessage(const char* path, const std::string& bytes)
{
    return CP932ToUtf8(ReadMeasurement(path, bytes).message);
}

// message is a function and not a finished string because the table is built during static
// initialisation, before a fixture has set the English locale; the text has to be made inside the
// running test.
struct EnglishMessage {
    const char* name;
    std::function<std::string()> message; // UTF-8
    const char* english; // the whole message, or its start where it ends in a system's or library's words
};

const std::string kAtsHead = "ATOMTEXSPECTRUM = 1\r\nTIME = 600\r\n";

// Contents with zero bytes are given with their length, such as 8 for Utf32, since a plain literal
// would end at the first zero. The Utf32 bytes also begin with FF FE, the UTF-16 mark, so the two
// zeros after it have to decide. In AtsLine the value is a 6 followed by two letters O.
const EnglishMessage kMessages[] = {
    { "EmptyFile", [] { return ReadMessage("empty.ats", ""); }, "\"empty.ats\" is an empty file." },
    { "Pdf", [] { return ReadMessage("report.ats", "%PDF-1.7\n"); },
        "\"report.ats\" is a PDF document, not a measurement file." },
    { "Utf32", [] { return ReadMessage("wide.ats", std::string("\xFF\xFE\0\0a\0\0\0", 8)); },
        "\"wide.ats\" is written in UTF-32 and cannot be read. The program reads text in UTF-8, in UTF-16 "
        "with a byte order mark and in Shift-JIS." },
    { "SpeUnderAnAtsName",
        [] { return ReadMessage("spectrum.ats", "$SPEC_ID:\r\nx\r\n$DATA:\r\n0 1\r\n5\r\n6\r\n"); },
        "\"spectrum.ats\" is named as an ats file but is an IAEA SPE file." },
    { "AtsLine", [] { return ReadMessage("bad.ats", kAtsHead + "TIME = 6OO\r\n"); },
        "\"bad.ats\" could not be read as an ats file. Line 3: Not a whole number: \"6OO\"" },
    { "AtsUtf16Block",
        [] {
            return ReadMessage(
                "new.ats", Utf16(kAtsHead + "ECALIBRATION = 2\r\n0\r\n1\r\nSPECTR = \r\n5\r\n-1\r\n"));
        },
        "\"new.ats\" could not be read as an ats file (UTF-16). Line 8: SPECTR holds a negative count: "
        "\"-1\"" },
    { "SpeLine",
        [] {
            return ReadMessage(
                "x.spe", "$SPEC_ID:\r\nx\r\n$MEAS_TIM:\r\n60 60\r\n$DATA:\r\n0 1\r\n5\r\nx\r\n");
        },
        "\"x.spe\" could not be read as an IAEA SPE file. Line 8: Not a number" },
    { "N42WithoutSpectrum",
        [] { return ReadMessage("x.n42", "<?xml version=\"1.0\"?>\n<N42InstrumentData/>\n"); },
        "\"x.n42\" could not be read as an N42.42-2006 file. No measured spectrum." },
    { "BrokenXml", [] { return ReadMessage("x.xml", "<?xml version=\"1.0\"?>\n<ResultDataFile>\n<a>\n"); },
        "\"x.xml\" could not be read as a RadiaCode XML file. Line 3: Not readable as XML (" },
    { "NoKnownKind",
        [] { return ReadMessage("data.bin", std::string("\x01\0\0\x02\0\x03\x04\0\x05\0\0\x06", 12)); },
        "\"data.bin\" is no measurement file of a kind the program reads. It reads ats, IAEA SPE, N42.42, "
        "RadiaCode XML, CNF, TKA and CSV files." },
    { "Folder", [] { return CP932ToUtf8(FileReadMessage("/srv/data", { FileReadStatus::Folder })); },
        "\"/srv/data\" is a folder. Choose a measurement file in it." },
    { "TimedOut", [] { return CP932ToUtf8(FileReadMessage("slow.ats", { FileReadStatus::TimedOut })); },
        "\"slow.ats\" was not read within 5 s (timed out)." },
    { "CannotOpen",
        [] {
            // ENOENT brings in the system's own wording after the bracket, which differs between
            // systems, so the expected text stops at the bracket.
            return CP932ToUtf8(FileReadMessage("gone.ats", { FileReadStatus::CannotOpen, ENOENT }));
        },
        "\"gone.ats\" could not be opened (" },
    { "NoCalibration", [] { return CP932ToUtf8(NoCalibrationMessage("a.spe")); },
        "\"a.spe\" has no energy calibration: it can be neither shown over energy nor analysed." },
    { "Refusal",
        [] {
            // Only the format is set, so spectrum, calibration and live time are all absent and
            // the refusal has to join three reasons in one sentence.
            Measurement m;
            m.format = MeasurementFormat::Ats;
            return CP932ToUtf8(AnalysisRefusal("rice.ats", m));
        },
        "\"rice.ats\" cannot be analysed: it has no measured spectrum (SPECTR), no energy calibration "
        "(ECALIBRATION), no live time (TIME)." },
    { "ConversionTimedOut",
        [] { return CP932ToUtf8(ConversionFailureMessage("rice.ats", ConversionFailure::TimedOut)); },
        "\"rice.ats\" could not be loaded. The converter nkf did not finish within 5 s." },
    { "MarkerKept", [] { return CP932ToUtf8(MarkerKeptMessage("rice.ats", "/w/_do_nkf.ok")); },
        "The work file \"/w/_do_nkf.ok\" could not be deleted, so loading \"rice.ats\" was stopped." },
    { "LockUnusable",
        [] {
            return CP932ToUtf8(
                LockFailedMessage("rice.ats", "/w/_do_nkf.lock", ConversionLock::kNotRegularFile));
        },
        "The work file \"/w/_do_nkf.lock\" cannot be used, so loading \"rice.ats\" was stopped. (Not a "
        "regular "
        "file)" },
    { "UnfamiliarAts", [] { return CP932ToUtf8(UnknownVariantNoticeFor("odd.ats", nullptr).text); },
        "\"odd.ats\" is an ats file of a kind not seen before.\n\nThe values read may be wrong." },
    { "Register",
        [] {
            SampleRegister read;
            std::string error;
            ParseSampleRegister("sha256,name\n", read, error);
            return error;
        },
        "line 1: the header is not sha256,sample_id,name,geometry,weight_g,sampled,customer,remark" },
    { "CalibrationLog",
        [] {
            std::vector<CalibrationRecord> records;
            std::string error;
            ParseCalibrationLog(
                std::string(kCalibrationLogHeader) + "\n2026-01-01,sato,window" + std::string(12, ',') + "\n",
                records, error);
            return error;
        },
        "line 2: kind \"window\" is neither efficiency nor reference" },
    { "ReportTemplate",
        [] {
            ReportTemplate read;
            std::string error;
            ParseReportTemplate("operator=A\noperator=B\n", read, error);
            return error;
        },
        "line 2: \"operator\" a second time" },
    { "ReportNumber",
        [] {
            std::string text, error;
            NextReportNumber("/nowhere/", "R-{yyyy}", 2027, 1, 3, text, error);
            return error;
        },
        "report_number is not a pattern with {n...}" },
};

class EnglishFileMessage : public ::testing::TestWithParam<EnglishMessage> {
protected:
    // Being a member, the locale is in place before the test body calls message(); GoogleTest
    // builds a new fixture for each row.
    ScopedLocaleLanguage english { "en_US.UTF-8" };
};

TEST_P(EnglishFileMessage, IsOneEnglishSentence)
{
    ASSERT_TRUE(english.Installed());
    const std::string message = GetParam().message();
    const std::string expected = GetParam().english;
    // Only as many characters as the expected text holds are compared, which lets a row stop
    // before a system's or library's words. A message shorter than that still fails, since substr
    // then returns all of it and the two differ.
    EXPECT_EQ(message.substr(0, expected.size()), expected);
    EXPECT_FALSE(HasJapanese(message)) << message;
}

INSTANTIATE_TEST_SUITE_P(Messages, EnglishFileMessage, ::testing::ValuesIn(kMessages),
    [](const ::testing::TestParamInfo<EnglishMessage>& row) { return std::string(row.param.name); });

// Every way a file's bytes may fail to arrive, and every way a conversion
// may stop, has its message in English.
TEST(EnglishFileMessages, EveryReadAndConversionFailure)
{
    const ScopedLocaleLanguage english("en_US.UTF-8");
    ASSERT_TRUE(english.Installed());
    std::vector<std::string> messages;
    // The statuses here and the failures below are listed by hand, so a new enumerator is covered
    // only once it is added. EIO goes with each status to supply an error number.
    for (const FileReadStatus status :
        { FileReadStatus::CannotOpen, FileReadStatus::CannotExamine, FileReadStatus::Folder,
            FileReadStatus::NotRegular, FileReadStatus::TooLarge, FileReadStatus::CannotRead,
            FileReadStatus::TimedOut, FileReadStatus::ReaderEnded, FileReadStatus::ReaderNotStarted })
        messages.push_back(FileReadMessage("a.ats", { status, EIO }));
    for (const ConversionFailure failure :
        { ConversionFailure::NoWorkFolder, ConversionFailure::ScriptNotWritten,
            ConversionFailure::ScriptNotStarted, ConversionFailure::ConverterMissing,
            ConversionFailure::ConverterFailed, ConversionFailure::TimedOut })
        messages.push_back(ConversionFailureMessage("a.ats", failure));
    messages.push_back(EmptyConversionMessage("a.ats"));
    messages.push_back(LockFailedMessage("a.ats", "/w/_do_nkf.lock", 0));
    // Each literal becomes a std::string that ends at its first zero byte, so none of these file
    // starts may contain one. Blank text and foreign signatures such as PNG or GIF must give a
    // message despite the .ats name.
    for (const char* bytes : { " \r\n", "PK\x03\x04", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "\x89PNG\r\n\x1A\n",
             "\xFF\xD8\xFF", "GIF8", "\x1F\x8B" })
        messages.push_back(ReadMeasurement("a.ats", bytes).message);
    for (const std::string& message : messages) {
        const std::string utf8 = CP932ToUtf8(message);
        // rfind with position 0 can match only at the very start, so this checks that the message
        // opens with the quoted file name.
        EXPECT_EQ(0u, utf8.rfind("\"a.ats\" ", 0)) << utf8;
        EXPECT_FALSE(HasJapanese(utf8)) << utf8;
    }
}

} // namespace
