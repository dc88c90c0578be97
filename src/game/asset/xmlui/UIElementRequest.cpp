/*
 * Carries an element record to the library's listeners and brings back the display object one of
 * them makes for it.
 */
#include "game/asset/xmlui/UIElementRequest.h"

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"

namespace game {

UIElementRequest::UIElementRequest(std::shared_ptr<UILibraryElementAsset> element)
    : Event(UI_ELEMENT_REQUEST), _element(std::move(element)) {}

void UIElementRequest::setResponce(std::shared_ptr<platform::display::DisplayObject> instance) {
    if (_response) throw platform::core::Error("Responce already exists!");
    _response = std::move(instance);
    // Listeners after the one that answered are not asked, so they make no control in vain.
    stopImmediatePropagation();
}

}  // namespace game
