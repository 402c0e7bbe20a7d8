/*
 * Passes at most two paths to the dialog's loader and refreshes its information and graphs after
 * each, without checking how the load went.
 */
#include "app/StartupFiles.h"

#include "ui/CTesseloDlg.h"

void LoadStartupFiles(CTesseloDlg& dialog, const std::vector<std::string>& files)
{
    if (files.size() > 2)
        dialog.ShowSeveralFilesNotice();
    std::optional<Measurement>* const destinations[] = { &dialog.m_slot1, &dialog.m_slot2 };
    for (size_t i = 0; i < files.size() && i < 2; ++i) {
        dialog.LoadATSFile(files[i].c_str(), *destinations[i]);
        dialog.ShowMeasurementInfo();
        dialog.UpdateGraphs();
    }
}
