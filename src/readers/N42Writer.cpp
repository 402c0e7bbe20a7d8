#include "readers/N42Writer.h"

#include "readers/IsoTime.h"
#include "settings/FileReplace.h"
#include "spectrum/NumberText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr char kNamespace[] = "http://physics.nist.gov/N42/2011/N42";
// What the required names say when the measurement does not know them.
constexpr char kUnknownName[] = "Unknown";
constexpr char kDetectorId[] = "RadDetectorInformation-1";
constexpr char kItemId[] = "RadItemInformation-1";

std::string NumberList(const std::vector<double>& values)
{
    std::string text;
    for (double v : values) {
        if (!text.empty())
            text += ' ';
        text += ShortestNumber(v);
    }
    return text;
}

// XML 1.0 has no place for control characters other than tab and line
// breaks, not even escaped.
std::string XmlSafe(const std::string& text)
{
    std::string safe = text;
    // Replaces byte for byte, so the length stays the same. The cast matters where char is signed:
    // the bytes of a multi-byte UTF-8 character would be negative there, compare below 0x20 and be
    // blanked.
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            c = ' ';
    return safe;
}

pugi::xml_node AddText(pugi::xml_node parent, const char* name, const std::string& text)
{
    pugi::xml_node element = parent.append_child(name);
    // pugixml copies the string, so the temporary from XmlSafe may end with this statement, and it
    // escapes markup characters itself when the tree is saved.
    element.text().set(XmlSafe(text).c_str());
    return element;
}

// The channels' lower edges and one more edge a channel step above the last.
std::vector<double> ChannelEdges(const EnergyCalibration& calibration, std::size_t channels)
{
    // Without a table the calibration can be asked for one channel more. A table ends at its last
    // channel, so the closing edge has to be made up below.
    if (calibration.table.empty())
        return calibration.Energies(channels + 1);
    std::vector<double> edges = calibration.Energies(channels);
    // Repeats the last channel's width: edges 10, 12 and 15 give a step of 3 and a closing edge of
    // 18. A single channel has no neighbour to measure from and gets a width of 1.
    const double step = channels >= 2 ? edges[channels - 1] - edges[channels - 2] : 1.0;
    edges.push_back(edges.back() + step);
    return edges;
}

// The standard allows no boundary below 0 keV, and none can lie beyond the
// largest double. Channel energies whose boundaries would lie there are
// written as deviations from a polynomial so small that every energy is its
// own deviation: E = tiny * c, deviation at E = the channel's energy.
// Reading applies the deviation at exactly the stated E, so the energies
// come back unchanged; false when one would not (an energy so near 0 that
// tiny * c counts), and nothing is added then.
bool AddAsDeviations(pugi::xml_node calibration, const std::vector<double>& energies)
{
    const double tiny = std::ldexp(1.0, -900);
    std::vector<double> predicted(energies.size());
    std::vector<double> deviations(energies.size());
    for (std::size_t c = 0; c < energies.size(); ++c) {
        predicted[c] = tiny * static_cast<double>(c);
        deviations[c] = energies[c] - predicted[c];
        if (predicted[c] + deviations[c] != energies[c])
            return false;
    }
    AddText(calibration, "CoefficientValues", NumberList({ 0, tiny, 0 }));
    AddText(calibration, "EnergyValues", NumberList(predicted));
    AddText(calibration, "EnergyDeviationValues", NumberList(deviations));
    return true;
}

void AddCalibration(pugi::xml_node root, const std::string& id, const Spectrum& spectrum)
{
    pugi::xml_node calibration = root.append_child("EnergyCalibration");
    calibration.append_attribute("id") = id.c_str();
    const EnergyCalibration& c = spectrum.calibration;
    // Zero terms above the highest order do not make a polynomial cubic.
    std::vector<double> terms = c.Terms();
    if (c.Present() && (!c.table.empty() || terms.size() > 3)) {
        const std::vector<double> edges = ChannelEdges(c, spectrum.counts.size());
        // No boundary below 0 keV, nor one above the last channel that is
        // beyond the largest number.
        const bool edgesFit
            = std::all_of(edges.begin(), edges.end(), [](double e) { return e >= 0 && std::isfinite(e); });
        if (edgesFit || !AddAsDeviations(calibration, c.Energies(spectrum.counts.size())))
            AddText(calibration, "EnergyBoundaryValues", NumberList(edges));
    } else {
        // Three values, none missing; all zero when there is no calibration.
        terms.resize(3, 0.0);
        AddText(calibration, "CoefficientValues", NumberList(terms));
    }
}

