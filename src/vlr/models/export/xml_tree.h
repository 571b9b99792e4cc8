// The element tree of the XML timeline documents and their one serialisation: UTF-8, the
// declaration <?xml version='1.0' encoding='utf-8'?>, one element per line indented by a given
// unit per level, attributes in the order set, text between the tags, self-closing empty elements
// ("<track />"), no final line break.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vlr::models::exporters {

struct XmlElement {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::list<XmlElement> children;  // a list, so references to children stay valid as it grows

    explicit XmlElement(std::string tag_name, std::vector<std::pair<std::string, std::string>> attrs = {},
                        std::string element_text = {});
    // Appends a child and returns it.
    XmlElement& add(std::string tag_name, std::vector<std::pair<std::string, std::string>> attrs = {},
                    std::string element_text = {});
    // Appends a child that holds only text.
    XmlElement& add_text(std::string tag_name, std::string element_text) {
        return add(std::move(tag_name), {}, std::move(element_text));
    }
    // The first child of that tag, or null.
    const XmlElement* find(std::string_view tag_name) const;
};

// The document text of the tree.
std::string serialize_xml(const XmlElement& root, std::string_view indent_unit);

}  // namespace vlr::models::exporters
