// The note codes of an analysis (as the batch table writes them) in words:
// a short reason the customer's page gives beside a withheld verdict, and
// the operator's explanation on the "解析メモ" page. UTF-8.
#pragma once

#include <string>

// "試料の重量が不明です"; the code itself for a code without words.
std::string NoteReason(const std::string& code);

// What the note means for the numbers and what to do about it.
std::string NoteExplanation(const std::string& code);
