/*
 * Fills one drop cell in completed(), once its clip is there: picture and tap information first,
 * then the count. A sure drop subscribes to the multiplier notification, and each dispatch runs
 * updateCount() again with the energy power summed afresh from the item's buffs. destroy() undoes
 * this in reverse, cutting the subscription before the tap helper and the base go.
 */
#include "game/view/windows/snetchen/SnetchenDropItemMediator.h"

#include <cmath>
#include <string>

#include "game/asset/common/buffs/BuffAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/assets/CommonAssets.h"
#include "game/notify/NtfUpdateChangeCount.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "game/view/utils/ItemWithInfoViget.h"
#include "game/view/windows/snetchen/SnetchenDropItemView.h"

namespace game {

namespace {

constexpr const char* UNKNOWN_IMAGE = "app:/common/items/unknow_item.png";

}  // namespace

// The product is taken in 64 bits, so two large 32-bit factors do not overflow. A power of 0 means
// "no factor", not "times zero", and fractions are dropped: 3 × 1 with power 2.5 gives 7.5, shown
// as 7, while power 0 gives 3.
int64_t SnetchenDropItemMediator::shownCount(int32_t count, int32_t multiplier, double energyPower) {
    const int64_t plain = static_cast<int64_t>(count) * multiplier;
    return energyPower == 0 ? plain
                            : static_cast<int64_t>(std::trunc(static_cast<double>(plain) * energyPower));
}

void SnetchenDropItemMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_view, _commonAssets, _ntfUpdateChangeCount);
    // Kept for completed(), which injects the tap helper by hand; the injector must still exist
    // then.
    _injector = &in;
}

void SnetchenDropItemMediator::completed() {
    UIControlMediator::completed();
    const std::shared_ptr<UIClip>& clip = controlClip();
    if (!clip) return;
    const auto& item = _view->asset();
    if (auto* image = dynamic_cast<UIImage*>(clip->getChildByName("drop_item_image")); image && item) {
        // An address that plainAddress() turns down is replaced by the placeholder picture.
        image->setImageSrc(TaskPictures::plainAddress(item->imgSource()) ? item->imgSource() : UNKNOWN_IMAGE);
        _info = std::make_shared<ItemWithInfoViget>(item, image->sharedSelf());
        _info->inject(*_injector);
        _info->register_();
    }
    auto* count = dynamic_cast<UITextField*>(clip->getChildByName("count_txt"));
    // Returning here also skips the subscription, so a hidden count never follows the multiplier.
    // A chest's cell comes with chance 0 and ends here too.
    if (count && _view->chance() < 100) {
        count->setVisible(false);
        return;
    }
    if (count) count->setAlign("right", "center");
    // The cell starts at multiplier 1, the value the window's own multiplier starts from.
    updateCount(1);
    _changeCount = _ntfUpdateChangeCount->add([this](int multiplier) { updateCount(multiplier); });
}

double SnetchenDropItemMediator::energyPower() const {
    // Without an item the power stays 0, which shownCount() reads as no factor.
    const auto& item = _view->asset();
    double power = 0;
    if (!item) return power;
    for (const auto& name : item->buffs())
        if (const auto buff = _commonAssets->getBuffAsset(name); buff && buff->type() == ENERGY_RECOVER)
            power += buff->power();
    return power;
}

void SnetchenDropItemMediator::updateCount(int32_t multiplier) {
    const std::shared_ptr<UIClip>& clip = controlClip();
    auto* count = clip ? dynamic_cast<UITextField*>(clip->getChildByName("count_txt")) : nullptr;
    if (count) count->setText(std::to_string(shownCount(_view->count(), multiplier, energyPower())));
}

void SnetchenDropItemMediator::destroy() {
    // Cut first, so that no multiplier change reaches a cell being taken down.
    _changeCount.reset();
    // The touch handler ends with the cell, and lets go of the picture.
    if (_info) _info->remove();
    _info.reset();
    UIControlMediator::destroy();
}

}  // namespace game
