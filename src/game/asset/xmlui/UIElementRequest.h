#pragma once

#include <memory>

#include "platform/display/Event.h"

namespace platform::display {
class DisplayObject;
}

namespace game {

class UILibraryElementAsset;

// The library's question for the control of an instance element; it does not bubble, and
// its first answer stops it.
class UIElementRequest : public platform::display::Event {
public:
    static constexpr const char* UI_ELEMENT_REQUEST = "ui_element_request";

    explicit UIElementRequest(std::shared_ptr<UILibraryElementAsset> element);

    const std::shared_ptr<UILibraryElementAsset>& elementAsset() const { return _element; }
    // Fails with "Responce already exists!" on a second answer.
    void setResponce(std::shared_ptr<platform::display::DisplayObject> instance);
    const std::shared_ptr<platform::display::DisplayObject>& uiElement() const { return _response; }

private:
    std::shared_ptr<UILibraryElementAsset> _element;
    std::shared_ptr<platform::display::DisplayObject> _response;
};

}  // namespace game
