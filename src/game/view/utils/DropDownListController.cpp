/*
 * Runs a drop-down list on a clip whose parts are looked up by name at each use. The background's
 * visibility is the open or closed state: a toggle reads it to choose between building the rows
 * and clearing them. Building starts with a clearing, so the rows follow the current values,
 * selection and row height. A tapped row goes the other way: it stores its text, closes the list
 * and then sends the signal.
 */
#include "game/view/utils/DropDownListController.h"

#include <algorithm>

#include "game/asset/uiElements/UIButton.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchEvent.h"

namespace game {

using platform::display::TextField;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

DropDownListController::DropDownListController(
    std::shared_ptr<platform::display::DisplayObjectContainer> list, std::vector<std::string> values,
    std::string selected)
    : BaseController(std::move(list)), _values(std::move(values)), _selected(std::move(selected)) {
    if (!clip()) throw platform::core::Error("DropDownListController: no list");
    // The container and its background are required; the text, the tap area and the button are
    // optional and skipped when absent.
    if (!container() || !background())
        throw platform::core::Error(
            "DropDownListController: the list has no \"drop_down_list_bg\" container with a background");
    clearContainer();
    showSelected();
    // The handlers capture this, so their scoped handles are members, and destroy() releases them.
    if (auto* tapArea = clip()->getChildByName("bg_selected"))
        _selectedTouch = tapArea->addScopedEventListener<TouchEvent>(
            TouchEvent::TOUCH, [this, tapArea](TouchEvent& event) {
                if (event.getTouch(tapArea, TouchPhase::Ended)) toggle();
            });
    if (auto* open = dynamic_cast<UIButton*>(clip()->getChildByName("btn_open")))
        _openClick = open->onClick().add([this](UIButton*) { toggle(); });
}

platform::display::DisplayObjectContainer* DropDownListController::container() const {
    auto* child = clip() ? clip()->getChildByName("drop_down_list_bg") : nullptr;
    return child ? child->asContainer() : nullptr;
}

platform::display::DisplayObject* DropDownListController::background() const {
    auto* list = container();
    return list && list->numChildren() > 0 ? list->getChildAt(0).get() : nullptr;
}

TextField* DropDownListController::selectedText() const {
    return clip() ? dynamic_cast<TextField*>(clip()->getChildByName("txt_selected")) : nullptr;
}

void DropDownListController::showSelected() {
    if (auto* text = selectedText()) text->setText(_selected);
}

void DropDownListController::draw() {
    clearContainer();
    showSelected();
    auto* list = container();
    auto* bg = background();
    if (!list || !bg) return;
    // The selected value gets no row, hence the minus one: four values with rows of 30 make 15 + 3
    // * 30 = 105.
    bg->setHeight(15 + static_cast<float>((static_cast<int>(_values.size()) - 1) * _itemHeight));
    const auto* format = selectedText();
    int row = 0;
    for (const std::string& value : _values) {
        if (value == _selected) continue;
        auto field = std::make_shared<TextField>(bg->width() - 10, static_cast<float>(_itemHeight), value,
                                                 format ? format->format() : platform::display::TextFormat{});
        field->setX(5);
        // The counter advances only for listed values, so the skipped one leaves no gap: with rows
        // of 30 they stand at 10, 40, 70.
        field->setY(static_cast<float>(10 + _itemHeight * row++));
        list->addChild(field);
        // The handler gets a raw pointer, so the field's own listener does not keep the field
        // alive; the shared pointer in _items does that.
        TextField* raw = field.get();
        auto touch =
            field->addScopedEventListener<TouchEvent>(TouchEvent::TOUCH, [this, raw](TouchEvent& event) {
                if (event.getTouch(raw, TouchPhase::Ended)) pick(raw->text());
            });
        _items.push_back({std::move(field), std::move(touch)});
    }
    list->setVisible(true);
    bg->setVisible(true);
}

void DropDownListController::pick(std::string value) {
    // Closing disposes the tapped field: its text was copied first.
    _selected = std::move(value);
    showSelected();
    clearContainer();
    // Sent last, so a receiver finds the new selection stored and the rows already gone.
    propertyChangedSignal().dispatch(std::any(_selected));
}

void DropDownListController::toggle() {
    auto* bg = background();
    if (bg && !bg->visible())
        draw();
    else
        clearContainer();
}

void DropDownListController::clearContainer() {
    if (auto* bg = background()) bg->setVisible(false);
    // The rows move to a local first, so _items is already empty while the fields are being
    // disposed. Each listener is released before its field.
    std::vector<Item> items = std::move(_items);
    _items.clear();
    for (Item& item : items) {
        item.touch.reset();
        item.field->removeFromParent(true);
    }
    // Anything else added to the list after its background goes too.
    if (auto* list = container())
        while (list->numChildren() > 1) list->removeChildAt(list->numChildren() - 1, true);
}

// Unlike a tapped row, this sends no signal, so code that sets the value is not called back for
// it.
void DropDownListController::setSelected(const std::string& value) {
    if (std::find(_values.begin(), _values.end(), value) == _values.end()) return;
    _selected = value;
    draw();
}

void DropDownListController::setItemHeight(int value) {
    if (value <= 0) return;
    _itemHeight = value;
    // Rows take their height and place when they are built, so a new height needs a rebuild.
    draw();
}

void DropDownListController::destroy() {
    // Clearing finds the parts through the clip, so it runs before the base class's teardown.
    clearContainer();
    _selectedTouch.reset();
    _openClick.reset();
    BaseController::destroy();
}

}  // namespace game
