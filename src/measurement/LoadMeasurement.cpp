/*
 * Turns a path into a measurement or into a message that says why there is none. LoadMeasurement
 * gets the bytes through ReadMeasurementFile and ReadRegularFile, and ReadMeasurement hands them
 * to the reader of the first format in kReaders that recognises them. ReadRegularFile reports a
 * status and an error number rather than words; FileReadMessage does the wording, also for
 * statuses about a reading process that are not set here. Messages are joined from separately
 * translated CP932 pieces, so the order of joining fixes the order of words in every language.
 */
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
#include "translation/TextLookup.h"

#include <cerrno>
#include <cstdio>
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
    // fileName may be empty, as when ReadFailureMessage wants a verdict from the content alone.
    bool (*recognises)(std::string_view bytes, std::string_view fileName);
    // Gives either a measurement or a reason, with a line above 0 when the failure belongs to one.
    ReadResult (*read)(std::string_view bytes);
};

// The names are translated: in English they read "an IAEA SPE file".
const FormatReader kReaders[] = {
    { MeasurementFormat::Ats, QT_TRANSLATE_NOOP("LoadMeasurement", "atsファイル"), IsAts, ReadAts },
    { MeasurementFormat::Spe, QT_TRANSLATE_NOOP("LoadMeasurement", "IAEA SPE"), IsSpe, ReadSpe },
    { MeasurementFormat::Csv, QT_TRANSLATE_NOOP("LoadMeasurement", "CSV"), IsCsv, ReadCsv },
    { MeasurementFormat::N42_2006, QT_TRANSLATE_NOOP("LoadMeasurement", "N42.42-2006"), IsN42Edition2006,
        ReadN42 },
    { MeasurementFormat::N42_2011, QT_TRANSLATE_NOOP("LoadMeasurement", "N42.42-2011"), IsN42Edition2011,
        ReadN42 },
    { MeasurementFormat::RadiacodeXml, QT_TRANSLATE_NOOP("LoadMeasurement", "RadiaCode XML"), IsRadiacodeXml,
        ReadRadiacodeXml },
    { MeasurementFormat::Cnf, QT_TRANSLATE_NOOP("LoadMeasurement", "CNF"), IsCnf, ReadCnf },
    // Known by its extension alone, so asked after every kind its content tells.
    { MeasurementFormat::Tka, QT_TRANSLATE_NOOP("LoadMeasurement", "TKA"), IsTka, ReadTka },
};

// The pieces of the messages, each after the file's name (and the format's
// name, or the line's number, where they say so).
constexpr char kNameBefore[] = QT_TRANSLATE_NOOP("LoadMeasurement", "「");
constexpr char kNameAfter[] = QT_TRANSLATE_NOOP("LoadMeasurement", "」");
constexpr char kIs[] = QT_TRANSLATE_NOOP("LoadMeasurement", "は");
constexpr char kUnrecognised[] = QT_TRANSLATE_NOOP("LoadMeasurement",
    "は読める形式の測定ファイルではありません。読めるのはats、IAEA SPE、N42.42、RadiaCode "
    "XML、CNF、TKAとCSVのファイルです。");
constexpr char kAtsNameOtherContent[]
    = QT_TRANSLATE_NOOP("LoadMeasurement", "は名前はatsファイルですが、中身は");
constexpr char kAfterOtherFormat[] = QT_TRANSLATE_NOOP("LoadMeasurement", "の形式です。");
constexpr char kReadAs[] = QT_TRANSLATE_NOOP("LoadMeasurement", "を");
constexpr char kUtf16[] = QT_TRANSLATE_NOOP("LoadMeasurement", "（UTF-16）");
constexpr char kNotReadAs[] = QT_TRANSLATE_NOOP("LoadMeasurement", "として読めませんでした。");
constexpr char kAtLine[] = QT_TRANSLATE_NOOP("LoadMeasurement", "%d行目：");
constexpr char kNoCalibration[] = QT_TRANSLATE_NOOP("LoadMeasurement",
    "にはエネルギー校正がないため、エネルギー軸に表示することも解析することもできません。");
// With the system's reason for %s.
constexpr char kCannotOpen[] = QT_TRANSLATE_NOOP("LoadMeasurement", "を開けませんでした（%s）。");
constexpr char kCannotExamine[] = QT_TRANSLATE_NOOP("LoadMeasurement", "を調べられませんでした（%s）。");
constexpr char kFolder[]
    = QT_TRANSLATE_NOOP("LoadMeasurement", "はフォルダです。フォルダの中の測定ファイルを選んでください。");
constexpr char kNotRegular[]
    = QT_TRANSLATE_NOOP("LoadMeasurement", "は通常のファイルではないため読めません。");
constexpr char kTooLarge[]
    = QT_TRANSLATE_NOOP("LoadMeasurement", "は測定ファイルとしては大きすぎます（64 MiBまで）。");
