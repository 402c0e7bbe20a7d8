#include "app/AnalyseInputs.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "ats/NaturalOrder.h"
#include "settings/Utf8Bytes.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char* kExtensions[] = { ".ats", ".spe", ".n42", ".xml", ".cnf", ".tka" };

struct Entry {
    std::string name;
    bool folder;
};

// Adds folder's measurement files to files; false with problem when the
// folder (or a sub-folder) cannot be read.
bool AddFolder(
    const std::string& folder, bool recursive, std::vector<std::string>& files, std::string& problem)
{
    std::error_code error;
    std::vector<Entry> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.')
            continue;
        std::error_code kindError;
        const bool isFolder = it->is_directory(kindError) && !it->is_symlink(kindError);
        if (isFolder ? recursive : IsMeasurementFileName(name) && it->is_regular_file(kindError))
            entries.push_back({ name, isFolder });
    }
    if (error) {
        problem = EscapeInvalidUtf8(folder) + ": " + LocaleTextToUtf8(error.message());
        return false;
    }
    std::sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return NaturalLess(a.name, b.name); });
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (const Entry& entry : entries) {
        if (!entry.folder)
            files.push_back(prefix + entry.name);
        else if (!AddFolder(prefix + entry.name, recursive, files, problem))
            return false;
    }
    return true;
}

} // namespace

bool IsMeasurementFileName(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string extension = name.substr(dot);
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
        [&extension](const char* known) { return extension == known; });
}

AnalyseInputs ExpandAnalyseInputs(const std::vector<std::string>& arguments, bool recursive)
{
    AnalyseInputs inputs;
    for (const std::string& argument : arguments) {
        std::error_code error;
        if (argument == "-" || !fs::is_directory(argument, error)) {
            inputs.files.push_back(argument);
            continue;
        }
        const std::size_t before = inputs.files.size();
        std::string problem;
        if (!AddFolder(argument, recursive, inputs.files, problem))
            inputs.problems.push_back(problem);
        else if (inputs.files.size() == before)
            inputs.problems.push_back(
                EscapeInvalidUtf8(argument) + ": " + BatchText(BatchMessage::NoMeasurementFiles));
    }
    return inputs;
}
