/*
 * Turns the arguments of a batch into one flat list of files plus the problems met on the way.
 * Each argument is expanded by its own job into its own slot: a folder is listed through the read
 * workers, filtered, sorted and, if asked, descended into, while an argument that is no folder
 * passes through as a file. The slots are joined afterwards in argument order, so which job ends
 * first does not show in the result.
 */
#include "app/AnalyseInputs.h"

#include "app/BatchMessages.h"
#include "app/LocaleText.h"
#include "app/ParallelJobs.h"
#include "ats/NaturalOrder.h"
#include "settings/Utf8Bytes.h"
#include "workers/ReadWorkerPool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr const char* kExtensions[] = { ".ats", ".spe", ".n42", ".xml", ".cnf", ".tka" };

// What one argument stands for.
struct Expanded {
    std::vector<std::string> files;
    std::vector<std::string> problems;
    bool timedOut = false;
};

// A timeout and a lost worker get texts of the program's own; the last cases take the system's
// words for listing.error. AddFolder calls this only when the status is not Listed.
std::string ListingProblem(const std::string& folder, const FolderListing& listing)
{
    const std::string named = EscapeInvalidUtf8(folder) + ": ";
    switch (listing.status) {
    case ListingStatus::TimedOut:
        return named
            + BatchText(BatchMessage::FolderNotListedInTime, { std::to_string(kReadTimeLimitSeconds) });
    case ListingStatus::ReaderEnded:
        return named + BatchText(BatchMessage::FolderListerEnded);
    case ListingStatus::NotAFolder:
        return named + LocaleTextToUtf8(std::strerror(ENOTDIR));
    case ListingStatus::Listed:
    case ListingStatus::CannotList:
    case ListingStatus::ReaderNotStarted:
        break;
    }
    return named + LocaleTextToUtf8(std::strerror(listing.error));
}

// Adds the measurement files of folder, as listing lists it, to expanded;
// a folder (or sub-folder) that could not be listed is a problem, and the
// files beside it are still taken.
void AddFolder(ReadWorkerPool& readers, const std::string& folder, const FolderListing& listing,
    bool recursive, Expanded& expanded)
{
    if (listing.status != ListingStatus::Listed) {
        expanded.problems.push_back(ListingProblem(folder, listing));
        return;
    }
    // Pointers spare copies in the sort. The listing outlives them, in the recursive call too,
    // where the temporary lasts until that call returns.
    std::vector<const FolderEntry*> entries;
    for (const FolderEntry& entry : listing.entries) {
        // Dropping dot names also drops "." and "..", through which the recursion would never end.
        if (entry.name.empty() || entry.name[0] == '.')
            continue;
        if (entry.folder ? recursive : entry.regular && IsMeasurementFileName(entry.name))
            entries.push_back(&entry);
    }
    std::sort(entries.begin(), entries.end(),
        [](const FolderEntry* a, const FolderEntry* b) { return NaturalLess(a->name, b->name); });
    const std::string prefix = folder.back() == '/' ? folder : folder + "/";
    for (const FolderEntry* entry : entries) {
        const std::string path = prefix + entry->name;
        if (entry->folder)
            AddFolder(readers, path, readers.List(path), recursive, expanded);
        else
            expanded.files.push_back(path);
    }
}

Expanded ExpandArgument(ReadWorkerPool& readers, const std::string& argument, bool recursive)
{
    Expanded expanded;
    const FolderListing listing = argument == "-" ? FolderListing() : readers.List(argument);
    switch (listing.status) {
    case ListingStatus::TimedOut:
        // The argument is also added to files below, so this slot holds exactly one file for the
        // index kept in timedOut.
        expanded.timedOut = true;
        [[fallthrough]];
    case ListingStatus::NotAFolder:
    case ListingStatus::ReaderEnded:
    case ListingStatus::ReaderNotStarted:
        // Reading it tells what is wrong, if anything.
        expanded.files.push_back(argument);
        return expanded;
    case ListingStatus::Listed:
    case ListingStatus::CannotList:
        break;
    }
    AddFolder(readers, argument, listing, recursive, expanded);
    // A folder that could not be listed already has its reason in problems, so an empty result is
    // explained only once.
    if (expanded.files.empty() && expanded.problems.empty())
        expanded.problems.push_back(
            EscapeInvalidUtf8(argument) + ": " + BatchText(BatchMessage::NoMeasurementFiles));
    return expanded;
}

} // namespace

bool IsMeasurementFileName(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    std::string extension = name.substr(dot);
    // Only ASCII letters are folded, so the locale has no say: "A.SPE" gives ".spe".
    std::transform(extension.begin(), extension.end(), extension.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::any_of(std::begin(kExtensions), std::end(kExtensions),
        [&extension](const char* known) { return extension == known; });
}

AnalyseInputs ExpandAnalyseInputs(
    const std::vector<std::string>& arguments, bool recursive, ReadWorkerPool& readers)
{
    // Sized beforehand, so each job writes its own element and needs no lock.
    std::vector<Expanded> expanded(arguments.size());
    RunParallelJobs(
        static_cast<int>(arguments.size()), readers.Size(),
        [&](int i) { expanded[i] = ExpandArgument(readers, arguments[i], recursive); }, [](int) {});
    AnalyseInputs inputs;
    for (Expanded& argument : expanded) {
        // Taken before the insert, the size is the index of the argument's file: after a folder of
        // 3 files it is 3, and files[3] becomes that argument.
        if (argument.timedOut)
            inputs.timedOut.push_back(inputs.files.size());
        inputs.files.insert(inputs.files.end(), argument.files.begin(), argument.files.end());
        inputs.problems.insert(inputs.problems.end(), argument.problems.begin(), argument.problems.end());
    }
    return inputs;
}