constexpr char kCannotRead[] = QT_TRANSLATE_NOOP("LoadMeasurement", "を読めませんでした（%s）。");
constexpr char kTimedOut[] = QT_TRANSLATE_NOOP("LoadMeasurement", "の読み込みが%d秒で時間切れになりました。");
constexpr char kReaderEnded[] = QT_TRANSLATE_NOOP("LoadMeasurement", "を読むプロセスが途中で終了しました。");
constexpr char kReaderNotStarted[]
    = QT_TRANSLATE_NOOP("LoadMeasurement", "を読むプロセスを起動できませんでした（%s）。");

std::string Text(const char* cp932) { return Translated("LoadMeasurement", cp932); }

// A piece with a number or the system's reason (both short) put in.
template <typename Value> std::string Formatted(const char* cp932, Value value)
{
    // The translated piece itself is the format string, so each translation must keep the one
    // conversion that fits value: %d for a number, %s for a reason. Longer results are cut to the
    // buffer.
    char text[1024];
    std::snprintf(text, sizeof text, Text(cp932).c_str(), value);
    return text;
}

// A piece with the system's reason for a failed call (in the locale's
// encoding) put in, in the program's text encoding.
std::string WithSystemReason(const char* cp932, int error)
{
    // The converted text is a temporary that lives until the end of this full expression, long
    // enough for Formatted to copy from its pointer.
    return Formatted(cp932, LocaleTextToCP932(std::strerror(error)).c_str());
}

// A result with the message alone: no measurement, and recognised left unset.
LoadResult Refused(std::string message)
{
    LoadResult result;
    result.message = std::move(message);
    return result;
}

// Owns one file descriptor and closes it on every way out of the scope. It cannot be copied, as
// two owners would close the same number twice; a negative value, from a failed open, is left
// alone.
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

// The reference stays valid because the table is static. A format without a row would get the
// first one, but whatever RecogniseFormat returns comes from the table and is found.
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
        return MessageFileName(path) + Text(kIs) + problem;
    return MessageFileName(path) + Text(kUnrecognised);
}

} // namespace

// Takes the path as UTF-8 and quotes it as given; folders in it are not stripped.
std::string MessageFileName(const std::string& path)
{
    return Text(kNameBefore) + Utf8ToCP932(path) + Text(kNameAfter);
}

std::optional<MeasurementFormat> RecogniseFormat(std::string_view bytes, std::string_view fileName)
{
    // The first match wins, so a recogniser that accepts too much hides every row after it in
    // kReaders.
    for (const FormatReader& reader : kReaders)
        if (reader.recognises(bytes, fileName))
            return reader.format;
    return std::nullopt;
}

std::string ReadFailureMessage(
    const std::string& path, MeasurementFormat format, const ReadResult& read, std::string_view bytes)
{
    // Asked first because a format can be recognised by the file's name: an empty file named like
    // a measurement should be called empty, not badly formed.
    const std::string problem = ContentProblem(bytes);
    if (!problem.empty())
        return MessageFileName(path) + Text(kIs) + problem;
    // Taken for an .ats file by its name alone: what its content is instead.
    if (format == MeasurementFormat::Ats) {
        // Without a name only the content can decide. An .ats name over SPE content is reported as
        // IAEA SPE; if nothing matches, or the content is .ats after all, the general message
        // below is used.
        const std::optional<MeasurementFormat> content = RecogniseFormat(bytes, {});
        if (content && *content != MeasurementFormat::Ats)
            return MessageFileName(path) + Text(kAtsNameOtherContent) + Text(ReaderOf(*content).name)
                + Text(kAfterOtherFormat);
    }
    std::string message = MessageFileName(path) + Text(kReadAs) + Text(ReaderOf(format).name)
        + (HasUtf16Mark(bytes) ? Text(kUtf16) : "") + Text(kNotReadAs);
    if (read.line > 0)
        message += Formatted(kAtLine, read.line);
    return message + read.reason;
}

// Only the wording: whether a calibration is missing is for the caller to find out.
std::string NoCalibrationMessage(const std::string& path)
{
    return MessageFileName(path) + Text(kNoCalibration);
}

// Works on bytes already in memory; path serves for recognition by name and for messages and is
// not opened.
LoadResult ReadMeasurement(const std::string& path, std::string_view bytes)
{
    const std::optional<MeasurementFormat> format = RecogniseFormat(bytes, path);
    if (!format)
        return Refused(UnrecognisedMessage(path, bytes));
    ReadResult read = ReaderOf(*format).read(bytes);
    LoadResult result;
    // Set before the outcome is known, so that a caller can tell a recognised file that failed to
    // read from one of no known format.
    result.recognised = format;
    if (read.measurement)
        result.measurement = std::move(read.measurement);
    else
        result.message = ReadFailureMessage(path, *format, read, bytes);
    return result;
}

