// "CalibrationLog.csv" in the work folder: every calibration ever saved,
// an efficiency of the window method or a reference measurement of the fit,
// one row per line or nuclide, only ever appended to. UTF-8 CSV with the
// header kCalibrationLogHeader; "kind" is "efficiency" or "reference", and
// a reference's line, window and efficiency cells are empty.
#pragma once

#include "app/ProgramOptions.h"
#include "spectrum/NuclideWindow.h"

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kCalibrationLogName[] = "CalibrationLog.csv";
inline constexpr char kCalibrationLogHeader[]
    = "saved,login,kind,geometry,nuclide,line_kev,window_low_kev,window_high_kev,efficiency,efficiency_u,"
      "reference_sha256,reference_file,certificate_bq,certificate_u,certificate_date";
// A log only grows; this is the most read of it.
inline constexpr std::size_t kCalibrationLogLimit = 16 * 1024 * 1024;

// What an efficiency calibration made of one line.
struct CalibratedEfficiency {
    int lineKeV = 0; // 605 or 796 for the two 134Cs lines
    EnergyWindow window { 0, 0 }; // keV, as it was when the efficiency was made
    double value = 0;
    double relativeUncertainty = 0;
};

struct CalibrationRecord {
    std::string saved; // local time, "YYYY-MM-DD HH:MM:SS" (LocalTimeText)
    std::string login; // who saved it (LoginName)
    std::string geometry; // the container code of an efficiency, a reference's GEOMETRY as written
    std::string nuclide; // "137Cs"
    std::optional<CalibratedEfficiency> efficiency; // none for a reference of the fit
    std::string referenceSha256; // of the reference measurement's file; empty when not known
    std::string referenceFile; // an efficiency's reference path, a reference's stored copy; UTF-8
    double certificateBq = 0; // the source's activity as its certificate states it
    double certificateRelativeUncertainty = 0; // of certificateBq
    std::optional<SamplingDate> certified; // the certificate's date; none: not corrected for decay
};

// Adds the rows of one calibration at the end of workFolder's log
// (workFolder ends with a separator), with the header first when the log is
// new, under a lock so that rows of two programs never interleave. A write
// that fails is taken back. false with error (UTF-8, in the user
// interface's language with the system's reason) when the log cannot be
// opened, is no regular file, or cannot be written.
bool AppendCalibrations(
    const std::string& workFolder, const std::vector<CalibrationRecord>& records, std::string& error);

// false with "N行目：why" ("line N: why" in English) for another header, a row of another width, an
// unknown kind, a number that is no number (or a reference's efficiency
// cell that is not empty), a digest that is not 64 lowercase hexadecimal
// digits, or a certificate date that is not "YYYY-MM-DD HH:MM".
bool ParseCalibrationLog(std::string_view text, std::vector<CalibrationRecord>& records, std::string& error);

enum class LogState { Missing, Read, Damaged };

// Every row of workFolder's log, oldest first; a missing log has none.
LogState ReadCalibrationLog(
    const std::string& workFolder, std::vector<CalibrationRecord>& records, std::string& error);

// The name of the user this process runs as; the user number when the
// system knows no name for it.
std::string LoginName();

// "YYYY-MM-DD HH:MM:SS" in local time.
std::string LocalTimeText(std::time_t time);
