/*
 * Moves a slot to the neighbouring measurement file of its folder. The folder is read afresh on
 * each step, so added and removed files are taken into account. The sorted list is searched for
 * the current file's place, and the files beyond it are tried in turn until one loads.
 */
#include "ui/FolderStep.h"

#include "app/AnalyseInputs.h"
#include "ats/NaturalOrder.h"
#include "ui/CTesseloDlg.h"
#include "ui/RecentFilesMenu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Compares file names without their folders. The sort and the later binary search must both use
// this order, or the search would land in the wrong place.
bool NameLess(const std::string& a, const std::string& b)
{
    return NaturalLess(fs::path(a).filename().string(), fs::path(b).filename().string());
}

} // namespace

std::vector<std::string> MeasurementFilesBeside(const std::string& path)
{
    std::vector<std::string> files;
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(path), error).lexically_normal().parent_path();
    // A folder that cannot be read ends the loop without an exception, and the files found so far
    // are kept. The type check has its own error code, so one unreadable entry is skipped without
    // ending the walk.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (IsMeasurementFileName(it->path().filename().string()) && it->is_regular_file(typeError))
            files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end(), NameLess);
    return files;
}

StepResult StepThroughFolder(CTesseloDlg& window, int slot, StepDirection direction)
{
    std::optional<Measurement>& measurement = slot == 1 ? window.m_slot1 : window.m_slot2;
    const std::string& current = slot == 1 ? window.m_slot1FileName : window.m_slot2FileName;
    if (!measurement || current.empty())
        return StepResult::NoFile;
    std::error_code error;
    // A separate string, made absolute and normalised like the paths in the list, so that the
    // equality test below can match.
    const std::string here = fs::absolute(fs::path(current), error).lexically_normal().string();
    const std::vector<std::string> files = MeasurementFilesBeside(here);
    // The current file's place, also when it has gone meanwhile.
    const auto at = std::lower_bound(files.begin(), files.end(), here, NameLess);
    const bool present = at != files.end() && *at == here;

    std::vector<std::string> candidates;
    // With a1, a2 and a10 in the folder and a2 current, next tries a10 and previous tries a1. If
    // a2 has been deleted, its place is that of a10, so next starts at that very entry and the
    // result is the same.
    if (direction == StepDirection::Next)
        candidates.assign(present ? at + 1 : at, files.end());
    else
        candidates.assign(std::make_reverse_iterator(at), files.rend());
    RecentFilesMenu* recent = FindRecentFilesMenu(window);
    // The recent files are told the starting file before each attempt, since a candidate may fail
    // to load and be followed by another.
    for (const std::string& candidate : candidates) {
        if (recent != nullptr)
            recent->StepFrom(here);
        if (window.LoadATSFile(candidate.c_str(), measurement) == 0) {
            window.ShowMeasurementInfo();
            window.UpdateGraphs();
            return StepResult::Stepped;
        }
    }
    if (recent != nullptr)
        recent->EndStep();
    return StepResult::EndOfFolder;
}
