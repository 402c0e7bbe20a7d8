// "ATSWindowDef.txt" in the work folder: the user's energy windows of the
// nuclide lines, one line per line energy, "energy low high" in keV.
#pragma once

#include "translation/TextLookup.h"

#include "spectrum/NuclideWindow.h"

#include <string>

inline constexpr char kWindowDefFileName[] = "ATSWindowDef.txt";

// Shown when ReadWindowDef returns -1.
inline constexpr char kWindowDefErrorMessage[]
    = QT_TRANSLATE_NOOP("WindowDefFile", "ATSWindowDef.txt ファイルの記述に間違いがあります。\n\n初期設定値を適用します。");

// Said in the nuclide-window dialog while a damaged file stands unreplaced.
inline constexpr char kWindowDefDamagedNote[]
    = QT_TRANSLATE_NOOP("WindowDefFile", "ATSWindowDef.txt の記述に間違いがあるため、初期設定値を使っています。");

// Asked at the first edit before a damaged file is replaced.
inline constexpr char kWindowDefReplaceQuestion[]
    = QT_TRANSLATE_NOOP(
        "WindowDefFile", "ATSWindowDef.txt の記述に間違いがあります。\n\nこのファイルを編集したウィンドウで置き換えますか？");

// The windows of kNuclideLines, in that order, as the defaults give them.
void SetDefaultWindows(EnergyWindow windows[kNuclideLineCount]);

// Reads the file in workFolder (ending with a separator; empty: there is no
// work folder, as for a missing file) into windows; a line energy the file leaves out keeps its
// default. 0 when the file was read; 1 when there is no file (defaults);
// -1 when it is damaged: a line that is not three numbers or is longer than
// a line of three numbers can be, an energy that is not one of the lines or
// comes twice, low above high, a file over 64 KiB, no regular file or a read
// error (defaults). Clears away first the temporaries of a killed save.
int ReadWindowDef(const std::string& workFolder, EnergyWindow windows[kNuclideLineCount]);

// Writes all windows; a temporary file beside it replaces the old file only
// once it is complete. 0 on success, -1 otherwise (the old file stays; also
// without a work folder).
int WriteWindowDef(const std::string& workFolder, const EnergyWindow windows[kNuclideLineCount]);
