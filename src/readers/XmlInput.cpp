/*
 * Parses XML with pugixml, finds elements and attributes in it and turns element text into strings
 * or numbers. Load must run first: it keeps the decoded text and the offset of each line start,
 * which LineAt uses to turn the parser's offsets into 1-based lines for faults. Names are compared
 * without their namespace prefix. RootElementName does without the parser and scans only the start
 * of the bytes, so a file's root can be told before it is loaded.
 */
#include "readers/XmlInput.h"

#include "measurement/StrictNumber.h"
#include "measurement/TextEncoding.h"
#include "spectrum/NumberText.h"
#include "translation/TextLookup.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// Around pugixml's reason, which is in English ASCII.
constexpr char kNotXml[] = QT_TRANSLATE_NOOP("XmlInput", "XMLとして読めません（");
constexpr char kNotXmlAfter[] = QT_TRANSLATE_NOOP("XmlInput", "）。");

bool IsElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

} // namespace

bool XmlInput::Load(std::string_view bytes, std::string& reason, int& line)
{
    text_ = DecodeToUtf8(bytes, "UTF-8");
    lineStarts_.assign(1, 0);
    for (std::size_t i = 0; i < text_.size(); ++i)
        if (text_[i] == '\n')
            lineStarts_.push_back(i + 1);
    // The parser gets the same decoded text that lineStarts_ was built from, already in UTF-8, so
    // its offsets and the line starts agree.
    const pugi::xml_parse_result result
        = document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result)
        return true;
    reason = Translated("XmlInput", kNotXml) + result.description() + Translated("XmlInput", kNotXmlAfter);
    line = LineAt(result.offset);
    return false;
}

int XmlInput::LineAt(std::ptrdiff_t offset) const
{
    // pugixml gives a negative offset for a node whose position it cannot tell.
    if (offset < 0)
        return 0;
    const auto after
        = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(after - lineStarts_.begin());
}

int XmlInput::Line(pugi::xml_node node) const { return node ? LineAt(node.offset_debug()) : 0; }

// Splits each text or CDATA piece on its own, so a number cannot run across two pieces. values and
// lines stay parallel; an element without text gives true and two empty lists. On a bad number
// badLine is set, and the lists hold the numbers before it.
bool XmlInput::Numbers(
    pugi::xml_node element, std::vector<double>& values, std::vector<int>& lines, int& badLine) const
{
    values.clear();
    lines.clear();
    for (pugi::xml_node piece = element.first_child(); piece; piece = piece.next_sibling()) {
        if (piece.type() != pugi::node_pcdata && piece.type() != pugi::node_cdata)
            continue;
        const std::string_view text = piece.value();
        // Line breaks inside the text keep their count through the parser's
        // line-end folding, so a number's line is the piece's line plus the
        // breaks before it.
        int line = LineAt(piece.offset_debug());
        std::size_t position = 0;
        while (true) {
            for (; position < text.size() && IsBlank(text[position]); ++position)
                line += text[position] == '\n' ? 1 : 0;
            if (position == text.size())
                break;
            std::size_t end = position;
            while (end < text.size() && !IsBlank(text[end]))
                ++end;
            double value = 0;
            if (!ParseNumber(text.substr(position, end - position), value)) {
                badLine = line;
                return false;
            }
            values.push_back(value);
            lines.push_back(line);
            position = end;
        }
    }
    return true;
}

std::string_view LocalName(const char* name)
{
    // The result is a view into name, which must outlive it; "a:Data" gives "Data".
    const char* colon = std::strrchr(name, ':');
    return colon != nullptr ? std::string_view(colon + 1) : std::string_view(name);
}

pugi::xml_node Child(pugi::xml_node parent, std::string_view name)
{
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling())
        if (IsElement(child) && LocalName(child.name()) == name)
            return child;
    return {};
}

pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name)
{
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        if (LocalName(attribute.name()) == name)
            return attribute;
    return {};
}

std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view name)
{
    std::vector<pugi::xml_node> found;
    // An explicit stack: a deeply nested file must not exhaust the call stack.
    std::vector<pugi::xml_node> pending;
    // Children are pushed last to first, so that the first is taken next and the matches come out
    // in document order. The search goes on below a match, so matches nested in it are found too;
    // node itself is not tested.
    for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
        pending.push_back(child);
    while (!pending.empty()) {
        const pugi::xml_node current = pending.back();
        pending.pop_back();
        if (!IsElement(current))
            continue;
        if (LocalName(current.name()) == name)
            found.push_back(current);
        for (pugi::xml_node child = current.last_child(); child; child = child.previous_sibling())
            pending.push_back(child);
    }
    return found;
}

std::string Text(pugi::xml_node element)
{
    std::string text;
    // The pieces are joined before trimming, so blanks go only at the ends of the whole text and
    // stay between pieces.
    for (pugi::xml_node piece = element.first_child(); piece; piece = piece.next_sibling())
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata)
            text += piece.value();
    return std::string(TrimBlanks(text));
}

std::string RootElementName(std::string_view bytes)
{
    // The first element stands near the start; a prefix is enough (cut at
    // an even length in UTF-16, so that it stays whole).
    std::size_t length = std::min<std::size_t>(bytes.size(), 8192);
    if (HasUtf16Mark(bytes))
        length &= ~std::size_t(1);
    const std::string text = DecodeToUtf8(bytes.substr(0, length), "UTF-8");
    std::size_t position = 0;
    while (true) {
        position = text.find_first_not_of(kBlanks, position);
        if (position == std::string::npos || text[position] != '<')
            return {};
        // Comments are tested before other "<!" markup, because a comment may hold a ">" that does
        // not end it.
        if (text.compare(position, 4, "<!--") == 0) {
            position = text.find("-->", position + 4);
            if (position == std::string::npos)
                return {};
            position += 3;
        } else if (text.compare(position, 2, "<?") == 0 || text.compare(position, 2, "<!") == 0) {
            position = text.find('>', position + 2);
            if (position == std::string::npos)
                return {};
            position += 1;
        } else {
            const std::size_t end = text.find_first_of(" \t\r\n/>", position + 1);
            if (end == std::string::npos)
                return {};
            const std::string name = text.substr(position + 1, end - position - 1);
            return std::string(LocalName(name.c_str()));
        }
    }
}
