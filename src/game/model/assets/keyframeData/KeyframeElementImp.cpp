/*
 * Builds an element in two stages. The constructor copies the attributes, while init() decodes the
 * properties, because they need the scale of the environment that inject() supplies.
 */
#include "game/model/assets/keyframeData/KeyframeElementImp.h"

#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/KeyframeXMLLibrary.h"
#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"

namespace game {

KeyframeElementImp::KeyframeElementImp(const pugi::xml_node& xml, int index,
                                       std::weak_ptr<const KeyframeXMLLibrary> library)
    : _xml(xml),
      _name(xml.attribute("name").value()),
      _index(index),
      _type(xml.name()),
      _libraryName(xml.attribute("libraryName").value()),
      _library(std::move(library)) {}

void KeyframeElementImp::inject(platform::mvc::Injector& in) {
    in.fill(_environment);
}

void KeyframeElementImp::init() {
    decode(_xml, _environment->scaleMultilier());
    // The node is only a handle into the parsed document and does not keep it alive, so it is
    // dropped once decoded.
    _xml = pugi::xml_node();
}

void KeyframeElementImp::decode(const pugi::xml_node& xml, double m) {
    // A repeated property name overwrites the earlier value, so the last one in the file counts.
    for (const pugi::xml_node property : xml.children("property"))
        _properties[property.attribute("name").value()] =
            KeyframeXmlNumbers::propertyValue(property.text().get(), m);
}

std::shared_ptr<KeyframeLibraryItem> KeyframeElementImp::libraryItem() const {
    const auto library = _library.lock();
    return library ? library->getLibraryItem(_libraryName) : nullptr;
}

}  // namespace game
