// The report of analysed measurements as a PDF: one A4 page per measurement
// with its file name, info, the three graphs as the window draws them for
// that measurement alone, the results, the caesium sum against the limit,
// the settings used, and the program and report date. Text stays text, in
// the IPA Gothic face, embedded.
#pragma once

#include "sample/SampleDetails.h"
#include "settings/OutputFile.h"
#include "spectrum/DerivedSpectra.h"
#include "spectrum/SampleAnalysis.h"
#include "ui/NuclideResults.h"

#include <QDateTime>
#include <QString>
#include <string>
#include <vector>

struct ReportPage {
    SlotResults results; // drawn as the curves of its slot; its measurement carries the sample details
    SampleDetails sample; // the effective sample details (SampleValues.h), the sampling date among them
};

struct ReportSettings {
    AnalysisSettings analysis; // windows and efficiencies (nullptr: the file is damaged)
    DisplayOptions display; // the graphs as the window would draw them
    bool markers;
    QDateTime date; // the report's date
};

// The window's display as the preference file keeps it, with the smoothing
// weights it names.
ReportSettings ReportSettingsFromPrefs(const AnalysisSettings& analysis, const QDateTime& date);

// Writes pages to path, whole or not at all, as WriteFileWhole does with
// inputs.
OutputResult WriteReportPdf(const QString& path, const std::vector<ReportPage>& pages,
    const ReportSettings& settings, const std::vector<FileIdentity>& inputs = {});
