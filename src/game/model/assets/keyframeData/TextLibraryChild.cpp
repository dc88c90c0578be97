/*
 * Fills a text child from its XML node: the base class reads the common part first, then the
 * format, default text, frame and raw attributes follow.
 */
#include "game/model/assets/keyframeData/TextLibraryChild.h"

#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"

namespace game {

void TextLibraryChild::decode(const pugi::xml_node& xml, double m) {
    KeyframeElementImp::decode(xml, m);
    std::map<std::string, std::string> entries;
    // Of two entries with the same name the later one wins.
    for (const pugi::xml_node entry : xml.children("format"))
        entries[entry.attribute("name").value()] = entry.text().get();
    _format = TextChildFormat(std::move(entries), m);

    // The default text is there only when one "value" names it.
    pugi::xml_node defaultText;
    int named = 0;
    for (const pugi::xml_node value : xml.children("value"))
        if (std::string_view(value.attribute("name").value()) == "text") {
            defaultText = value;
            ++named;
        }
    // With two such nodes the text stays unset, while a single empty one sets it to an empty text.
    if (named == 1) _text = defaultText.text().get();

    _x = KeyframeXmlNumbers::scaledInt(xml, "x", m);
    _y = KeyframeXmlNumbers::scaledInt(xml, "y", m);
    _width = KeyframeXmlNumbers::scaledInt(xml, "width", m);
    _height = KeyframeXmlNumbers::scaledInt(xml, "height", m);
    // These copies are not scaled: with x="10" and m = 2, x() is 20 but attribute("x") is "10".
    for (const pugi::xml_attribute attribute : xml.attributes())
        _attributes[attribute.name()] = attribute.value();
}

std::string TextLibraryChild::attribute(const std::string& name) const {
    const auto found = _attributes.find(name);
    return found == _attributes.end() ? std::string() : found->second;
}

}  // namespace game
