/*
 * Keeps the sample register as a CSV file and as a list of rows in memory. Reading goes from bytes
 * through ParseCsv to checked rows, and saving takes the lock, reads the current file, changes one
 * row and replaces the whole file. The parser is strict because each save rewrites the register
 * from the parsed rows: whatever it let pass without understanding would be lost. Errors are built
 * from translated pieces, with the line number in front when a record is at fault.
 */
#include "sample/SampleRegister.h"

#include "ats/ConversionLock.h"
#include "measurement/TextEncoding.h"
#include "sample/CsvRecords.h"
#include "sample/FileDigest.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Beside the register: held while it is read, changed and written.
constexpr char kLockName[] = ".SampleRegister.lock";
// The longest a save waits for another program to finish before it gives up with kNotFree.
constexpr std::chrono::seconds kLockWait { 10 };

// Why the register cannot be used; the pieces around a value, or before
// the header or the digest it names.
constexpr char kLine[] = QT_TRANSLATE_NOOP("SampleRegister", "%d行目：");
constexpr char kQuoteNotClosed[]
    = QT_TRANSLATE_NOOP("SampleRegister", "引用符で囲んだセルが正しく閉じていません");
constexpr char kHeaderIsNot[] = QT_TRANSLATE_NOOP("SampleRegister", "見出しの行が次のとおりではありません：");
constexpr char kRowWidth[] = QT_TRANSLATE_NOOP("SampleRegister", "セルが%zu個あります（%zu個のはずです）");
constexpr char kValueBefore[] = QT_TRANSLATE_NOOP("SampleRegister", "「");
constexpr char kNoDigest[]
    = QT_TRANSLATE_NOOP("SampleRegister", "」は小文字の16進数で書いたSHA-256ではありません");
constexpr char kSecondRow[] = QT_TRANSLATE_NOOP("SampleRegister", "次のSHA-256の行が二つあります：");
constexpr char kUnreadable[]
    = QT_TRANSLATE_NOOP("SampleRegister", "通常のファイルではないか、読めないか、長すぎます");
constexpr char kNoWorkFolder[] = QT_TRANSLATE_NOOP("SampleRegister", "作業フォルダがありません");
constexpr char kNotFree[] = QT_TRANSLATE_NOOP("SampleRegister", "ほかで変更中のため、変更できません");
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("SampleRegister", "書き込めません");

// A text of this file in the user interface's language, in UTF-8.
std::string Text(const char* cp932) { return CP932ToUtf8(Translated("SampleRegister", cp932)); }

// The translated text itself serves as the printf format, so a translation must keep the same
// conversions in the same order, such as the two %zu of kRowWidth. The result is cut at 255 bytes,
// so only numbers are passed in; texts of unknown length, like a digest cell, are joined with +
// instead.
template <typename... Values> std::string Formatted(const char* cp932, Values... values)
{
    char text[256];
    std::snprintf(text, sizeof text, Text(cp932).c_str(), values...);
    return text;
}

std::string LineError(int line, const std::string& why) { return Formatted(kLine, line) + why; }

std::string_view WithoutByteOrderMark(std::string_view text)
{
    // Left in place, the mark would become part of the first header cell, which would then differ
    // from "sha256".
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

} // namespace

// The pointer leads into the samples vector, so it must not be used after a Put that adds or
// removes rows.
const SampleEntry* SampleRegister::Find(const std::string& sha256) const
{
    const auto found = std::find_if(samples.begin(), samples.end(),
        [&sha256](const RegisteredSample& row) { return row.sha256 == sha256; });
    return found == samples.end() ? nullptr : &found->entry;
}

void SampleRegister::Put(const std::string& sha256, const SampleEntry& entry)
{
    const auto found = std::find_if(samples.begin(), samples.end(),
        [&sha256](const RegisteredSample& row) { return row.sha256 == sha256; });
    if (entry.Empty()) {
        // Clearing details that were never stored is no error and changes nothing.
        if (found != samples.end())
            samples.erase(found);
    } else if (found != samples.end()) {
        // Overwriting in place keeps the row's position in the file.
        found->entry = entry;
    } else {
        samples.push_back({ sha256, entry });
    }
}

