/*
 * Decides once, when the control is complete, whether a drop shows its real picture or the unknown
 * one, and attaches the information helper only to a revealed item. The helper is built by hand,
 * so this class also injects, registers and removes it.
 */
#include "game/view/windows/room/RoomDropItemMediator.h"

#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"
#include "game/utils/FillIfMapped.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/room/RoomDropItemView.h"

namespace game {

void RoomDropItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view);
    fillIfMapped(in, _items);
    // Kept as a plain pointer for completed() to inject the helper with; it is not owned, so the
    // injector must still exist then.
    _injector = &in;
}

void RoomDropItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    const auto& item = _view->item();
    auto* image = clip ? dynamic_cast<UIImage*>(clip->getChildByName("drop_item_image")) : nullptr;
    if (!image || !item) return;
    // Without a controller or an item id the item counts as not owned, and only the view's show
    // flag can reveal it.
    const bool owned = _items && item->id() && _items->getItemCount(*item->id()) > 0;
    if (!_view->show() && !owned) {
        image->setImageSrc(UNKNOWN_IMAGE);
        return;
    }
    // An address that plainAddress turns down gets the unknown picture too, but the information
    // helper is still attached.
    image->setImageSrc(TaskPictures::plainAddress(item->imgSource()) ? item->imgSource() : UNKNOWN_IMAGE);
    _info = std::make_shared<ItemWithInfoViget>(item, image->sharedSelf());
    _info->inject(*_injector);
    _info->register_();
}

void RoomDropItemMediator::destroy() {
    // The touch handler ends with the renderer, and lets go of the picture.
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
