/*
 * Ties a card slot to the panel it drives, finding the panel's picture once, at construction, and
 * sharing its ownership.
 */
#include "game/view/windows/collections/CollectionItemView.h"

#include "game/asset/uiElements/UIImage.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

CollectionItemView::CollectionItemView(
    std::shared_ptr<platform::display::DisplayObjectContainer> panelContainer, const Description& description)
    : _panelContainer(std::move(panelContainer)), _description(description) {
    setName(NAME);
    // Without a panel the slot has no picture, and item() stays null.
    if (!_panelContainer) return;
    if (auto* image = dynamic_cast<UIImage*>(_panelContainer->getChildByName("item")))
        _item = std::static_pointer_cast<UIImage>(image->sharedSelf());
}

}  // namespace game
