/*
 * Fills one drop entry when its clip is ready and, for puzzle pieces, adds a unit to the
 * inventory. The tap helper it creates for the picture lives until destroy().
 */
#include "game/view/windows/room/CompleteDropItemMediator.h"

#include <string>

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/room/CompleteDropItemView.h"

namespace game {

void CompleteDropItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _injector);
    fillIfMapped(in, _items);
}

void CompleteDropItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& asset = _view->asset();
    // Without a clip or an asset nothing is filled, and a puzzle piece is not credited either.
    if (!clip || !asset) return;
    if (auto* count = dynamic_cast<UITextField*>(clip->getChildByName("item_count_txt"))) {
        count->setText(std::to_string(_view->count()));
        count->setAlign("right", "");
    }
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("drop_item_image"))) {
        image->setImageSrc(asset->imgSource());
        // The order matters: the helper gets its dependencies injected before it is registered.
        _info = std::make_shared<ItemWithInfoViget>(asset, image->sharedSelf());
        _injector->injectInto(_info);
        _info->register_();
    }
    // Independent of the count shown: an entry reading 3 still adds 1 here. Each run of
    // completed() adds again, so it must run once per entry.
    if (asset->type() == PUZZLE_PIECE && _items && asset->id()) _items->addItem(*asset->id(), 1);
}

void CompleteDropItemMediator::destroy() {
    // The entry goes with the row; only the tap handler is this mediator's.
    if (_info) _info->remove();
    // Removed first, then released, while the picture it is attached to still exists.
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
