/*
 * Sends texts through one process-wide lookup, which SetTextLookup replaces.
 */
#include "translation/TextLookup.h"

namespace {
TextLookup g_lookup = nullptr;
}

void SetTextLookup(TextLookup lookup) { g_lookup = lookup; }

std::string Translated(const char* context, const char* cp932)
{
    // A std::string cannot be built from null.
    if (cp932 == nullptr)
        return std::string();
    return g_lookup != nullptr ? g_lookup(context, cp932) : std::string(cp932);
}
