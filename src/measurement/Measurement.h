// One measured gamma spectrum as any supported file holds it: counts per
// channel with their energy calibration and times, an optional background
// spectrum, and what the file says of the device and the sample. Texts are
// UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class MeasurementFormat { Ats, Spe, N42_2006, N42_2011, RadiacodeXml, Cnf, Tka, Csv };

// "ats", "spe", "n42-2006", "n42-2011", "radiacode-xml", "cnf", "tka", "csv".
const char* FormatKey(MeasurementFormat format);

// Energy of channel c (counting from 0): a per-channel table when one is
// given, otherwise the polynomial sum of coefficients[i] * c^i (at most four
// coefficients, up to third order). Neither, or only zero coefficients: none.
struct EnergyCalibration {
    std::vector<double> coefficients;
    std::vector<double> table; // keV per channel; wins over the coefficients

    bool Present() const;
    // The coefficients up to the highest one that is not zero: the same
    // polynomial without the terms that add nothing.
    std::vector<double> Terms() const;
    // The energies of channels 0 .. channels-1; empty without a calibration.
    std::vector<double> Energies(std::size_t channels) const;
};

// Most channels a spectrum may have.
inline constexpr std::size_t kMaxChannels = 65536;

struct Spectrum {
    std::vector<double> counts; // 1 ... 65,536 channels; fractional counts are kept
    EnergyCalibration calibration;
    double liveTime = 0; // s
    double realTime = 0; // s; equal to liveTime when the file stores one time
    // The file's own start time as ISO 8601 "YYYY-MM-DDThh:mm:ss", with a
    // fraction and a zone when the file gives them; empty when it has none.
    std::string start;
};

// What an .ats file says beyond the common fields: the info panel and the
// unfamiliar-variant notice need them.
struct AtsDetails {
    std::string identifier; // ATOMTEXSPECTRUM
    std::string date;       // DATE as written
    int time = 0;           // TIME, s
    int bgndTime = 0;       // BGNDTIME, s
    int geometryCode = 0;   // GEOMETRY: 0 1000 ml, 1 500 ml, 2 100 ml
    int temperatureMilli = 0;
    int eCalibrationHeader = 0; // 512 in files of the known kind
    double effCalibrationSum = 0;
    double rCalibrationSum = 0;
};

struct Measurement {
    MeasurementFormat format = MeasurementFormat::Ats;
    Spectrum foreground;
    std::optional<Spectrum> background;
    std::string device;   // model or type
    std::string serial;
    std::string sample;   // sample name
    std::string remark;
    std::string geometry; // container as the file writes it; empty when not given
    double weightGrams = 0; // 0 when not given
    int spectraSkipped = 0; // further spectra in the file that were not read
    std::optional<AtsDetails> ats; // only for .ats files
};

// true for an .ats file of another kind than 512 channels with a background
// block and no efficiency or resolution calibration.
bool IsUnfamiliarAtsVariant(const Measurement& measurement);
