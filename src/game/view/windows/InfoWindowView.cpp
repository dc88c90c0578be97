/*
 * Builds the localisation keys for one record and puts its texts, picture and count into the clip.
 * fill() chooses between anomaly, catalogue item and unknown record, and ends in fillCount() for
 * all three. The count can also change alone through setItemCount(), before or after the clip is
 * there.
 */
#include "game/view/windows/InfoWindowView.h"

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/model/text/LocalizationController.h"
#include "game/view/windows/WindowDisplayParams.h"

namespace game {

namespace {

void localise(UITextField* field, const std::string& key) {
    if (field)
        LocalizationController::addLocalizationReady(
            std::static_pointer_cast<UITextField>(field->sharedSelf()), key);
}

void clear(UITextField* field) {
    if (field) field->setText("");
}

}  // namespace

InfoWindowView::InfoWindowView(std::shared_ptr<AssetItem> itemAsset, std::string key)
    : BaseWindowView(SOURCE, std::make_shared<StandartWindowDisplayParams>(true)),
      _itemAsset(std::move(itemAsset)),
      _key(std::move(key)),
      _needLocalize(!_key.empty()) {}

// A kind outranks the item: ("hat", "") gives "items/hat/description", while ("hat", "buff_limit")
// gives "window_info/buff_limit/text" and ignores the id.
std::string InfoWindowView::textKey(const std::string& itemId, const std::string& kind) {
    return kind.empty() ? "items/" + itemId + "/description" : "window_info/" + kind + "/text";
}

std::string InfoWindowView::itemId() const {
    return _itemAsset ? _itemAsset->id().value_or("") : "";
}

void InfoWindowView::setItemCount(int count) {
    _itemCount = count;
    fillCount();
}

void InfoWindowView::fill(const std::shared_ptr<InventoryItemAsset>& item) {
    if (!rootClip()) return;
    auto* title = clipChild<UITextField>("title_txt");
    if (title) title->setWordWrap(false);
    auto* description = clipChild<UITextField>("description_txt");
    auto* slot = clipChild<platform::display::DisplayObjectContainer>("item_slot");
    auto* image = slot ? dynamic_cast<UIImage*>(slot->getChildByName("image")) : nullptr;
    // The anomaly test comes first and looks at the view's own record, so the item passed in is
    // ignored for an anomaly.
    if (const auto anomaly = std::dynamic_pointer_cast<AnomalyAsset>(_itemAsset)) {
        fillAnomaly(*anomaly);
    } else if (item) {
        const std::string id = item->id().value_or("");
        localise(title, "items/" + id + "/name");
        localise(description, textKey(id, _key));
        if (image) image->setImageSrc(item->imgSource().empty() ? UNKNOWN_IMAGE : item->imgSource());
    } else {
        // The record names nothing the catalogue holds: nothing to tell about it.
        clear(title);
        // The texts are emptied explicitly, or the pack's placeholder wording could stay visible.
        clear(description);
        if (image) image->setImageSrc(UNKNOWN_IMAGE);
    }
    fillCount();
}

void InfoWindowView::fillAnomaly(const AnomalyAsset& anomaly) {
    localise(clipChild<UITextField>("title_txt"), "anomaly/" + anomaly.id().value_or("") + "/text");
    auto* description = clipChild<UITextField>("description_txt");
    if (_needLocalize)
        localise(description, textKey("", _key));
    else
        clear(description);
    auto* slot = clipChild<platform::display::DisplayObjectContainer>("item_slot");
    if (auto* image = slot ? dynamic_cast<UIImage*>(slot->getChildByName("image")) : nullptr)
        image->setImageSrc(anomaly.imageUrl());
}

void InfoWindowView::fillCount() {
    auto* slot = clipChild<platform::display::DisplayObjectContainer>("item_slot");
    auto* count = slot ? dynamic_cast<UITextField*>(slot->getChildByName("count")) : nullptr;
    if (!count) return;
    count->setAlign("right", "center");
    // A count of 3 shows "x3"; 0 and the initial -1 hide the field and empty it.
    count->setVisible(_itemCount > 0);
    count->setText(_itemCount > 0 ? "x" + std::to_string(_itemCount) : "");
}

}  // namespace game