bool ParseSampleRegister(std::string_view text, SampleRegister& sampleRegister, std::string& error)
{
    std::vector<CsvRecord> records;
    int faultLine = 0;
    if (!ParseCsv(WithoutByteOrderMark(text), records, faultLine)) {
        error = LineError(faultLine, Text(kQuoteNotClosed));
        return false;
    }
    if (records.empty())
        return true; // an empty file: no rows yet
    std::vector<std::string> header = { "sha256" };
    header.insert(header.end(), kSampleColumns.begin(), kSampleColumns.end());
    // Names, order and number of columns must all match, since the cells below are assigned by
    // position.
    if (records.front().fields != header) {
        error = LineError(records.front().line, Text(kHeaderIsNot) + kSampleRegisterHeader);
        return false;
    }
    // Rows collect in a local register that is moved out only at the end, so a fault in a late row
    // leaves the caller's register untouched.
    SampleRegister read;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != header.size()) {
            // The record's own line is reported, not r, because skipped blank lines and line ends
            // inside quotes make the two differ.
            error = LineError(record.line, Formatted(kRowWidth, record.fields.size(), header.size()));
            return false;
        }
        const std::string& sha256 = record.fields[0];
        if (!IsSha256Hex(sha256)) {
            error = LineError(record.line, Text(kValueBefore) + sha256 + Text(kNoDigest));
            return false;
        }
        if (read.Find(sha256) != nullptr) {
            error = LineError(record.line, Text(kSecondRow) + sha256);
            return false;
        }
        RegisteredSample row { sha256, {} };
        for (std::size_t c = 0; c < kSampleColumns.size(); ++c) {
            std::string reason;
            // Cell 0 is the digest, so detail c stands in cell c + 1: "weight_g", at index 3, is
            // read from cell 4.
            if (!SetSampleCell(row.entry, kSampleColumns[c], record.fields[c + 1], reason)) {
                error = LineError(record.line, reason);
                return false;
            }
        }
        read.samples.push_back(std::move(row));
    }
    sampleRegister = std::move(read);
    return true;
}

std::string SampleRegisterText(const SampleRegister& sampleRegister)
{
    std::string text = std::string(kSampleRegisterHeader) + "\n";
    for (const RegisteredSample& row : sampleRegister.samples) {
        std::vector<std::string> fields = { row.sha256 };
        const std::vector<std::string> cells = SampleCells(row.entry);
        fields.insert(fields.end(), cells.begin(), cells.end());
        text += CsvLine(fields);
    }
    return text;
}

RegisterState ReadSampleRegister(
    const std::string& workFolder, SampleRegister& sampleRegister, std::string& error)
{
    std::string bytes;
    // An empty folder takes the same value, 1, as a missing file, so both end as an empty
    // register, while -1 means that the file is there but cannot be used.
    const int read = workFolder.empty()
        ? 1
        : ReadWholeSettingsFile(workFolder + kSampleRegisterName, bytes, kSampleRegisterLimit);
    if (read == 1) {
        sampleRegister = SampleRegister();
        return RegisterState::Missing;
    }
    if (read == -1) {
        error = Text(kUnreadable);
        return RegisterState::Damaged;
    }
    return ParseSampleRegister(bytes, sampleRegister, error) ? RegisterState::Read : RegisterState::Damaged;
}

bool SaveSampleEntry(
    const std::string& workFolder, const std::string& sha256, const SampleEntry& entry, std::string& error)
{
    if (workFolder.empty()) {
        error = Text(kNoWorkFolder);
        return false;
    }
    ConversionLock lock;
    // The lock is taken before the read. If it were taken only for the write, two programs could
    // start from the same rows and the later one would drop the other's change.
    if (!lock.Acquire(workFolder + kLockName, std::chrono::steady_clock::now() + kLockWait)) {
        error = Text(kNotFree);
        return false;
    }
    SampleRegister sampleRegister;
    // Only Damaged stops the save, with error already set by the read; nothing has been written,
    // so the file stays as it was. Missing goes on with no rows, and the first save then creates
    // the register.
    if (ReadSampleRegister(workFolder, sampleRegister, error) == RegisterState::Damaged)
        return false;
    sampleRegister.Put(sha256, entry);
    const std::string text = SampleRegisterText(sampleRegister);
    if (!ReplaceFileContents(workFolder + kSampleRegisterName, text.data(), text.size())) {
        error = Text(kNotWritten);
        return false;
    }
    return true;
}
