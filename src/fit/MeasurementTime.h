// Moments the fit corrects for decay between: a measurement's start, a
// certificate's date and a sampling date.
#pragma once

#include "app/ProgramOptions.h"
#include "measurement/Measurement.h"

#include <ctime>
#include <optional>

// The moment of a local date and time to the minute.
std::time_t LocalMoment(const SamplingDate& date);

// The local date and time of a moment, its seconds dropped.
SamplingDate LocalSamplingDate(std::time_t moment);

// The start of the measurement: the foreground's ISO 8601 start
// ("YYYY-MM-DDThh:mm:ss", a fraction ignored; a zone "Z" or "+hh:mm" honoured,
// local time without one), else an .ats file's DATE. None when neither reads.
std::optional<std::time_t> MeasurementStart(const Measurement& measurement);
