// What every reader returns: the measurement, or why the bytes are not one
// of its kind.
#pragma once

#include "measurement/Measurement.h"

#include <string>

struct ReadResult {
    std::optional<Measurement> measurement;
    // When there is no measurement: what is wrong, in words for the user
    // (CP932, as every text of the program, in the user interface's
    // language), and the 1-based line where it was found (0 when the fault
    // has no line).
    std::string reason;
    int line = 0;

    static ReadResult Ok(Measurement m) { return { std::move(m), {}, 0 }; }
    static ReadResult Fail(std::string why, int atLine = 0) { return { std::nullopt, std::move(why), atLine }; }
};
