/*
 * Fills the "%s" places of a message from left to right.
 */
#include "translation/FillIn.h"

std::string FillIn(std::string text, std::initializer_list<std::string_view> parts)
{
    std::size_t from = 0;
    for (const std::string_view part : parts) {
        const std::size_t at = text.find("%s", from);
        // Parts left over are dropped; places left over keep their "%s".
        if (at == std::string::npos)
            break;
        text.replace(at, 2, part);
        from = at + part.size();
    }
    return text;
}
