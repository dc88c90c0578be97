#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "game/model/assets/keyframeData/KeyframeElement.h"
#include "game/model/assets/keyframeData/KeyframeShape.h"
#include "game/model/assets/keyframeData/ScalingGrid.h"
#include "game/model/room/PlayRoomItemInfoXMLData.h"
#include "platform/mvc/Injector.h"

namespace game {

class Environment;
class KeyframeShapeType;
class KeyframeXMLLibrary;

// One symbol of a keyframe library as its description tells it ("libraryItem"): its
// class name in the library, the name elements refer to it by, its named children
// (last in the file first, as the older UI-item layer walks them), its shapes and room
// items in file order, and its scaling grid.
class KeyframeLibraryItem {
public:
    KeyframeLibraryItem(const pugi::xml_node& xml, std::weak_ptr<const KeyframeXMLLibrary> library);
    KeyframeLibraryItem(const KeyframeLibraryItem&) = delete;
    KeyframeLibraryItem& operator=(const KeyframeLibraryItem&) = delete;

    void inject(platform::mvc::Injector& in);
    // Decodes the children, then the scaling grid, and releases the XML. A child of an
    // unknown kind, a shape of an unknown type and a room item of an unknown type fail
    // with "Value <name> not exists in <enumeration>"; decoding stops there.
    void init();

    const std::string& className() const { return _className; }
    const std::string& libraryName() const { return _libraryName; }
    const std::optional<ScalingGrid>& scaleGrid() const { return _scaleGrid; }
    const std::vector<PlayRoomItemInfoXMLData>& items() const { return _items; }

    int numChildren() const { return static_cast<int>(_children.size()); }
    // None outside the list.
    std::shared_ptr<KeyframeElement> getChildAt(int index) const;
    // The first in list order, which is the last of that name in the file; or none.
    std::shared_ptr<KeyframeElement> getChildByName(const std::string& name) const;
    std::vector<std::shared_ptr<KeyframeElement>> childs() const { return _children; }

    int numShapes() const { return static_cast<int>(_shapes.size()); }
    std::shared_ptr<KeyframeShape> getShapeAt(int index) const;
    // The first shape in file order with the name and, when a type is given, of that type.
    std::shared_ptr<KeyframeShape> getShapeByName(const std::string& name,
                                                  const KeyframeShapeType* type = nullptr) const;
    // The first shape of the name when it is of the kind asked, else none.
    std::shared_ptr<KeyframeShape> getRectShape(const std::string& name) const;
    std::shared_ptr<KeyframeShape> getPolygoneShape(const std::string& name) const;
    std::shared_ptr<KeyframeShape> getPathShape(const std::string& name) const;

private:
    template <class Element>
    void addChild(const pugi::xml_node& xml);
    std::shared_ptr<KeyframeShape> firstShapeOf(const std::string& name, const KeyframeShapeType& type) const;

    pugi::xml_node _xml;
    std::weak_ptr<const KeyframeXMLLibrary> _library;
    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<Environment> _environment;
    std::string _className;
    std::string _libraryName;
    std::vector<std::shared_ptr<KeyframeElement>> _children;
    std::vector<std::shared_ptr<KeyframeShape>> _shapes;
    std::optional<ScalingGrid> _scaleGrid;
    std::vector<PlayRoomItemInfoXMLData> _items;
};

}  // namespace game
