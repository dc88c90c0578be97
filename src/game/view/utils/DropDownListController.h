#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/BaseController.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class TextField;
}  // namespace platform::display

namespace game {

// A drop-down list of texts. Closed, it shows the selected value in "txt_selected"; a
// tap on "bg_selected" (or a click of the optional button "btn_open") opens it: the
// background, the first child of "drop_down_list_bg", grows to the list and the other
// values are listed below one another. Picking one selects it, closes the list and
// sends the selected text (a std::string).
class DropDownListController : public BaseController {
public:
    static constexpr int DEFAULT_ITEM_HEIGHT = 30;

    DropDownListController(std::shared_ptr<platform::display::DisplayObjectContainer> list,
                           std::vector<std::string> values, std::string selected);

    const std::string& selected() const { return _selected; }
    // Selects a value of the list and opens the list; any other value is ignored.
    void setSelected(const std::string& value);
    int itemHeight() const { return _itemHeight; }
    // Sets the height of a row and opens the list; 0 or less is ignored.
    void setItemHeight(int value);
    // Closes the list.
    void clearContainer();
    void destroy() override;

private:
    struct Item {
        std::shared_ptr<platform::display::TextField> field;
        platform::display::ScopedEventListener touch;
    };

    platform::display::DisplayObjectContainer* container() const;
    platform::display::DisplayObject* background() const;
    platform::display::TextField* selectedText() const;
    void draw();
    void toggle();
    void showSelected();
    void pick(std::string value);

    std::vector<std::string> _values;
    std::string _selected;
    int _itemHeight = DEFAULT_ITEM_HEIGHT;
    std::vector<Item> _items;
    platform::display::ScopedEventListener _selectedTouch;
    platform::mvc::ScopedConnection _openClick;
};

}  // namespace game
