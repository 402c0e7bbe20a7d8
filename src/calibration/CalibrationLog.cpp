/*
 * Writes calibration records to a CSV log and reads them back. Cells and RecordFromCells are the
 * two directions of one mapping and have to agree on the order of the columns. Appending takes a
 * lock, checks the opened file, adds the header if the file is empty, writes the rows and cuts the
 * file back if that fails. Reading checks the header and every row, and hands out records only
 * when the whole log is good. Error texts are put together in UTF-8.
 */
#include "calibration/CalibrationLog.h"

#include "app/LocaleText.h"
#include "ats/ConversionLock.h"
#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "sample/CsvRecords.h"
#include "sample/FileDigest.h"
#include "sample/SampleEntry.h"
#include "settings/SettingsFile.h"
#include "spectrum/NumberText.h"
#include "translation/TextLookup.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kLockName[] = ".CalibrationLog.lock";

constexpr std::chrono::seconds kLockWait { 10 };
// Has to match the number of names in kCalibrationLogHeader, the list that Cells returns and the
// indices used in RecordFromCells.
constexpr std::size_t kColumns = 15;
constexpr char kEfficiencyKind[] = "efficiency";
constexpr char kReferenceKind[] = "reference";

// Why the log cannot be read or added to; the pieces around a value,
// before the header, or before the system's reason.
constexpr char kLine[] = QT_TRANSLATE_NOOP("CalibrationLog", "%d行目：");
constexpr char kQuoteNotClosed[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "引用符で囲んだセルが正しく閉じていません");
constexpr char kHeaderIsNot[] = QT_TRANSLATE_NOOP("CalibrationLog", "見出しの行が次のとおりではありません：");
constexpr char kRowWidth[] = QT_TRANSLATE_NOOP("CalibrationLog", "セルが%zu個あります（%zu個のはずです）");
constexpr char kKindBefore[] = QT_TRANSLATE_NOOP("CalibrationLog", "kind の「");
constexpr char kUnknownKind[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "」は efficiency でも reference でもありません");
constexpr char kCellBefore[] = QT_TRANSLATE_NOOP("CalibrationLog", " の「");
constexpr char kNoNumber[] = QT_TRANSLATE_NOOP("CalibrationLog", "」は数値ではありません");
constexpr char kNotEmpty[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "」は参照測定の行では空でなければなりません");
constexpr char kNoDate[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "」は YYYY-MM-DD HH:MM の形の日時ではありません");
constexpr char kValueBefore[] = QT_TRANSLATE_NOOP("CalibrationLog", "「");
constexpr char kNoDigest[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "」は小文字の16進数で書いたSHA-256ではありません");
constexpr char kUnreadable[]
    = QT_TRANSLATE_NOOP("CalibrationLog", "通常のファイルではないか、読めないか、長すぎます");
constexpr char kNoWorkFolder[] = QT_TRANSLATE_NOOP("CalibrationLog", "作業フォルダがないため記録できません");
constexpr char kNotFree[] = QT_TRANSLATE_NOOP("CalibrationLog", "開けないか、ほかで使用中です：");
constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("CalibrationLog", "開けません：");
constexpr char kNotRegular[] = QT_TRANSLATE_NOOP("CalibrationLog", "通常のファイルではありません");
constexpr char kNotWritten[] = QT_TRANSLATE_NOOP("CalibrationLog", "書き込めません：");
constexpr char kPartLeft[] = QT_TRANSLATE_NOOP("CalibrationLog", "（書きかけの行が末尾に残っています）");

// A text of this file in the user interface's language, in UTF-8.
std::string Text(const char* cp932) { return CP932ToUtf8(Translated("CalibrationLog", cp932)); }

// The values have to fit the conversions in cp932 and in its translations: an int for %d, a
// std::size_t for %zu. The result is cut at 255 bytes, so long cells and file names are joined on
// outside this function.
template <typename... Values> std::string Formatted(const char* cp932, Values... values)
{
    char text[256];
    std::snprintf(text, sizeof text, Text(cp932).c_str(), values...);
    return text;
}

std::string LineError(int line, const std::string& why) { return Formatted(kLine, line) + why; }

// The system's reason for the failed call just made, taken before anything
// else can change errno.
std::string SystemReason(const char* before)
{
    const int failure = errno;
    return Text(before) + LocaleTextToUtf8(std::strerror(failure));
}

