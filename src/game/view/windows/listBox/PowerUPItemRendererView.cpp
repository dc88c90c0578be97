/*
 * The clip and the list data may come in either order. Each setter stores its part and ends in
 * showData(), which draws only when both are there. The clip's fields are looked up once in
 * setControlClip() and may stay null, so the methods that draw check them first.
 */
#include "game/view/windows/listBox/PowerUPItemRendererView.h"

#include <cstdio>

#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "game/model/inventory/IItemInfo.h"
#include "game/model/inventory/IUsableItem.h"
#include "game/model/inventory/InventoryItemIml.h"
#include "platform/display/FragmentFilter.h"

namespace game {

namespace kd = keyframeData;

void PowerUPItemRendererView::setControlClip(std::shared_ptr<KeyframeClip> clip) {
    _clip = std::move(clip);
    // A clip item that is missing or of another type leaves its field null, and the matching show
    // method then does nothing.
    _amount = std::dynamic_pointer_cast<kd::UITextField>(_clip->getUIItem(AMOUNT));
    _image = std::dynamic_pointer_cast<kd::UIImage>(_clip->getUIItem(IMAGE));
    _remainingTime = std::dynamic_pointer_cast<kd::UITextField>(_clip->getUIItem(REMAINING_TIME));
    if (_remainingTime) _remainingTime->setVisible(false);
    if (_clip->movie()) addChild(_clip->movie());
    showData();
}

void PowerUPItemRendererView::setData(const platform::controls::ListItem& data) {
    IListItemRenderer::setData(data);
    // Listeners hear of the new data before the entry is redrawn.
    _dataChanged.dispatch();
    showData();
}

std::shared_ptr<IItemInfo> PowerUPItemRendererView::itemInfo() const {
    if (auto item = data().as<InventoryItemIml>()) return item;
    return data().as<IItemInfo>();
}

void PowerUPItemRendererView::showData() {
    if (!_clip) return;
    const auto info = itemInfo();
    if (!info) return;
    const std::string source = info->imageSource();
    // An item without a picture address leaves the image as it was, so a reused entry keeps its
    // former picture.
    if (_image && !source.empty()) _image->setImageSrc(source);
    if (const auto usable = std::dynamic_pointer_cast<IUsableItem>(info)) showAmount(usable->amount());
}

void PowerUPItemRendererView::showAmount(int32_t amount) {
    if (_amount) _amount->setText(std::to_string(amount));
}

void PowerUPItemRendererView::showRemainingTime(double milliseconds) {
    if (!_remainingTime) return;
    _remainingTime->setVisible(milliseconds > 0);
    if (milliseconds <= 0) return;
    // Whole seconds, rounded down: 3,725,000 ms gives 3725 s, minutes 62 % 60 = 2 and seconds 5,
    // so "02:05"; the hour is dropped. 500 ms still shows, as "00:00".
    const auto seconds = static_cast<long long>(milliseconds / 1000);
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60 % 60, seconds % 60);
    _remainingTime->setText(text);
}

void PowerUPItemRendererView::addFilter(std::shared_ptr<platform::display::FragmentFilter> filter) {
    platform::display::DisplayObject* picture = _image ? _image->displayObject() : nullptr;
    if (!picture) return;
    // The old filter's cache is cleared while the picture still holds it; setFilter() then
    // replaces it.
    if (const auto& old = picture->filter()) old->clearCache();
    picture->setFilter(std::move(filter));
}

float PowerUPItemRendererView::width() {
    return _clip && _clip->movie() ? _clip->movie()->width() : UNSIZED;
}

float PowerUPItemRendererView::height() {
    return _clip && _clip->movie() ? _clip->movie()->height() : UNSIZED;
}

}  // namespace game
