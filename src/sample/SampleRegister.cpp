#include "sample/SampleRegister.h"

#include "ats/ConversionLock.h"
#include "sample/CsvRecords.h"
#include "sample/FileDigest.h"
#include "settings/FileReplace.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <chrono>

namespace {

// Beside the register: held while it is read, changed and written.
constexpr char kLockName[] = ".SampleRegister.lock";
constexpr std::chrono::seconds kLockWait { 10 };

std::string LineError(int line, const std::string& why)
{
    return "line " + std::to_string(line) + ": " + why;
}

std::string_view WithoutByteOrderMark(std::string_view text)
{
    return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

} // namespace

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
        if (found != samples.end())
            samples.erase(found);
    } else if (found != samples.end()) {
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
        error = LineError(faultLine, "a quoted cell is not closed where it should be");
        return false;
    }
    if (records.empty())
        return true; // an empty file: no rows yet
    std::vector<std::string> header = { "sha256" };
    header.insert(header.end(), kSampleColumns.begin(), kSampleColumns.end());
    if (records.front().fields != header) {
        error = LineError(records.front().line, std::string("the header is not ") + kSampleRegisterHeader);
        return false;
    }
    SampleRegister read;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != header.size()) {
            error = LineError(record.line,
                std::to_string(record.fields.size()) + " cells instead of " + std::to_string(header.size()));
            return false;
        }
        const std::string& sha256 = record.fields[0];
        if (!IsSha256Hex(sha256)) {
            error = LineError(record.line, "\"" + sha256 + "\" is no SHA-256 in lowercase hexadecimal");
            return false;
        }
        if (read.Find(sha256) != nullptr) {
            error = LineError(record.line, "a second row for " + sha256);
            return false;
        }
        RegisteredSample row { sha256, {} };
        for (std::size_t c = 0; c < kSampleColumns.size(); ++c) {
            std::string reason;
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
    const int read = workFolder.empty()
        ? 1
        : ReadWholeSettingsFile(workFolder + kSampleRegisterName, bytes, kSampleRegisterLimit);
    if (read == 1) {
        sampleRegister = SampleRegister();
        return RegisterState::Missing;
    }
    if (read == -1) {
        error = "no regular file, unreadable or too long";
        return RegisterState::Damaged;
    }
    return ParseSampleRegister(bytes, sampleRegister, error) ? RegisterState::Read : RegisterState::Damaged;
}

bool SaveSampleEntry(
    const std::string& workFolder, const std::string& sha256, const SampleEntry& entry, std::string& error)
{
    if (workFolder.empty()) {
        error = "there is no work folder";
        return false;
    }
    ConversionLock lock;
    if (!lock.Acquire(workFolder + kLockName, std::chrono::steady_clock::now() + kLockWait)) {
        error = "the register is not free to change";
        return false;
    }
    SampleRegister sampleRegister;
    if (ReadSampleRegister(workFolder, sampleRegister, error) == RegisterState::Damaged)
        return false;
    sampleRegister.Put(sha256, entry);
    const std::string text = SampleRegisterText(sampleRegister);
    if (!ReplaceFileContents(workFolder + kSampleRegisterName, text.data(), text.size())) {
        error = "the register cannot be written";
        return false;
    }
    return true;
}
