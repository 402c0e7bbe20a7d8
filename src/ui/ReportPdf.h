// Reports as a PDF. Each measurement's report is one A4 page for the
// customer (lab header, title, number, date, sample, results with the
// caesium sum and the verdict, method and measurement, the spectrum,
// operator, approver and seal fields, "1 / N"), followed, when asked for, by
// the operator's "解析メモ" page. A combined report of a batch opens with
// the summary table. Text stays text in the IPA Gothic face, embedded as a
// subset; the graph is a lossless picture, so a one-page report stays small.
#pragma once

#include "measurement/Measurement.h"
#include "report/ReportContent.h"
#include "settings/OutputFile.h"
#include "spectrum/DerivedSpectra.h"

#include <QByteArray>
#include <QString>
#include <vector>

// One measurement's report: what it says, and the measurement its graph shows.
struct MeasurementReport {
    ReportContent content;
    const Measurement* measurement;
};

struct ReportOptions {
    DisplayOptions display; // the graph as the window would draw it; the shift is the content's
    bool markers = false;
    bool memo = false; // each report with its "解析メモ" page
    bool summary = false; // the summary table first (a combined report)
};

// The window's display as the preference file keeps it, with the smoothing
// weights it names.
ReportOptions ReportOptionsFromPrefs();

// The PDF's bytes; empty when it could not be made.
QByteArray ReportPdfBytes(const std::vector<MeasurementReport>& reports, const ReportOptions& options);

// Writes the reports to path, whole or not at all, as WriteFileWhole does
// with inputs.
OutputResult WriteReportPdf(const QString& path, const std::vector<MeasurementReport>& reports,
    const ReportOptions& options, const std::vector<FileIdentity>& inputs = {});
