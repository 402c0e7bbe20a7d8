// The results table of a report: one row per gamma line with its window,
// counts, activity in Bq/kg and verdict.
#pragma once

#include "spectrum/SampleAnalysis.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ReportColumn {
    QString title; // may hold a line break
    double widthMm;
    Qt::Alignment alignment;
};

struct ReportTable {
    std::vector<ReportColumn> columns;
    std::vector<QStringList> rows; // one cell per column; "—" where a value does not exist
};

ReportTable BuildReportTable(const SampleAnalysis& analysis, const EnergyWindow windows[kNuclideLineCount]);
