#pragma once

#include <string>
#include <vector>

#include "game/model/binding/IPropertyObject.h"
#include "game/model/binding/UIMemberTable.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

// A UI item of a loaded clip: its element name, its display object and its properties.
class UIItem : public virtual IPropertyObject {
public:
    virtual std::string name() const = 0;
    virtual platform::display::DisplayObject* displayObject() const = 0;
    virtual void destroy() = 0;
    virtual std::vector<std::string> propertyKeys() const = 0;

    // The class's events and callback slots; called once per class, a subclass calling its
    // base's first.
    virtual void declareUIMembers(UIMemberTable&) const {}
};

}  // namespace game
