// How an efficiency was made, kept beside it in ATSEfficiencyDef.txt so that
// a calibration can be traced and an efficiency whose window has since been
// moved is not used. Written after the four numbers of its entry as blank-
// separated "key=value" fields:
//   window=LOW:HIGH reference=SHA256 certificate=BQ:RELATIVE_U
//   certified=YYYY-MM-DDTHH:MM by=LOGIN saved=YYYY-MM-DDTHH:MM:SS
// reference and certified may be left out; the login is written with "%XX"
// for a blank, a control character or "%".
#pragma once

#include "app/ProgramOptions.h"
#include "spectrum/NuclideWindow.h"

#include <optional>
#include <string>
#include <string_view>

struct EfficiencyOrigin {
    EnergyWindow window { 0, 0 }; // keV: the line's window when the efficiency was made
    std::string referenceSha256; // of the reference measurement's file; empty when not known
    double certificateBq = 0; // the source's certified activity
    double certificateRelativeUncertainty = 0;
    std::optional<SamplingDate> certified; // the certificate's date; none: no decay correction
    std::string login; // who saved it
    std::string saved; // when, local time "YYYY-MM-DD HH:MM:SS"
};

bool operator==(const EfficiencyOrigin& a, const EfficiencyOrigin& b);

// The fields of an origin, from the text after an entry's four numbers.
// false for an unknown or repeated key, a value that does not read, a window
// whose low edge is not below its high one, or a missing window,
// certificate, login or time.
bool ParseEfficiencyOrigin(std::string_view fields, EfficiencyOrigin& origin);

// The fields, separated by single spaces, that ParseEfficiencyOrigin reads
// back into the same origin.
std::string EfficiencyOriginText(const EfficiencyOrigin& origin);
