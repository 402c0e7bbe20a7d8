#include "app/ReferenceCommand.h"

#include "app/BatchMessages.h"
#include "fit/ReferenceLibrary.h"
#include "fit/ReferenceRegistry.h"
#include "measurement/TextEncoding.h"
#include "settings/SettingsFile.h"

#include <string_view>

namespace {

int Refuse(std::FILE* err, const std::string& message)
{
    PrintBatchMessage(err, message);
    return 1;
}

std::string Names(const std::vector<FitNuclide>& nuclides)
{
    if (nuclides.empty())
        return "none";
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
    if (!change.logError.empty())
        return Refuse(err, BatchText(BatchMessage::StoredButNotLogged, { change.logError }));
    return 0;
}

int List(const std::string& workFolder, const MeasurementLoader& load, std::FILE* out, std::FILE* err)
{
    const std::string path = workFolder + kReferenceDefFileName;
    const ReferenceLibrary library = LoadReferenceLibrary(workFolder, load);
    std::string bytes;
    if (library.state == -1 || ReadWholeSettingsFile(path, bytes) == -1)
        return Refuse(err, BatchText(BatchMessage::IsDamaged, { path }));
    // The stored lines as they stand, then what they resolve per container.
    for (std::string_view text = bytes; !text.empty();) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            std::fprintf(out, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    for (const GeometryResponses& responses : library.geometries) {
        for (const std::string& problem : responses.problems)
            PrintBatchMessage(err, CP932ToUtf8(problem));
        std::fprintf(out, "# GEOMETRY \"%s\": resolved %s; cannot be separated: %s%s\n",
            responses.geometry.c_str(), Names(responses.separability.resolved).c_str(),
            Names(responses.separability.inseparable).c_str(),
            responses.solved ? "" : "; the window method is used");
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
