// The parts of a message that vary, put into its translated text: the text
// holds "%s" where each goes, in order, so that a translation may place them
// where its language wants them (the translation test checks that it keeps
// them all).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// text with its first "%s" replaced by the first part, the next by the
// next, and so on; a part's own "%s" stays as it is.
std::string FillIn(std::string text, std::initializer_list<std::string_view> parts);
