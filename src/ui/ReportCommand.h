// "解析(&A)" → "報告書をPDFで保存..." and "報告書と解析メモをPDFで保存...":
// a customer's report of every loaded slot, each with its own report
// number, behind a save-file dialog; the second adds each report's
// "解析メモ" page with the operator's notes.
#pragma once

class CTesseloDlg;

void SaveReportPdf(CTesseloDlg& window);
void SaveReportWithMemoPdf(CTesseloDlg& window);
