/*
 * Sets the slot's picture and ties an info helper to the slot's clip. The helper is created,
 * injected and registered in completed(), and removed in destroy().
 */
#include "game/view/windows/chest/ChestItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/chest/ChestItemView.h"

namespace game {

void ChestItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    // Kept because the helper is built only in completed() and is injected there; the injector has
    // to live until then.
    _injector = &in;
    in.fill(_view);
}

void ChestItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& item = _view->item();
    if (!clip || !item) return;
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("image")))
        image->setImageSrc(item->imgSource().empty() ? std::string(UNKNOWN_IMAGE) : item->imgSource());
    _info = std::make_shared<ItemWithInfoViget>(item, clip);
    _injector->injectInto(_info);
    _info->register_();
}

void ChestItemMediator::destroy() {
    // Null when completed() returned early for want of a clip or an item.
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
