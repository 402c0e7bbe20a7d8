// "解析(&A)" → "報告書をPDFで保存...": a report of every loaded slot, one
// page each, behind a save-file dialog.
#pragma once

class CTesseloDlg;

void SaveReportPdf(CTesseloDlg& window);
