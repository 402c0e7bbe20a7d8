/*
 * Builds the whole dump in one string that the helpers append to. The key lines come first, with
 * every text passed through one place that keeps it on its line, then the channel tables. Keys are
 * written whether or not they have a value, so the key lines keep the same number and order for
 * every measurement.
 */
#include "measurement/MeasurementDump.h"

#include "spectrum/NumberText.h"

namespace {

// A text on one line: line ends become blanks.
std::string OneLine(std::string text)
{
    // A line end inside a remark-like text would otherwise start a line that reads as another key.
    // CR LF becomes two blanks, so the length stays the same.
    for (char& c : text)
        if (c == '\n' || c == '\r')
            c = ' ';
    return text;
}

// The coefficients up to the highest that is not zero, separated by
// blanks; "table" or "none".
std::string CalibrationText(const EnergyCalibration& calibration)
{
    if (!calibration.Present())
        return "none";
    // Tested before the coefficients because Energies() also prefers the table, so the line names
    // what the energy column was made from.
    if (!calibration.table.empty())
        return "table";
    std::string text;
    for (double c : calibration.Terms())
        text += (text.empty() ? "" : " ") + ShortestNumber(c);
    return text;
}

void AddLine(std::string& out, const char* key, const std::string& value)
{
    out += key;
    out += '=';
    out += OneLine(value);
    out += '\n';
}

void AddTable(std::string& out, const Spectrum& spectrum)
{
    out += "channel,energy_keV,counts\n";
    const std::vector<double> energies = spectrum.calibration.Energies(spectrum.counts.size());
    for (std::size_t k = 0; k < spectrum.counts.size(); ++k) {
        out += std::to_string(k) + ',';
        // Energies() gives either nothing or one value per channel, so the index is in range.
        // Without a calibration the column stays empty but keeps its commas, as in "5,,12".
        if (!energies.empty())
            out += ShortestNumber(energies[k]);
        out += ',' + ShortestNumber(spectrum.counts[k]) + '\n';
    }
}

} // namespace

std::string MeasurementDump(const Measurement& measurement)
{
    const Measurement& m = measurement;
    const Spectrum* background = m.background ? &*m.background : nullptr;
    std::string out;
    AddLine(out, "format", FormatKey(m.format));
    AddLine(out, "channels", std::to_string(m.foreground.counts.size()));
    AddLine(out, "live_time_s", ShortestNumber(m.foreground.liveTime));
    AddLine(out, "real_time_s", ShortestNumber(m.foreground.realTime));
    AddLine(out, "start", m.foreground.start);
    AddLine(out, "calibration", CalibrationText(m.foreground.calibration));
    AddLine(out, "device", m.device);
    AddLine(out, "serial", m.serial);
    AddLine(out, "sample", m.sample);
    AddLine(out, "geometry", m.geometry);
    // Zero stands for a weight not given, so the value is left empty.
    AddLine(out, "weight_g", m.weightGrams != 0 ? ShortestNumber(m.weightGrams) : std::string());
    AddLine(out, "spectra_skipped", std::to_string(m.spectraSkipped));
    // Without a background this says 0, while the background keys after it have empty values.
    AddLine(out, "background_channels", std::to_string(background ? background->counts.size() : 0));
    AddLine(out, "background_live_time_s", background ? ShortestNumber(background->liveTime) : std::string());
    AddLine(out, "background_real_time_s", background ? ShortestNumber(background->realTime) : std::string());
    AddLine(out, "background_start", background ? background->start : std::string());
    AddLine(
        out, "background_calibration", background ? CalibrationText(background->calibration) : std::string());
    AddTable(out, m.foreground);
    // The second table repeats the header line and counts from channel 0 again, which marks where
    // the background begins.
    if (background)
        AddTable(out, *background);
    return out;
}
