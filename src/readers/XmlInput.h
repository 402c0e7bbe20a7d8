// An XML measurement file held for reading: its text as UTF-8, the parsed
// tree, and the line of every element, so that a reader can name the line
// of what it refuses. Elements and attributes are matched by their local
// name: with or without a namespace, and whatever prefix (declared or not)
// the file puts before it.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

class XmlInput {
public:
    // Decodes the bytes (a UTF-8 or UTF-16 byte-order mark is honoured,
    // otherwise UTF-8) and parses them; false when they are no well-formed
    // XML, with the reason (CP932) and the line.
    bool Load(std::string_view bytes, std::string& reason, int& line);

    pugi::xml_node Root() const { return document_.document_element(); }

    // 1-based line of the element's start tag (0 when unknown).
    int Line(pugi::xml_node node) const;

    // The numbers of the element's text, separated by blanks, and the line
    // of each. false when one of them is no number, with the line where it
    // stands.
    bool Numbers(
        pugi::xml_node element, std::vector<double>& values, std::vector<int>& lines, int& badLine) const;

private:
    int LineAt(std::ptrdiff_t offset) const;

    std::string text_;
    std::vector<std::size_t> lineStarts_; // offsets of every line's first byte
    pugi::xml_document document_;
};

// The name without its prefix: "n42:Spectrum" -> "Spectrum".
std::string_view LocalName(const char* name);

// The first element child, or attribute, whose local name is name; empty
// when there is none.
pugi::xml_node Child(pugi::xml_node parent, std::string_view name);
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view name);

// Every element below node (in document order) whose local name is name.
std::vector<pugi::xml_node> Descendants(pugi::xml_node node, std::string_view name);

// The element's text (all its text and CDATA pieces) without the blanks at
// either end.
std::string Text(pugi::xml_node element);

// The local name of the bytes' first element, found without parsing the
// rest, so that a damaged file is still recognised. Empty when the bytes do
// not begin as XML does.
std::string RootElementName(std::string_view bytes);
