// The program's own texts in the language of the user interface, for code
// that builds them without a window (messages, notes, tables). The texts
// are CP932 literals marked with QT_TRANSLATE_NOOP(context, text) where they
// are defined, so that lupdate finds them in the UTF-8 source; a lookup
// passes the same context. Until the application installs a lookup (it does
// for English only), every text is itself: Japanese is the language the
// texts are written in.
#pragma once

#include <string>

// Marks a literal for lupdate without Qt's headers; expands to the literal,
// exactly as Qt's own definition, which may follow it in the same file.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Gives the translation of a CP932 text under context, in CP932.
using TextLookup = std::string (*)(const char* context, const char* cp932);

// Installed once at start, before any thread is started; nullptr removes it.
void SetTextLookup(TextLookup lookup);

// The text in the user interface's language (CP932); text itself without a
// lookup or a translation.
std::string Translated(const char* context, const char* cp932);
