/*
 * Builds a tab's pack from its library clip, scales it by SCALE and finds its buy button.
 */
#include "game/view/windows/bank/BankItemSlotView.h"

#include "game/asset/uiElements/UIButton.h"

namespace game {

BankItemSlotView::BankItemSlotView(std::shared_ptr<BankAsset> asset)
    : BankPackView(LIBRARY_ITEM, std::move(asset)) {
    setScale(SCALE);
}

UIButton* BankItemSlotView::buyButton() const {
    return part<UIButton>("buy_btn_item");
}

}  // namespace game
