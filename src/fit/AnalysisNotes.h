// What the analysis's note codes mean, in the user interface's language
// (CP932, see Translated) for the dialog and the report: a short label for a
// table cell, the reason a customer's report gives beside a withheld result,
// and a sentence for the operator that says why a value or the verdict is
// missing or doubtful.
#pragma once

#include <string>

// The label of code, the code itself for one not known here.
std::string NoteLabel(const std::string& code);

// The customer's reason of code, the code itself for one not known here.
std::string NoteReason(const std::string& code);

// The sentence of code, the code itself for one not known here.
std::string NoteSentence(const std::string& code);
