// What a file that could not be read as a measurement holds instead, in
// words for the user's message: nothing at all, text in an encoding no
// reader takes, or a document of another kind.
#pragma once

#include <string>
#include <string_view>

// "空のファイルです。", "PDF文書で、測定ファイルではありません。" and the like
// (CP932, in the user interface's language, to follow the file's quoted name
// and "は"); empty when the bytes are none of these.
std::string ContentProblem(std::string_view bytes);
