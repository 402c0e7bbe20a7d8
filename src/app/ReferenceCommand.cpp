/*
 * Carries out the three reference commands and turns their outcome into printed lines and an exit
 * status. RunReferenceCommand picks one handler by mode; adding and removing pass the change on to
 * the reference registry and print the line it returns, while listing prints the definition file
 * and then a summary per container. Refusals all go through Refuse, so a message on err and status
 * 1 come together. Texts held in CP932 are converted to UTF-8 before they are printed.
 */
#include "app/ReferenceCommand.h"

#include "app/BatchMessages.h"
#include "fit/ReferenceLibrary.h"
#include "fit/ReferenceRegistry.h"
#include "measurement/TextEncoding.h"
#include "settings/SettingsFile.h"
#include "translation/TextLookup.h"

#include <string_view>

namespace {

// Must equal the literal context in the QT_TRANSLATE_NOOP entries below, or the lookups miss their
// translations.
constexpr char kContext[] = "ReferenceCommand";

// What --references says of each container after the stored lines: %1 the
// GEOMETRY, %2 the nuclides its references resolve, %3 those they cannot
// separate.
constexpr char kResolved[]
    = QT_TRANSLATE_NOOP("ReferenceCommand", "# GEOMETRY「%1」：分離できる核種 %2、分離できない核種 %3");
// Takes the same %1 to %3 as kResolved, because List fills either text with one argument list.
constexpr char kWindowMethod[] = QT_TRANSLATE_NOOP(
    "ReferenceCommand", "# GEOMETRY「%1」：分離できる核種 %2、分離できない核種 %3。ウィンドウ法で解析します");
constexpr char kNoNuclides[] = QT_TRANSLATE_NOOP("ReferenceCommand", "なし");

int Refuse(std::FILE* err, const std::string& message)
{
    PrintBatchMessage(err, message);
    return 1;
}

// Joins the names with ", " in the order given; an empty list gives the translated word for none,
// so the placeholder is never left blank.
std::string Names(const std::vector<FitNuclide>& nuclides)
{
    if (nuclides.empty())
        return CP932ToUtf8(Translated(kContext, kNoNuclides));
    std::string names;
    for (FitNuclide nuclide : nuclides)
        names += (names.empty() ? "" : ", ") + std::string(FitNuclideName(nuclide));
    return names;
}

int Add(const ReferenceOptions& options, const std::string& workFolder, const MeasurementLoader& load,
    std::FILE* out, std::FILE* err)
{
    std::vector<ReferenceActivity> activities;
    std::string error;
    // Parsed before the file is loaded, so a malformed list is refused without reading the
    // measurement.
    if (!ParseReferenceActivities(options.activities, ',', activities, error))
        return Refuse(err, "--activity: " + error);
    const LoadResult loaded = load(options.file);
    if (!loaded.measurement)
        return Refuse(err, CP932ToUtf8(loaded.message));
    const ReferenceChange change
        = AddReference(workFolder, options.file, *loaded.measurement, activities, options.certified);
    if (!change.done)
        return Refuse(err, options.file + ": " + change.error);
    std::fprintf(out, "%s\n", change.line.c_str());
    // The reference is already stored here, so its line goes out first; a failed log entry still
    // ends in status 1.
    if (!change.logError.empty())
        return Refuse(err, BatchText(BatchMessage::StoredButNotLogged, { change.logError }));
    return 0;
}

int List(const std::string& workFolder, const MeasurementLoader& load, std::FILE* out, std::FILE* err)
{
    const std::string path = workFolder + kReferenceDefFileName;
    const ReferenceLibrary library = LoadReferenceLibrary(workFolder, load);
    std::string bytes;
    // Only -1 counts as damage; with any other result and no bytes, the loop below prints nothing.
    if (library.state == -1 || ReadWholeSettingsFile(path, bytes) == -1)
        return Refuse(err, BatchText(BatchMessage::IsDamaged, { path }));
    // The stored lines as they stand, then what they resolve per container.
    for (std::string_view text = bytes; !text.empty();) {
        // The last line may lack a line break: "a\r\n\nb" prints "a" and "b", dropping the
        // carriage return and the empty line.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    // A container's problems go to err without changing the status, which stays 0.
    for (const GeometryResponses& responses : library.geometries) {
        for (const std::string& problem : responses.problems)
            PrintBatchMessage(err, CP932ToUtf8(problem));
        const std::string line = MessageText(kContext, responses.solved ? kResolved : kWindowMethod,
            { responses.geometry, Names(responses.separability.resolved),
                Names(responses.separability.inseparable) });
        std::fprintf(out, "%s\n", line.c_str());
    }
    return 0;
}

int Remove(const ReferenceOptions& options, const std::string& workFolder, std::FILE* out, std::FILE* err)
{
    const ReferenceChange change = RemoveReference(workFolder, options.name);
    if (!change.done)
        return Refuse(err, change.error);
    std::fprintf(out, "%s\n", change.line.c_str());
    return 0;
}

} // namespace

int RunReferenceCommand(const ProgramOptions& options, const std::string& workFolder,
    const MeasurementLoader& load, std::FILE* out, std::FILE* err)
{
    // An empty folder would turn the definition file's path into one relative to the current
    // directory.
    if (workFolder.empty())
        return Refuse(err, BatchText(BatchMessage::NoWorkFolder));
    switch (options.mode) {
    case ProgramMode::AddReference:
        return Add(options.reference, workFolder, load, out, err);
    case ProgramMode::ListReferences:
        return List(workFolder, load, out, err);
    case ProgramMode::RemoveReference:
        return Remove(options.reference, workFolder, out, err);
    default:
        return Refuse(err, BatchText(BatchMessage::NoReferenceCommand));
    }
}
