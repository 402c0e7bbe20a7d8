#include "measurement/LoadMeasurement.h"

#include "app/LocaleText.h"
#include "measurement/FileContent.h"
#include "measurement/TextEncoding.h"
#include "readers/AtsReader.h"
#include "readers/CnfReader.h"
#include "readers/CsvReader.h"
#include "readers/N42Reader.h"
#include "readers/RadiacodeXmlReader.h"
#include "readers/ReadResult.h"
#include "readers/SpeReader.h"
#include "readers/TkaReader.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file kinds in the order their recognisers are asked; each recogniser
// looks at the bytes (and, only where content cannot decide, the name).
struct FormatReader {
    MeasurementFormat format;
    const char* name; // for messages (CP932)
    bool (*recognises)(std::string_view bytes, std::string_view fileName);
    ReadResult (*read)(std::string_view bytes);
};

const FormatReader kReaders[] = {
    { MeasurementFormat::Ats, "atsファイル", IsAts, ReadAts },
    { MeasurementFormat::Spe, "IAEA SPE", IsSpe, ReadSpe },
    { MeasurementFormat::Csv, "CSV", IsCsv, ReadCsv },
    { MeasurementFormat::N42_2006, "N42.42-2006", IsN42Edition2006, ReadN42 },
    { MeasurementFormat::N42_2011, "N42.42-2011", IsN42Edition2011, ReadN42 },
    { MeasurementFormat::RadiacodeXml, "RadiaCode XML", IsRadiacodeXml, ReadRadiacodeXml },
    { MeasurementFormat::Cnf, "CNF", IsCnf, ReadCnf },
    // Known by its extension alone, so asked after every kind its content tells.
    { MeasurementFormat::Tka, "TKA", IsTka, ReadTka },
};

// The system's reason for a failed call (in the locale's encoding), in the
// program's text encoding.
std::string SystemReason(int error) { return "（" + LocaleTextToCP932(std::strerror(error)) + "）"; }

LoadResult Refused(std::string message)
{
    LoadResult result;
    result.message = std::move(message);
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

const FormatReader& ReaderOf(MeasurementFormat format)
{
    for (const FormatReader& reader : kReaders)
        if (reader.format == format)
            return reader;
    return kReaders[0];
}

// A file no reader recognised.
std::string UnrecognisedMessage(const std::string& path, std::string_view bytes)
{
    const std::string problem = ContentProblem(bytes);
    if (!problem.empty())
        return MessageFileName(path) + "は" + problem;
    return MessageFileName(path)
        + "は読める形式の測定ファイルではありません。読めるのはats、IAEA SPE、N42.42、RadiaCode "
          "XML、CNF、TKAとCSVのファイルです。";
}

} // namespace

std::string MessageFileName(const std::string& path) { return "「" + Utf8ToCP932(path) + "」"; }

std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName)
{
    for (const FormatReader& reader : kReaders)
        if (reader.recognises(bytes, fileName))
            return reader.format;
    return std::nullopt;
}

std::string ReadFailureMessage(
    const std::string& path, MeasurementFormat format, const ReadResult& read, std::string_view bytes)
{
    const std::string problem = ContentProblem(bytes);
    if (!problem.empty())
        return MessageFileName(path) + "は" + problem;
    // Taken for an .ats file by its name alone: what its content is instead.
    if (format == MeasurementFormat::Ats) {
        const std::optional<MeasurementFormat> content = RecogniseFormat(bytes, {});
        if (content && *content != MeasurementFormat::Ats)
            return MessageFileName(path) + "は名前はatsファイルですが、中身は" + ReaderOf(*content).name
                + "の形式です。";
    }
    std::string message = MessageFileName(path) + "を" + ReaderOf(format).name
        + (HasUtf16Mark(bytes) ? "（UTF-16）" : "") + "として読めませんでした。";
    if (read.line > 0)
        message += std::to_string(read.line) + "行目：";
    return message + read.reason;
}

std::string NoCalibrationMessage(const std::string& path)
{
    return MessageFileName(path)
        + "にはエネルギー校正がないため、エネルギー軸に表示することも解析することもできません。";
}

