/*
 * Decodes one library item from its XML and answers lookups on the result. init() walks the
 * children once, sending each by its tag to the element, shape or room item list, then reads the
 * scaling grid in a second pass. Elements and shapes are injected and initialised as they are
 * made, so inject() must have run on the item first. The lookups return none when nothing matches.
 */
#include "game/model/assets/keyframeData/KeyframeLibraryItem.h"

#include <algorithm>

#include "game/model/Environment.h"
#include "game/model/assets/keyframeData/KeyframeElementImp.h"
#include "game/model/assets/keyframeData/KeyframeElementType.h"
#include "game/model/assets/keyframeData/KeyframeShapeType.h"
#include "game/model/assets/keyframeData/KeyframeXmlNumbers.h"
#include "game/model/assets/keyframeData/TextLibraryChild.h"

namespace game {

KeyframeLibraryItem::KeyframeLibraryItem(const pugi::xml_node& xml,
                                         std::weak_ptr<const KeyframeXMLLibrary> library)
    : _xml(xml),
      _library(std::move(library)),
      _className(xml.attribute("class").value()),
      _libraryName(xml.attribute("libraryName").value()) {}

void KeyframeLibraryItem::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _environment);
}

// Adds an element at the front of the list, numbered by how many of its name are already there.
// For children a, b, a in the file the list ends as a (index 1), b (index 0), a (index 0), so a
// search for "a" meets the one with index 1. Children with no name attribute share the empty name
// and are counted together.
template <class Element>
void KeyframeLibraryItem::addChild(const pugi::xml_node& xml) {
    const std::string name = xml.attribute("name").value();
    const auto index = std::count_if(_children.begin(), _children.end(),
                                     [&](const auto& child) { return child->name() == name; });
    auto child = std::make_shared<Element>(xml, static_cast<int>(index), _library);
    // Injection comes before init(), which reads the scale from the injected environment.
    _injector->injectInto(child);
    child->init();
    _children.insert(_children.begin(), std::move(child));
}

void KeyframeLibraryItem::init() {
    const pugi::xml_node xml = _xml;
    // Released on every path: a description that fails is not read again.
    _xml = pugi::xml_node();
    for (const pugi::xml_node child : xml.children()) {
        // Text between the tags is also a node but has no tag name, so parse() below would reject
        // it.
        if (child.type() != pugi::node_element) continue;
        // A "value" child is a known kind and passes here, but no branch takes it; the loop after
        // this one reads it.
        const KeyframeElementType& kind = KeyframeElementType::parse(child.name());
        if (kind == KeyframeElementType::ELEMENT) {
            addChild<KeyframeElementImp>(child);
        } else if (kind == KeyframeElementType::TEXT) {
            addChild<TextLibraryChild>(child);
        } else if (kind == KeyframeElementType::SHAPE) {
            // The shape's "type" attribute picks the class. The new shape has only its name and
            // type until init() reads its geometry.
            auto shape = KeyframeShapeType::parse(child.attribute("type").value()).createShape(child);
            _injector->injectInto(shape);
            shape->init();
            _shapes.push_back(std::move(shape));
        } else if (kind == KeyframeElementType::ITEM) {
            _items.emplace_back(child);
        }
    }
    const double m = _environment->scaleMultilier();
    // Only the value named "scalingGrid" is used; if there are several, emplace() replaces the
    // grid and the last one stays. Without one the grid remains unset.
    for (const pugi::xml_node value : xml.children("value"))
        if (std::string_view(value.attribute("name").value()) == "scalingGrid")
            _scaleGrid.emplace(KeyframeXmlNumbers::scaledInt(value, "left", m),
                               KeyframeXmlNumbers::scaledInt(value, "right", m),
                               KeyframeXmlNumbers::scaledInt(value, "top", m),
                               KeyframeXmlNumbers::scaledInt(value, "bottom", m));
}

std::shared_ptr<KeyframeElement> KeyframeLibraryItem::getChildAt(int index) const {
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

std::shared_ptr<KeyframeElement> KeyframeLibraryItem::getChildByName(const std::string& name) const {
    for (const auto& child : _children)
        if (child->name() == name) return child;
    return nullptr;
}

std::shared_ptr<KeyframeShape> KeyframeLibraryItem::getShapeAt(int index) const {
    if (index < 0 || index >= numShapes()) return nullptr;
    return _shapes[static_cast<size_t>(index)];
}

std::shared_ptr<KeyframeShape> KeyframeLibraryItem::getShapeByName(const std::string& name,
                                                                   const KeyframeShapeType* type) const {
    // A null type matches every kind, so the first shape of the name is returned whatever it is.
    for (const auto& shape : _shapes)
        if (shape->name() == name && (!type || shape->type() == *type)) return shape;
    return nullptr;
}

// Finds by name first and checks the kind afterwards, unlike getShapeByName() with a type. If a
// path "a" comes before a rect "a", asking here for the rect gives none, while getShapeByName()
// with RECT skips the path and finds it.
std::shared_ptr<KeyframeShape> KeyframeLibraryItem::firstShapeOf(const std::string& name,
                                                                 const KeyframeShapeType& type) const {
    auto shape = getShapeByName(name);
    return shape && shape->type() == type ? shape : nullptr;
}

std::shared_ptr<KeyframeShape> KeyframeLibraryItem::getRectShape(const std::string& name) const {
    return firstShapeOf(name, KeyframeShapeType::RECT);
}

std::shared_ptr<KeyframeShape> KeyframeLibraryItem::getPolygoneShape(const std::string& name) const {
    return firstShapeOf(name, KeyframeShapeType::POLYGONE);
}

std::shared_ptr<KeyframeShape> KeyframeLibraryItem::getPathShape(const std::string& name) const {
    return firstShapeOf(name, KeyframeShapeType::PATH);
}

}  // namespace game
