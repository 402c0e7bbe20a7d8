#include "calibration/CalibrationLog.h"

#include "app/LocaleText.h"
#include "ats/ConversionLock.h"
#include "measurement/StrictNumber.h"
#include "sample/CsvRecords.h"
#include "sample/FileDigest.h"
#include "sample/SampleEntry.h"
#include "settings/SettingsFile.h"
#include "spectrum/NumberText.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kLockName[] = ".CalibrationLog.lock";

constexpr std::chrono::seconds kLockWait { 10 };
constexpr std::size_t kColumns = 15;
constexpr char kEfficiencyKind[] = "efficiency";
constexpr char kReferenceKind[] = "reference";

std::string LineError(int line, const std::string& why)
{
    return "line " + std::to_string(line) + ": " + why;
}

std::vector<std::string> Cells(const CalibrationRecord& record)
{
    const CalibratedEfficiency* made = record.efficiency ? &*record.efficiency : nullptr;
    const auto ifMade = [made](double value) { return made ? ShortestNumber(value) : std::string(); };
    return { record.saved, record.login, made ? kEfficiencyKind : kReferenceKind, record.geometry,
        record.nuclide, made ? std::to_string(made->lineKeV) : std::string(),
        ifMade(made ? made->window.low : 0), ifMade(made ? made->window.high : 0),
        ifMade(made ? made->value : 0), ifMade(made ? made->relativeUncertainty : 0), record.referenceSha256,
        record.referenceFile, ShortestNumber(record.certificateBq),
        ShortestNumber(record.certificateRelativeUncertainty),
        record.certified ? SamplingDateText(*record.certified) : std::string() };
}

bool WriteAll(int descriptor, const std::string& bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

bool RecordFromCells(const CsvRecord& row, CalibrationRecord& record, std::string& error)
{
    const std::vector<std::string>& cells = row.fields;
    if (cells.size() != kColumns) {
        error = LineError(
            row.line, std::to_string(cells.size()) + " cells instead of " + std::to_string(kColumns));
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
        error = LineError(row.line, "kind \"" + cells[2] + "\" is neither efficiency nor reference");
        return false;
    }
    CalibratedEfficiency made;
    double lineKeV = 0;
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
        if (number.needed ? !ParseNumber(number.cell, number.value) : !number.cell.empty()) {
            error = LineError(row.line,
                std::string(number.column) + " \"" + number.cell + "\" is "
                    + (number.needed ? "no number" : "not empty for a reference"));
            return false;
        }
    }
    if (efficiency) {
        made.lineKeV = static_cast<int>(lineKeV);
        record.efficiency = made;
    }
    if (!record.referenceSha256.empty() && !IsSha256Hex(record.referenceSha256)) {
        error = LineError(
            row.line, "\"" + record.referenceSha256 + "\" is no SHA-256 in lowercase hexadecimal");
        return false;
    }
    SamplingDate certified;
    if (!cells[14].empty() && !ParseSamplingDate(cells[14], certified)) {
        error = LineError(row.line, "certificate_date \"" + cells[14] + "\" is no date as YYYY-MM-DD HH:MM");
        return false;
    }
    if (!cells[14].empty())
        record.certified = certified;
    return true;
}

} // namespace

bool AppendCalibrations(
    const std::string& workFolder, const std::vector<CalibrationRecord>& records, std::string& error)
{
    if (workFolder.empty()) {
        error = "cannot be kept without a work folder";
        return false;
    }
    const std::string path = workFolder + kCalibrationLogName;
    // A lock file of its own: the lock keeps its waiters' order in its file.
    ConversionLock lock;
    if (!lock.Acquire(workFolder + kLockName, std::chrono::steady_clock::now() + kLockWait)) {
        error = "cannot be opened or is not free: " + LocaleTextToUtf8(std::strerror(errno));
        return false;
    }
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        error = "cannot be opened: " + LocaleTextToUtf8(std::strerror(errno));
        return false;
    }
    struct stat file;
    if (fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(descriptor);
        error = "is no regular file";
        return false;
    }
    std::string bytes = file.st_size == 0 ? std::string(kCalibrationLogHeader) + "\n" : std::string();
    for (const CalibrationRecord& record : records)
        bytes += CsvLine(Cells(record));
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    if (!written) {
        error = "cannot be written: " + LocaleTextToUtf8(std::strerror(errno));
        // Half a row would make the whole log unreadable.
        if (ftruncate(descriptor, file.st_size) != 0)
            error += " (and a part of the row is left at its end)";
    }
    close(descriptor);
    return written;
}

bool ParseCalibrationLog(std::string_view text, std::vector<CalibrationRecord>& records, std::string& error)
{
    std::vector<CsvRecord> rows;
    int faultLine = 0;
    if (!ParseCsv(text, rows, faultLine)) {
        error = LineError(faultLine, "a quoted cell is not closed where it should be");
        return false;
    }
    std::vector<CalibrationRecord> read;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r == 0) {
            if (CsvLine(rows[0].fields) != std::string(kCalibrationLogHeader) + "\n") {
                error = LineError(rows[0].line, std::string("the header is not ") + kCalibrationLogHeader);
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
    const int read = workFolder.empty()
        ? 1
        : ReadWholeSettingsFile(workFolder + kCalibrationLogName, bytes, kCalibrationLogLimit);
    if (read == 1) {
        records.clear();
        return LogState::Missing;
    }
    if (read == -1) {
        error = "no regular file, unreadable or too long";
        return LogState::Damaged;
    }
    return ParseCalibrationLog(bytes, records, error) ? LogState::Read : LogState::Damaged;
}

std::string LoginName()
{
    const uid_t user = geteuid();
    struct passwd entry;
    struct passwd* found = nullptr;
    char buffer[4096];
    if (getpwuid_r(user, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr)
        return found->pw_name;
    return std::to_string(user);
}

std::string LocalTimeText(std::time_t time)
{
    std::tm local {};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}
