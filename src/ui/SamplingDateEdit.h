// The editor of a sample's sampling date, as the sample details dialog and
// the nuclide dialog show it: to the minute, with a calendar, never after
// the measurement began.
#pragma once

#include "app/ProgramOptions.h"
#include "measurement/Measurement.h"

#include <optional>

class QDateTime;
class QDateTimeEdit;
class QWidget;

// An editor put in the place of frame (which is hidden), as ShowSamplingDate
// sets it.
QDateTimeEdit* PlaceSamplingDateEdit(
    QWidget* frame, const Measurement* measurement, const std::optional<SamplingDate>& sampled);

// Shows sampled, else the measurement's start, else now; the measurement's
// start, where it reads, is the latest date the editor takes.
void ShowSamplingDate(
    QDateTimeEdit* edit, const Measurement* measurement, const std::optional<SamplingDate>& sampled);

SamplingDate SamplingDateOf(const QDateTime& local);
