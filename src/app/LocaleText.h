// What the system words in the character encoding of the current locale
// (the reasons of strerror, say: UTF-8 under ja_JP.UTF-8) made fit for the
// program's messages, and messages made fit for the locale's terminal.
#pragma once

#include <string>
#include <string_view>

// text converted from the encoding of the current LC_CTYPE to CP932;
// characters CP932 lacks become '?'.
std::string LocaleTextToCP932(std::string_view text);

// The same to UTF-8, for the messages on standard error.
std::string LocaleTextToUtf8(std::string_view text);

// A message (UTF-8) in the encoding of the current LC_CTYPE, where that is
// another multibyte encoding (EUC-JP, Shift-JIS); characters it lacks become
// '?'. Under UTF-8 and under the C locale's ASCII the bytes stay as they are,
// so that file names keep their own bytes.
std::string Utf8ToLocaleText(std::string_view utf8);
