#pragma once

#include "game/view/windows/bank/BankPackView.h"

namespace game {

// One pack of a bank tab: the clip "itemSlot" at 0.9 of its size; the tab's layout takes
// it as 285 × 280 at that scale.
class BankItemSlotView : public BankPackView {
public:
    static constexpr const char* LIBRARY_ITEM = "itemSlot";
    static constexpr float SCALE = 0.9f;
    static constexpr float WIDTH = 285 * SCALE;
    static constexpr float HEIGHT = 280 * SCALE;

    explicit BankItemSlotView(std::shared_ptr<BankAsset> asset);

    UIButton* buyButton() const override;

    float width() override { return WIDTH; }
    float height() override { return HEIGHT; }
};

}  // namespace game