// Passes the file to sink in order, in pieces of at most 64 KiB that are valid only during the
// call, as the buffer is reused. A failure can come after some pieces were delivered, so the
// sink's content counts only when the status is Read. An empty file succeeds without a single call
// of Take.
FileReadOutcome ReadRegularFile(const char* path, ByteSink& sink)
{
    FileReadOutcome outcome;
    // Fills in the shared outcome and returns a copy, so the device and inode noted earlier go
    // along with later failures. errno is passed as an argument and thus saved before Descriptor's
    // destructor calls close, which may change it.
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
    // Examined through the open descriptor, not the path, so that the file checked is the file
    // read even if the path is given to another one meanwhile.
    struct stat status;
    if (fstat(file.get(), &status) != 0)
        return failed(FileReadStatus::CannotExamine, errno);
    // From here on device and inode are valid, also when the file is then refused as a folder, as
    // not regular or as too large.
    outcome.examined = true;
    outcome.device = status.st_dev;
    outcome.inode = status.st_ino;
    if (S_ISDIR(status.st_mode))
        return failed(FileReadStatus::Folder);
    if (!S_ISREG(status.st_mode))
        return failed(FileReadStatus::NotRegular);
    // Refuses a file already over the limit before reading any of it; one of exactly the limit
    // passes.
    if (status.st_size > static_cast<off_t>(kMaxMeasurementFileBytes))
        return failed(FileReadStatus::TooLarge);
    char buffer[65536];
    std::size_t total = 0;
    for (;;) {
        const ssize_t got = read(file.get(), buffer, sizeof buffer);
        // A signal interrupted the call before it delivered any data, so repeating it loses
        // nothing.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(FileReadStatus::CannotRead, errno);
        // End of file: the outcome still has its initial status, which must therefore be Read.
        if (got == 0)
            return outcome;
        // Counted and checked before the piece is handed on, so the sink never receives more than
        // kMaxMeasurementFileBytes in all.
        total += static_cast<std::size_t>(got);
        // A file that grows while it is read stops at the limit.
        if (total > kMaxMeasurementFileBytes)
            return failed(FileReadStatus::TooLarge);
        sink.Take(buffer, static_cast<std::size_t>(got));
    }
}

std::string FileReadMessage(const std::string& path, const FileReadOutcome& outcome)
{
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // new status that has no message. Read gives an empty string.
    switch (outcome.status) {
    case FileReadStatus::Read:
        break;
    case FileReadStatus::CannotOpen:
        return MessageFileName(path) + WithSystemReason(kCannotOpen, outcome.error);
    case FileReadStatus::CannotExamine:
        return MessageFileName(path) + WithSystemReason(kCannotExamine, outcome.error);
    case FileReadStatus::Folder:
        return MessageFileName(path) + Text(kFolder);
    case FileReadStatus::NotRegular:
        return MessageFileName(path) + Text(kNotRegular);
    case FileReadStatus::TooLarge:
        return MessageFileName(path) + Text(kTooLarge);
    case FileReadStatus::CannotRead:
        return MessageFileName(path) + WithSystemReason(kCannotRead, outcome.error);
    case FileReadStatus::TimedOut:
        // The number put in is the time limit in seconds; outcome.error plays no part here.
        return MessageFileName(path) + Formatted(kTimedOut, kReadTimeLimitSeconds);
    case FileReadStatus::ReaderEnded:
        return MessageFileName(path) + Text(kReaderEnded);
    case FileReadStatus::ReaderNotStarted:
        return MessageFileName(path) + WithSystemReason(kReaderNotStarted, outcome.error);
    }
    return {};
}

// Writes message only on failure, when it returns no value; on success message keeps what it held.
std::optional<std::string> ReadMeasurementFile(const std::string& path, std::string& message)
{
    // Gathers the pieces into one string, whose size the limit in ReadRegularFile bounds.
    struct Collected : ByteSink {
        std::string bytes;
        void Take(const char* piece, std::size_t size) override { bytes.append(piece, size); }
    } collected;
    const FileReadOutcome outcome = ReadRegularFile(path.c_str(), collected);
    if (outcome.status != FileReadStatus::Read) {
        message = FileReadMessage(path, outcome);
        return std::nullopt;
    }
    // The move has to be written out: a member of a local object is not moved from implicitly on
    // return, and the whole file would be copied.
    return std::move(collected.bytes);
}

LoadResult LoadMeasurement(const std::string& path)
{
    LoadResult result;
    const std::optional<std::string> bytes = ReadMeasurementFile(path, result.message);
    // Tests whether there is a value, not whether the string is empty: an empty file goes on to
    // ReadMeasurement, and only a failed read returns result with the message filled in above.
    return bytes ? ReadMeasurement(path, *bytes) : result;
}
