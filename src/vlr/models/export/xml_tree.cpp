/*
 * Builds the document by walking the tree depth first and appending to one string that is passed
 * down by reference, so a subtree's text is never copied. One escaping routine serves attribute
 * values and element text with different rules for each. Tag and attribute names are written as
 * given and have to be valid XML names already.
 */
#include "vlr/models/export/xml_tree.h"

namespace vlr::models::exporters {

namespace {

void escape_into(std::string& out, std::string_view text, bool attribute) {
    for (const char ch : text) {
        switch (ch) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            // Only attribute values are delimited by double quotes, so a quote in text can stay.
            // Line breaks and tabs in an attribute become character references because an XML
            // parser would otherwise normalise them to spaces.
            case '"': out += attribute ? "&quot;" : "\""; break;
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\r': out += attribute ? "&#13;" : "\r"; break;
            case '\t': out += attribute ? "&#09;" : "\t"; break;
            default: out += ch;
        }
    }
}

void write_element(std::string& out, const XmlElement& element, std::string_view unit, int level) {
    for (int i = 0; i < level; ++i) out += unit;
    out += '<';
    out += element.tag;
    for (const auto& [name, value] : element.attributes) {
        out += ' ';
        out += name;
        out += "=\"";
        escape_into(out, value, true);
        out += '"';
    }
    if (element.children.empty() && element.text.empty()) {
        out += " />";
        return;
    }
    out += '>';
    escape_into(out, element.text, false);
    if (!element.children.empty()) {
        for (const auto& child : element.children) {
            // The break comes before each child, so an element with text and no children stays on
            // one line and gains no whitespace in its text.
            out += '\n';
            write_element(out, child, unit, level + 1);
        }
        out += '\n';
        for (int i = 0; i < level; ++i) out += unit;
    }
    out += "</";
    out += element.tag;
    out += '>';
}

}  // namespace

XmlElement::XmlElement(std::string tag_name, std::vector<std::pair<std::string, std::string>> attrs,
                       std::string element_text)
    : tag(std::move(tag_name)), attributes(std::move(attrs)), text(std::move(element_text)) {}

XmlElement& XmlElement::add(std::string tag_name, std::vector<std::pair<std::string, std::string>> attrs,
                            std::string element_text) {
    // Returning the new child makes chained calls nest: root.add("a").add("b") puts b inside a,
    // not beside it.
    return children.emplace_back(std::move(tag_name), std::move(attrs), std::move(element_text));
}

const XmlElement* XmlElement::find(std::string_view tag_name) const {
    for (const auto& child : children)
        if (child.tag == tag_name) return &child;
    return nullptr;
}

std::string serialize_xml(const XmlElement& root, std::string_view indent_unit) {
    std::string out = "<?xml version='1.0' encoding='utf-8'?>\n";
    write_element(out, root, indent_unit, 0);
    return out;
}

}  // namespace vlr::models::exporters
