/*
 * Keeps one slot's image and count text and fills them from the items controller. The clip and the
 * controller may come in either order: both setters end in updateView(), which draws only what is
 * ready.
 */
#include "game/view/room/panels/SlotPowerUpView.h"

#include "game/asset/common/inventory/PowerUPAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/inventory/ItemsController.h"

namespace game {

SlotPowerUpView::SlotPowerUpView(std::string type, std::string soundSrc)
    : UIControlView(SOURCE, ITEM, false, false), _type(std::move(type)), _soundSrc(std::move(soundSrc)) {
    setName(_type);
}

SlotPowerUpView::~SlotPowerUpView() = default;

void SlotPowerUpView::setControlClip(std::shared_ptr<UIClip> clip) {
    if (clip) {
        _image = clip->getChildByName("img");
        _countText = dynamic_cast<UITextField*>(clip->getChildByName("count_txt"));
    }
    UIControlView::setControlClip(std::move(clip));
    updateView();
}

void SlotPowerUpView::dispose() {
    _image = nullptr;
    _countText = nullptr;
    _items.reset();
    UIControlView::dispose();
}

platform::display::DisplayObject* SlotPowerUpView::image() const {
    // Reading the image has this side effect, so updateView() uses the member directly instead.
    if (auto* picture = dynamic_cast<UIImage*>(_image)) picture->setDisposable(false);
    return _image;
}

void SlotPowerUpView::setItemsController(std::shared_ptr<ItemsController> items) {
    _items = std::move(items);
    updateView();
}

std::shared_ptr<PowerUPAsset> SlotPowerUpView::asset() const {
    // A record that is not a power-up gives null, like a missing controller.
    return _items ? std::dynamic_pointer_cast<PowerUPAsset>(_items->getItemAsset(_type)) : nullptr;
}

int32_t SlotPowerUpView::count() const {
    // Without a controller the slot reads as having none owned.
    return _items ? _items->getItemCount(_type) : 0;
}

void SlotPowerUpView::updateView() {
    updateCount();
    const auto record = asset();
    // A record with an empty picture source leaves the current picture in place.
    if (auto* picture = dynamic_cast<UIImage*>(_image); picture && record && !record->imgSource().empty())
        picture->setImageSrc(record->imgSource());
}

void SlotPowerUpView::updateCount() {
    // Before the controller arrives the clip's own text stays, rather than a "0".
    if (_countText && _items) _countText->setText(std::to_string(count()));
}

}  // namespace game