// The role is both the class code and the ending of the ids. "Foreground" cites
// "EnergyCalibration-Foreground", which must be the very id N42Document gave to AddCalibration. A
// role can be used once per document, or its ids would repeat.
void AddMeasurement(pugi::xml_node root, const char* role, const Spectrum& spectrum, bool withItem)
{
    const std::string suffix = std::string("-") + role;
    pugi::xml_node measurement = root.append_child("RadMeasurement");
    measurement.append_attribute("id") = ("RadMeasurement" + suffix).c_str();
    if (withItem)
        measurement.append_attribute("radItemInformationReferences") = kItemId;
    AddText(measurement, "MeasurementClassCode", role);
    if (!spectrum.start.empty())
        AddText(measurement, "StartDateTime", spectrum.start);
    AddText(measurement, "RealTimeDuration", DurationText(spectrum.realTime));
    pugi::xml_node s = measurement.append_child("Spectrum");
    s.append_attribute("id") = ("Spectrum" + suffix).c_str();
    s.append_attribute("radDetectorInformationReference") = kDetectorId;
    s.append_attribute("energyCalibrationReference") = ("EnergyCalibration" + suffix).c_str();
    AddText(s, "LiveTimeDuration", DurationText(spectrum.liveTime));
    AddText(s, "ChannelData", NumberList(spectrum.counts));
}

// pugixml may hand over the text in several pieces, so each call appends to what is already there.
struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }
};

} // namespace

std::string N42Document(const Measurement& m)
{
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("RadInstrumentData");
    // A default namespace covers the elements below it, which is why their names carry no prefix.
    root.append_attribute("xmlns") = kNamespace;

    pugi::xml_node instrument = root.append_child("RadInstrumentInformation");
    instrument.append_attribute("id") = "RadInstrumentInformation-1";
    AddText(instrument, "RadInstrumentManufacturerName", kUnknownName);
    if (!m.serial.empty())
        AddText(instrument, "RadInstrumentIdentifier", m.serial);
    // The model name is written even when unknown, whereas an unknown serial number leaves its
    // element out.
    AddText(instrument, "RadInstrumentModelName", m.device.empty() ? kUnknownName : m.device);
    AddText(instrument, "RadInstrumentClassCode", "Other");
    pugi::xml_node version = instrument.append_child("RadInstrumentVersion");
    AddText(version, "RadInstrumentComponentName", "Software");
    AddText(version, "RadInstrumentComponentVersion", "Vellumir");

    pugi::xml_node detector = root.append_child("RadDetectorInformation");
    detector.append_attribute("id") = kDetectorId;
    AddText(detector, "RadDetectorCategoryCode", "Gamma");
    AddText(detector, "RadDetectorKindCode", "Other");

    // This one flag decides both whether the item is written and whether the measurements refer to
    // it, so no reference is left without its target. A weight of zero or below counts as not
    // given.
    const bool withItem = !m.sample.empty() || !m.remark.empty() || !m.geometry.empty() || m.weightGrams > 0;
    if (withItem) {
        pugi::xml_node item = root.append_child("RadItemInformation");
        item.append_attribute("id") = kItemId;
        if (!m.remark.empty())
            AddText(item, "Remark", m.remark);
        if (!m.sample.empty())
            AddText(item, "RadItemDescription", m.sample);
        if (m.weightGrams > 0) {
            pugi::xml_node quantity = item.append_child("RadItemQuantity");
            AddText(quantity, "RadItemQuantityValue", ShortestNumber(m.weightGrams));
            AddText(quantity, "RadItemQuantityUnits", "g");
        }
        if (!m.geometry.empty())
            AddText(item, "RadItemMeasurementGeometryDescription", m.geometry);
    }

    AddCalibration(root, "EnergyCalibration-Foreground", m.foreground);
    if (m.background)
        AddCalibration(root, "EnergyCalibration-Background", *m.background);
    AddMeasurement(root, "Foreground", m.foreground, withItem);
    if (m.background)
        AddMeasurement(root, "Background", *m.background, withItem);

    StringWriter writer;
    // The tree already holds a declaration node, so pugixml does not add one of its own.
    document.save(writer, "  ", pugi::format_default, pugi::encoding_utf8);
    return writer.text;
}

bool WriteN42File(const std::string& path, const Measurement& measurement)
{
    // The text is complete before the file is touched, and it stays in a named string so that the
    // pointer and the size passed on belong to the same live buffer.
    const std::string document = N42Document(measurement);
    return ReplaceFileContents(path, document.data(), document.size());
}
