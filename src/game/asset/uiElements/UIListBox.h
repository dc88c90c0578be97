#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/asset/xmlui/UIItemSprite.h"
#include "platform/controls/List.h"

namespace game {

class ItemsCollection;
class ListType;

// A pack element hosting a list control. Its item views come from the mediator's
// "<name>_createListItem" function, its data from a collection of the model; the list
// asks for views only while it has entries to show and recycles them as it scrolls.
// The child shape "listbox_bounds" (required) gives the list's size; the element's
// "list_type", "listbox_layout_type", "listbox_layout_gap", "listbox_horizontal_align"
// and "listbox_vertical_align" choose the list and its layout.
class UIListBox : public UIItemSprite {
public:
    using ItemFactory = std::function<std::shared_ptr<platform::display::DisplayObject>()>;

    void declareUIPostConstruct(UIPostConstructTable& table) const override;
    void declareUIMembers(UIMemberTable& table) const override;
    void init(const std::shared_ptr<UILibraryElementAsset>& element);

    void setCreateListItem(ItemFactory factory) { _createListItem = std::move(factory); }

    const std::shared_ptr<ItemsCollection>& collection() const { return _collection; }
    // Releases the collection written before (writing the same one again changes nothing).
    void setCollection(std::shared_ptr<ItemsCollection> collection);
    std::shared_ptr<platform::controls::ILayout> layout() const;
    void setLayout(std::shared_ptr<platform::controls::ILayout> layout);

    // The first view made that shows the item now, or null (a view the list has set aside
    // still holds its last entry but shows nothing).
    platform::display::DisplayObject* getItemView(const platform::controls::ListItem& item) const;
    const std::shared_ptr<platform::controls::List>& baseList() const { return _list; }
    // Every view the list asked for, in the order made, also those it has since set aside.
    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& rendererList() const {
        return _rendererList;
    }
    const ListType* listType() const { return _listType; }
    int gap() const { return _gap; }

    // The "listbox_bounds" rectangle's.
    float width() override { return _rectangle.width; }
    float height() override { return _rectangle.height; }

    void destroy() override;

protected:
    virtual std::shared_ptr<platform::controls::List> createList();

private:
    std::shared_ptr<platform::display::DisplayObject> makeItemView();

    std::shared_ptr<platform::controls::List> _list;
    const ListType* _listType = nullptr;
    ItemFactory _createListItem;
    int _gap = 0;
    std::shared_ptr<ItemsCollection> _collection;
    platform::display::Rect _rectangle;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> _rendererList;
};

}  // namespace game