// Gives the cells in the header's order. A reference leaves the line, window and efficiency cells
// empty, as RecordFromCells demands when it reads the row.
std::vector<std::string> Cells(const CalibrationRecord& record)
{
    const CalibratedEfficiency* made = record.efficiency ? &*record.efficiency : nullptr;
    // The arguments are evaluated before the lambda runs, so each call below tests made again to
    // avoid a null dereference. The 0 passed for a reference is dropped and the cell becomes empty
    // rather than "0".
    const auto ifMade = [made](double value) { return made ? ShortestNumber(value) : std::string(); };
    return { record.saved, record.login, made ? kEfficiencyKind : kReferenceKind, record.geometry,
        record.nuclide, made ? std::to_string(made->lineKeV) : std::string(),
        ifMade(made ? made->window.low : 0), ifMade(made ? made->window.high : 0),
        ifMade(made ? made->value : 0), ifMade(made ? made->relativeUncertainty : 0), record.referenceSha256,
        record.referenceFile, ShortestNumber(record.certificateBq),
        ShortestNumber(record.certificateRelativeUncertainty),
        record.certified ? SamplingDateText(*record.certified) : std::string() };
}

// Repeats write until all bytes are out, since one call may take only part of them. With 300
// bytes, of which the first call takes 200, the second starts at offset 200 with 100 left. An
// empty text succeeds without a call.
bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        // A signal arrived before anything was written, so the same bytes are tried again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// Fills record from one row, or stops at the first fault with the row's line number in error. On
// failure record may be partly filled, so the caller has to drop it.
bool RecordFromCells(const CsvRecord& row, CalibrationRecord& record, std::string& error)
{
    const std::vector<std::string>& cells = row.fields;
    // Checked before any cell is read, because the fixed indices below go up to 14.
    if (cells.size() != kColumns) {
        error = LineError(row.line, Formatted(kRowWidth, cells.size(), kColumns));
        return false;
    }
    record.saved = cells[0];
    record.login = cells[1];
    record.geometry = cells[3];
    record.nuclide = cells[4];
    record.referenceSha256 = cells[10];
    record.referenceFile = cells[11];
    const bool efficiency = cells[2] == kEfficiencyKind;
    if (!efficiency && cells[2] != kReferenceKind) {
        error = LineError(row.line, Text(kKindBefore) + cells[2] + Text(kUnknownKind));
        return false;
    }
    CalibratedEfficiency made;
    double lineKeV = 0;
    // Ties each numeric column to its cell and its destination by reference, so that one loop
    // checks and stores them all. The column names appear in error texts and are spelled as in the
    // header.
    const struct {
        const char* column;
        const std::string& cell;
        double& value;
        bool needed; // false: an empty cell
    } numbers[] = {
        { "line_kev", cells[5], lineKeV, efficiency },
        { "window_low_kev", cells[6], made.window.low, efficiency },
        { "window_high_kev", cells[7], made.window.high, efficiency },
        { "efficiency", cells[8], made.value, efficiency },
        { "efficiency_u", cells[9], made.relativeUncertainty, efficiency },
        { "certificate_bq", cells[12], record.certificateBq, true },
        { "certificate_u", cells[13], record.certificateRelativeUncertainty, true },
    };
    for (const auto& number : numbers) {
        // A needed cell has to parse as a number; any other has to be empty. In a reference row,
        // "605" under line_kev is an error although it is a number, while in an efficiency row the
        // empty cell is the error.
        if (number.needed ? !ParseNumber(number.cell, number.value) : !number.cell.empty()) {
            error = LineError(row.line,
                number.column + Text(kCellBefore) + number.cell
                    + Text(number.needed ? kNoNumber : kNotEmpty));
            return false;
        }
    }
    if (efficiency) {
        made.lineKeV = static_cast<int>(lineKeV);
        record.efficiency = made;
    }
    // An empty digest is accepted, since it stands for a file whose digest is not known.
    if (!record.referenceSha256.empty() && !IsSha256Hex(record.referenceSha256)) {
        error = LineError(row.line, Text(kValueBefore) + record.referenceSha256 + Text(kNoDigest));
        return false;
    }
    SamplingDate certified;
    if (!cells[14].empty() && !ParseSamplingDate(cells[14], certified)) {
        error = LineError(row.line, "certificate_date" + Text(kCellBefore) + cells[14] + Text(kNoDate));
        return false;
    }
    // An empty date cell leaves certified without a value, which differs from a default
    // SamplingDate.
    if (!cells[14].empty())
        record.certified = certified;
    return true;
}

} // namespace

