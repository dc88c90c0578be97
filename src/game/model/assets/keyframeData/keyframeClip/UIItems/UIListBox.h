#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/assets/keyframeData/keyframeClip/UIItems/KeyframeUIItem.h"
#include "platform/display/Geometry.h"

namespace platform::controls {
class List;
class ListItem;
}  // namespace platform::controls
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {
class ItemsCollection;
class CompositionSprite;
class KeyframeElement;
class KeyframeViewParts;
class ListType;
}  // namespace game

namespace game::keyframeData {

// A list of the older UI-item layer: the child clip is wrapped in place, the wrapper
// moves to the rectangle "listbox_bounds" of the element's library item, and a list
// control of the rectangle's size lies over the clip. The list scrolls sideways when
// it must and never up and down. The element's "list_type", "listbox_layout_type" (a
// layout kind, required) and "listbox_layout_gap" choose the list and its layout. The
// list's views come from the mediator's "<name>_createListItem"; the list box keeps
// every view made and disposes them with itself.
class UIListBox : public KeyframeUIItem {
public:
    using CreateListItem = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    UIListBox(std::shared_ptr<platform::display::DisplayObjectContainer> clip,
              std::shared_ptr<KeyframeElement> element, const KeyframeViewParts& parts);

    void declareUIMembers(UIMemberTable& table) const override;
    const KeyframeClipItemType& uiType() const override;

    const std::shared_ptr<platform::controls::List>& list() const { return _list; }
    void setCreateListItem(CreateListItem factory) { _createListItem = std::move(factory); }
    const std::shared_ptr<ItemsCollection>& collection() const { return _collection; }
    // The collection shown before is released first (writing the same one again changes nothing).
    void setCollection(std::shared_ptr<ItemsCollection> collection);
    int gap() const { return _gap; }
    const ListType& listType() const { return *_listType; }
    const platform::display::Rect& bounds() const { return _bounds; }
    const std::shared_ptr<CompositionSprite>& wrapper() const { return _wrapper; }
    // The view made here that shows the entry now, or null.
    platform::display::DisplayObject* getItemView(const platform::controls::ListItem& item) const;
    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& renderers() const {
        return _renderers;
    }

    std::string uiName() const;
    std::string name() const override { return uiName(); }
    platform::display::DisplayObject* displayObject() const override;
    // Disposes the clip, the list and every view made; drops the factory and the collection.
    void destroy() override;

private:
    std::shared_ptr<platform::display::DisplayObject> makeRenderer();

    std::shared_ptr<platform::display::DisplayObjectContainer> _clip;
    std::shared_ptr<CompositionSprite> _wrapper;
    platform::display::Rect _bounds;
    const ListType* _listType;
    int _gap = 0;
    std::shared_ptr<platform::controls::List> _list;
    CreateListItem _createListItem;
    std::shared_ptr<ItemsCollection> _collection;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _renderers;
};

}  // namespace game::keyframeData
