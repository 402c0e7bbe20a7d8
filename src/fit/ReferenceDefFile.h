// "ATSReferenceDef.txt" in the work folder: the lab's reference
// measurements, one a line, UTF-8, fields separated by one tab: the
// measurement's GEOMETRY as written, the name of its copy in references/,
// the certificate date "YYYY-MM-DD HH:MM", then one field
// "NUCLIDE=ACTIVITY_BQ:RELATIVE_U" per nuclide of the source.
#pragma once

#include "fit/FitNuclide.h"
#include "fit/ReferenceIssue.h"

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kReferenceDefFileName[] = "ATSReferenceDef.txt";
inline constexpr char kReferenceFolderName[] = "references";

struct ReferenceActivity {
    FitNuclide nuclide;
    double becquerel; // at the certificate date
    double relativeUncertainty; // in [0, 1)
};

struct ReferenceEntry {
    std::string geometry; // UTF-8, may be empty
    std::string fileName; // in references/
    std::string certified; // "YYYY-MM-DD HH:MM", local time
    std::vector<ReferenceActivity> activities; // one per nuclide, in the order written
};

// true when name may be a stored copy's name: not empty, no more than 200
// bytes, only letters, digits and "._-", not starting with a dot.
bool IsReferenceFileName(std::string_view name);

// One nuclide's activity in Bq and relative uncertainty, each a number as
// written (no blanks around it), into activity; the issue when the activity
// is not above 0 or the relative uncertainty lies outside [0, 1).
ReferenceIssue ParseReferenceActivity(
    FitNuclide nuclide, std::string_view becquerel, std::string_view relative, ReferenceActivity& activity);

// One line's fields "NUCLIDE=ACTIVITY_BQ:RELATIVE_U", comma-separated as the
// command line gives them, into activities; false (with the reason as the
// command line says it in error) for an unknown nuclide, one named twice, or what
// ParseReferenceActivity refuses.
bool ParseReferenceActivities(
    std::string_view text, char separator, std::vector<ReferenceActivity>& activities, std::string& error);

// The file's text into entries. 0 when it was read; -1 when it is damaged
// (entries empty then): a line with fewer than four fields, an empty or
// unusable file name or one that comes twice, a certificate date that is no
// real "YYYY-MM-DD HH:MM", a geometry holding a control character, or any
// activity field ParseReferenceActivities refuses. Blank lines are skipped;
// a CR before the line end is allowed.
int ParseReferenceDef(std::string_view text, std::vector<ReferenceEntry>& entries);

// The line of one entry, without its line end.
std::string FormatReferenceLine(const ReferenceEntry& entry);

// The text that ParseReferenceDef reads back into the same entries.
std::string FormatReferenceDef(const std::vector<ReferenceEntry>& entries);

// Reads workFolder's file (workFolder ends with a separator). 0 when it was
// read; 1 when there is none (no entries); -1 when it is damaged, over
// 64 KiB, no regular file or unreadable part-way (no entries). Clears away
// first the temporaries of a killed save.
int ReadReferenceDef(const std::string& workFolder, std::vector<ReferenceEntry>& entries);

// Replaces workFolder's file by entries through a temporary file beside it;
// false when it could not (the old file stays).
bool WriteReferenceDef(const std::string& workFolder, const std::vector<ReferenceEntry>& entries);
