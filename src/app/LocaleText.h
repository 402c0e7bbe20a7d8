// What the system words in the character encoding of the current locale
// (the reasons of strerror, say: UTF-8 under ja_JP.UTF-8) made fit for the
// program's CP932 messages.
#pragma once

#include <string>
#include <string_view>

// text converted from the encoding of the current LC_CTYPE to CP932;
// characters CP932 lacks become '?'.
std::string LocaleTextToCP932(std::string_view text);
