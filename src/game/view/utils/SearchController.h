#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/BaseController.h"
#include "platform/display/EventDispatcher.h"

namespace platform::controls {
class ControlsInput;
}
namespace platform::display {
class DisplayObject;
}

namespace game {

class ISearchable;
class UITextInput;

// The search box of a list: a text input laid over the panel's "search_bounds" shape
// and a search button ("search_btn", else the panel's "icon"). Lifting a finger from the
// button sends the entries of the searched array whose text holds the typed key, in the
// array's order, as a SearchController::Entries.
//
// The key is plain text: its first "-" counts as a blank (so is each text's), and case
// never matters; no character of it has any special meaning, so any key is safe to
// search for. An empty key finds every entry.
class SearchController : public BaseController {
public:
    using Entries = std::vector<std::shared_ptr<ISearchable>>;

    SearchController(std::shared_ptr<platform::display::DisplayObjectContainer> panel,
                     platform::controls::ControlsInput& input);

    PropertyChangedSignal& propertyChangedSignal() override { return _searched; }

    // The caller's array itself: what it holds when the button is lifted is searched.
    void setArrayToSearch(std::shared_ptr<const Entries> toSearch);
    // The entries of the array whose text holds the key.
    Entries find(const std::string& key) const;
    // The input the key is typed in.
    UITextInput& textInput() const { return *_textInput; }

    // Disposes the input and the icon and stops listening; the caller's array is
    // forgotten and left as it was.
    void destroy() override;

    // The form texts are compared in: the first "-" a blank, lower case.
    static std::string normalize(const std::string& text);

private:
    std::shared_ptr<UITextInput> _textInput;
    std::shared_ptr<platform::display::DisplayObject> _button;
    std::shared_ptr<const Entries> _toSearch;
    platform::display::ScopedEventListener _buttonTouch;
    PropertyChangedSignal _searched;
};

}  // namespace game
