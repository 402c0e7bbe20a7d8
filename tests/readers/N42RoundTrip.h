// What an N42 export must keep, and the standard's verdict on a document.
#pragma once

#include "measurement/Measurement.h"

#include "FormatFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <sys/wait.h>

// A measurement read back from its export is the one exported, but for
// its format, no skipped spectra, and a cubic polynomial or a table as the
// table of the channels' energies.
inline void ExpectSameSpectrum(const Spectrum& out, const Spectrum& back, const std::string& where)
{
    EXPECT_EQ(back.counts, out.counts) << where;
    EXPECT_EQ(back.liveTime, out.liveTime) << where;
    EXPECT_EQ(back.realTime, out.realTime) << where;
    EXPECT_EQ(back.start, out.start) << where;
    EXPECT_EQ(back.calibration.Present(), out.calibration.Present()) << where;
    if (!out.calibration.Present())
        return;
    if (out.calibration.table.empty() && out.calibration.Terms().size() <= 3) {
        // Trailing zero terms say nothing and are not kept.
        EXPECT_EQ(back.calibration.coefficients, out.calibration.Terms()) << where;
        EXPECT_TRUE(back.calibration.table.empty()) << where;
    } else {
        EXPECT_EQ(back.calibration.table, out.calibration.Energies(out.counts.size())) << where;
    }
}

inline void ExpectSameAfterExport(const Measurement& out, const Measurement& back, const std::string& where)
{
    EXPECT_EQ(back.format, MeasurementFormat::N42_2011) << where;
    EXPECT_EQ(back.spectraSkipped, 0) << where; // only what was read is written
    ExpectSameSpectrum(out.foreground, back.foreground, where + " foreground");
    ASSERT_EQ(back.background.has_value(), out.background.has_value()) << where;
    if (out.background)
        ExpectSameSpectrum(*out.background, *back.background, where + " background");
    EXPECT_EQ(back.device, out.device) << where;
    EXPECT_EQ(back.serial, out.serial) << where;
    EXPECT_EQ(back.sample, out.sample) << where;
    EXPECT_EQ(back.remark, out.remark) << where;
    EXPECT_EQ(back.geometry, out.geometry) << where;
    EXPECT_EQ(back.weightGrams, out.weightGrams) << where;
}

// true when the export can be valid N42.42-2011: a start time and a
// calibration, and the background's start time.
inline bool ExportCanValidate(const Measurement& m)
{
    return !m.foreground.start.empty() && m.foreground.calibration.Present()
        && (!m.background || !m.background->start.empty());
}

// xmllint's verdict on the file against the N42.42-2011 schema; what it
// says of an invalid file goes to standard error.
inline bool ValidatesAgainstN42Schema(const std::string& path)
{
    const std::string command = std::string(XMLLINT_EXECUTABLE) + " --noout --schema '"
        + FormatFixturePath("n42-2011.xsd") + "' '" + path + "' 2>'" + path + ".log'";
    const int status = std::system(command.c_str());
    std::ifstream log(path + ".log");
    const std::string said((std::istreambuf_iterator<char>(log)), {});
    const bool valid = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    EXPECT_TRUE(valid || !said.empty()) << "xmllint said nothing";
    if (!valid)
        std::cerr << said;
    return valid;
}
