/*
 * Fills a reward slot's clip from its view when the slot is completed, and keeps the helper that
 * shows the item's information until the slot is destroyed.
 */
#include "game/view/windows/quest/QuestDropItemMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/quest/QuestDropItemView.h"

namespace game {

void QuestDropItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _injector);
}

void QuestDropItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("item_count_txt")))
        count->setText(std::to_string(_view->count()));
    auto* image = dynamic_cast<UIImage*>(clip->getChildByName("drop_item_image"));
    if (!image) return;
    const auto& asset = _view->asset();
    if (!asset) {
        if (_view->directURL()) image->setImageSrc(*_view->directURL());
        return;
    }
    // With an item the view's directURL is not looked at, even when the item has no picture.
    image->setImageSrc(asset->imgSource().empty() ? UNKNOWN_IMAGE : asset->imgSource());
    _info = std::make_shared<ItemWithInfoViget>(asset, image->sharedSelf());
    // The helper gets its dependencies before it is registered.
    _injector->injectInto(_info);
    _info->register_();
}

void QuestDropItemMediator::destroy() {
    // The helper exists only if an item was shown; it goes before the base class tears down.
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