bool AppendCalibrations(
    const std::string& workFolder, const std::vector<CalibrationRecord>& records, std::string& error)
{
    if (workFolder.empty()) {
        error = Text(kNoWorkFolder);
        return false;
    }
    const std::string path = workFolder + kCalibrationLogName;
    // A lock file of its own: the lock keeps its waiters' order in its file.
    ConversionLock lock;
    if (!lock.Acquire(workFolder + kLockName, std::chrono::steady_clock::now() + kLockWait)) {
        error = SystemReason(kNotFree);
        return false;
    }
    // O_APPEND puts each write at the file's current end. O_NONBLOCK keeps the open from hanging
    // on a FIFO that has no reader; whatever kind of file does open is checked next.
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = SystemReason(kCannotOpen);
        return false;
    }
    struct stat file;
    if (fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(descriptor);
        error = Text(kNotRegular);
        return false;
    }
    // The size is read under the lock, so two programs using it cannot both find a new log empty
    // and write the header twice. A file cut back to 0 bytes after a failed first write gets its
    // header on the next call.
    std::string bytes = file.st_size == 0 ? std::string(kCalibrationLogHeader) + "\n" : std::string();
    for (const CalibrationRecord& record : records)
        bytes += CsvLine(Cells(record));
    // fsync runs only after a complete write and brings out errors that write did not report, so
    // success means the system has accepted the rows for storage.
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    if (!written) {
        // The reason is taken before ftruncate, which could replace errno. The file is then cut to
        // its length before this call: if it held 900 bytes and 50 more got in, it returns to 900.
        error = SystemReason(kNotWritten);
        // Half a row would make the whole log unreadable.
        if (ftruncate(descriptor, file.st_size) != 0)
            error += Text(kPartLeft);
    }
    close(descriptor);
    return written;
}

// Rows are collected in a local list and moved to records at the end, so a fault in a later row
// leaves the caller's list as it was. A text without rows, not even a header, gives an empty list
// and true.
bool ParseCalibrationLog(std::string_view text, std::vector<CalibrationRecord>& records, std::string& error)
{
    std::vector<CsvRecord> rows;
    int faultLine = 0;
    if (!ParseCsv(text, rows, faultLine)) {
        error = LineError(faultLine, Text(kQuoteNotClosed));
        return false;
    }
    std::vector<CalibrationRecord> read;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r == 0) {
            // Compares the line rebuilt from the parsed cells, so the names and their order have
            // to match exactly.
            if (CsvLine(rows[0].fields) != std::string(kCalibrationLogHeader) + "\n") {
                error = LineError(rows[0].line, Text(kHeaderIsNot) + kCalibrationLogHeader);
                return false;
            }
            continue;
        }
        CalibrationRecord record;
        if (!RecordFromCells(rows[r], record, error))
            return false;
        read.push_back(std::move(record));
    }
    records = std::move(read);
    return true;
}

LogState ReadCalibrationLog(
    const std::string& workFolder, std::vector<CalibrationRecord>& records, std::string& error)
{
    std::string bytes;
    // An empty folder counts as a missing log; otherwise the bare file name would be looked up in
    // the current directory.
    const int read = workFolder.empty()
        ? 1
        : ReadWholeSettingsFile(workFolder + kCalibrationLogName, bytes, kCalibrationLogLimit);
    // Only a missing log clears records. When the log is damaged they keep their old contents, so
    // the caller has to look at the state first.
    if (read == 1) {
        records.clear();
        return LogState::Missing;
    }
    if (read == -1) {
        error = Text(kUnreadable);
        return LogState::Damaged;
    }
    return ParseCalibrationLog(bytes, records, error) ? LogState::Read : LogState::Damaged;
}

std::string LoginName()
{
    const uid_t user = geteuid();
    struct passwd entry;
    struct passwd* found = nullptr;
    // Holds the strings that entry points to, so the name is copied into the result before
    // returning. If the lookup fails, also because an entry does not fit here, the number is used.
    char buffer[4096];
    if (getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(user);
}

std::string LocalTimeText(std::time_t time)
{
    std::tm local {};
    // Writes into local, unlike localtime, whose shared result another thread could overwrite.
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
