// "ATSEfficiencyDef.txt" in the work folder: the detector's efficiency per
// container code and gamma line, one entry a line,
// "geometry line_keV efficiency relative_uncertainty", followed, for an
// efficiency saved by a calibration, by how it was made (EfficiencyOrigin.h).
// The efficiency is the net count of the line's peak per emitted photon.
#pragma once

#include "spectrum/EfficiencyOrigin.h"
#include "spectrum/NuclideWindow.h"
#include "translation/TextLookup.h"

#include <optional>

#include <string>
#include <string_view>

inline constexpr char kEfficiencyDefFileName[] = "ATSEfficiencyDef.txt";

// Shown when ReadEfficiencyDef returns -1.
inline constexpr char kEfficiencyDefErrorMessage[]
    = QT_TRANSLATE_NOOP(
        "EfficiencyDefFile", "ATSEfficiencyDef.txt ファイルの記述に間違いがあります。\n\n放射能濃度は求められません。");

constexpr int kGeometryCount = 3; // container codes 0 (1000 ml), 1 (500 ml), 2 (100 ml)

struct Efficiency {
    bool present;
    double value; // net counts per emitted photon
    double relativeUncertainty; // standard uncertainty / value
    std::optional<EfficiencyOrigin> origin = {}; // none in files written before calibrations recorded it
};

// true when the efficiency was made with another window than window: its
// counts then hold another part of the peak, and it must not be used.
bool MadeWithOtherWindow(const Efficiency& efficiency, const EnergyWindow& window);

struct EfficiencyTable {
    Efficiency entries[kGeometryCount][kNuclideLineCount]; // by container code, then index into kNuclideLines
};

// The entry for a container code and line; nullptr when the code is unknown
// or the table has no entry.
const Efficiency* FindEfficiency(const EfficiencyTable& table, int geometry, int line);

// The file's text into table. 0 when it was read; -1 when it is damaged: a
// line that is not four numbers (with an origin that reads, if any), a
// container code or line energy that is not
// one of the known ones, an entry that comes twice, an efficiency that is not
// positive or an uncertainty that is negative. The table is empty then.
int ParseEfficiencyDef(std::string_view text, EfficiencyTable& table);

// The text that ParseEfficiencyDef reads back into the same table.
std::string FormatEfficiencyDef(const EfficiencyTable& table);

// Reads the file in workFolder (ending with a separator; empty: there is
// no work folder, as for a missing file). 0 when it was read; 1 when there is none
// (empty table); -1 when it is damaged, also when it is over 64 KiB, no
// regular file or unreadable part-way (empty table). Clears away first the
// temporaries of a killed save.
int ReadEfficiencyDef(const std::string& workFolder, EfficiencyTable& table);

// Replaces the file in workFolder by the table through a temporary file
// beside it. 0 on success, -1 otherwise (the old file stays; also without a
// work folder).
int WriteEfficiencyDef(const std::string& workFolder, const EfficiencyTable& table);
