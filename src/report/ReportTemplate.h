// "ReportTemplate.txt" in the work folder: what a lab's reports say of the
// lab and of the method, as "key=value" lines in UTF-8.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kReportTemplateName[] = "ReportTemplate.txt";

struct ReportTemplate {
    std::string labName; // UTF-8, as are the other texts
    std::string labAddress;
    std::string labPhone;
    std::string reportNumber = "R-{yyyy}-{nnnn}"; // the pattern of the numbers (ReportNumber.h)
    std::string operatorName;
    std::string approver;
    std::string method;
    std::string detector;
    std::string limits;
};

// Keys: lab_name, lab_address, lab_phone, report_number, operator, approver,
// method, detector, limits; a value runs from the first "=" to the line's
// end. Blank lines are skipped; a key left out keeps its default. false with
// "N行目：why" ("line N: why" in English; UTF-8, in the user interface's
// language, as every error here) for a line without "=", an unknown key or a
// key given twice.
bool ParseReportTemplate(std::string_view text, ReportTemplate& reportTemplate, std::string& error);

// Every key in the order above. false when a value holds a line end, which
// a line of its own cannot.
bool ReportTemplateText(const ReportTemplate& reportTemplate, std::string& text);

enum class TemplateState { Missing, Read, Damaged };

// Reads workFolder's template (workFolder ends with a separator); a missing
// one gives the defaults.
TemplateState ReadReportTemplate(
    const std::string& workFolder, ReportTemplate& reportTemplate, std::string& error);

// Saves through a safe replace; false with error when a value holds a line
// end or the file cannot be written.
bool SaveReportTemplate(
    const std::string& workFolder, const ReportTemplate& reportTemplate, std::string& error);
