// What the analysis's note codes mean, in Japanese (CP932) for the dialog
// and the report: a short label for a table cell and a sentence that says
// why a value or the verdict is missing or doubtful.
#pragma once

#include <string>

// The label of code, the code itself for one not known here.
std::string NoteLabel(const std::string& code);

// The sentence of code, the code itself for one not known here.
std::string NoteSentence(const std::string& code);