LoadResult ReadMeasurement(const std::string& path, std::string_view bytes)
{
    const std::optional<MeasurementFormat> format = RecogniseFormat(bytes, path);
    if (!format)
        return Refused(UnrecognisedMessage(path, bytes));
    ReadResult read = ReaderOf(*format).read(bytes);
    LoadResult result;
    result.recognised = format;
    if (read.measurement)
        result.measurement = std::move(read.measurement);
    else
        result.message = ReadFailureMessage(path, *format, read, bytes);
    return result;
}

FileReadOutcome ReadRegularFile(const char* path, ByteSink& sink)
{
    FileReadOutcome outcome;
    const auto failed = [&outcome](FileReadStatus status, int error = 0) {
        outcome.status = status;
        outcome.error = error;
        return outcome;
    };
    // Opening without waiting: a FIFO opened for reading would otherwise
    // wait for a writer. Only a regular file is read.
    const Descriptor file(open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0)
        return failed(FileReadStatus::CannotOpen, errno);
    struct stat status;
    if (fstat(file.get(), &status) != 0)
        return failed(FileReadStatus::CannotExamine, errno);
    outcome.examined = true;
    outcome.device = status.st_dev;
    outcome.inode = status.st_ino;
    if (S_ISDIR(status.st_mode))
        return failed(FileReadStatus::Folder);
    if (!S_ISREG(status.st_mode))
        return failed(FileReadStatus::NotRegular);
    if (status.st_size > static_cast<off_t>(kMaxMeasurementFileBytes))
        return failed(FileReadStatus::TooLarge);
    char buffer[65536];
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = read(file.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(FileReadStatus::CannotRead, errno);
        if (got == 0)
            return outcome;
        total += static_cast<std::size_t>(got);
        // A file that grows while it is read stops at the limit.
        if (total > kMaxMeasurementFileBytes)
            return failed(FileReadStatus::TooLarge);
        sink.Take(buffer, static_cast<std::size_t>(got));
    }
}

std::string FileReadMessage(const std::string& path, const FileReadOutcome& outcome)
{
    switch (outcome.status) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::CannotOpen:
        return MessageFileName(path) + "を開けませんでした" + SystemReason(outcome.error) + "。";
    case FileReadStatus::CannotExamine:
        return MessageFileName(path) + "を調べられませんでした" + SystemReason(outcome.error) + "。";
    case FileReadStatus::Folder:
        return MessageFileName(path) + "はフォルダです。フォルダの中の測定ファイルを選んでください。";
    case FileReadStatus::NotRegular:
        return MessageFileName(path) + "は通常のファイルではないため読めません。";
    case FileReadStatus::TooLarge:
        return MessageFileName(path) + "は測定ファイルとしては大きすぎます（64 MiBまで）。";
    case FileReadStatus::CannotRead:
        return MessageFileName(path) + "を読めませんでした" + SystemReason(outcome.error) + "。";
    case FileReadStatus::TimedOut:
        return MessageFileName(path) + "の読み込みが" + std::to_string(kReadTimeLimitSeconds)
            + "秒で時間切れになりました。";
    case FileReadStatus::ReaderEnded:
        return MessageFileName(path) + "を読むプロセスが途中で終了しました。";
    case FileReadStatus::ReaderNotStarted:
        return MessageFileName(path) + "を読むプロセスを起動できませんでした" + SystemReason(outcome.error)
            + "。";
    }
    return {};
}

std::optional<std::string> ReadMeasurementFile(const std::string& path, std::string& message)
{
    struct Collected : ByteSink {
        std::string bytes;
        void Take(const char* piece, std::size_t size) override { bytes.append(piece, size); }
    } collected;
    const FileReadOutcome outcome = ReadRegularFile(path.c_str(), collected);
    if (outcome.status != FileReadStatus::Read) {
        message = FileReadMessage(path, outcome);
        return std::nullopt;
    }
    return std::move(collected.bytes);
}

LoadResult LoadMeasurement(const std::string& path)
{
    LoadResult result;
    const std::optional<std::string> bytes = ReadMeasurementFile(path, result.message);
    return bytes ? ReadMeasurement(path, *bytes) : result;
}
