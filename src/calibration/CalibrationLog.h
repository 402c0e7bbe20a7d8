// "CalibrationLog.csv" in the work folder: every efficiency calibration ever
// saved, one row each, only ever appended to. UTF-8 CSV with the header
// kCalibrationLogHeader.
#pragma once

#include "app/ProgramOptions.h"
#include "spectrum/NuclideWindow.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kCalibrationLogName[] = "CalibrationLog.csv";
inline constexpr char kCalibrationLogHeader[]
    = "saved,login,nuclide,window_low_kev,window_high_kev,efficiency,reference_sha256,reference_file,"
      "certificate_bq,certificate_uncertainty_bq,certificate_date";
// A log only grows; this is the most read of it.
inline constexpr std::size_t kCalibrationLogLimit = 16 * 1024 * 1024;

struct CalibrationRecord {
    std::string saved; // local time, "YYYY-MM-DD HH:MM:SS" (LocalTimeText)
    std::string login; // who saved it (LoginName)
    std::string nuclide; // "137Cs"
    EnergyWindow window { 0, 0 }; // keV, as it was when the efficiency was made
    double efficiency = 0;
    std::string referenceSha256; // of the reference measurement's file
    std::string referenceFile; // its path when it was measured, UTF-8
    double certificateActivity = 0; // Bq, as the source's certificate states it
    double certificateUncertainty = 0; // Bq, as the certificate states it
    SamplingDate certificateDate; // the certificate's reference date
};

// Adds record at the end of workFolder's log (workFolder ends with a
// separator), with the header first when the log is new, under a lock so
// that rows of two programs never interleave. A write that fails is taken
// back. false with error (in English) when the log cannot be opened, is no
// regular file, or cannot be written.
bool AppendCalibration(const std::string& workFolder, const CalibrationRecord& record, std::string& error);

// false with "line N: why" for another header, a row of another width, a
// number that is no number, a digest that is not 64 lowercase hexadecimal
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
