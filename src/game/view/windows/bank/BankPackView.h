#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class BankAsset;
class UIButton;
class UIImage;
class UITextField;

// A bank pack shown from a clip of the bank's pack, with a clip of its own: its entry and
// the parts a pack slot and the offer panel share ("item", "reward_text", "reward_x2_text",
// "red_line", "bonus_label", "softIcon", "hardIcon", "novelty_panel", "profit_panel" and
// the buy button with its text "label").
class BankPackView : public UIControlView {
public:
    const std::shared_ptr<BankAsset>& bankItemAsset() const { return _asset; }

    virtual UIButton* buyButton() const = 0;
    UITextField* buyLabel() const;
    UIImage* image() const { return part<UIImage>("item"); }
    UITextField* rewardText() const { return part<UITextField>("reward_text"); }
    UITextField* rewardX2Text() const { return part<UITextField>("reward_x2_text"); }
    platform::display::DisplayObject* redLine() const {
        return part<platform::display::DisplayObject>("red_line");
    }
    platform::display::DisplayObject* bonusLabel() const;
    platform::display::DisplayObject* softIcon() const {
        return part<platform::display::DisplayObject>("softIcon");
    }
    platform::display::DisplayObject* hardIcon() const {
        return part<platform::display::DisplayObject>("hardIcon");
    }
    platform::display::DisplayObjectContainer* noveltyPanel() const;
    platform::display::DisplayObjectContainer* profitPanel() const;

    void dispose() override;

    template <class T>
    T* part(const std::string& name) const;

protected:
    BankPackView(std::string libraryItem, std::shared_ptr<BankAsset> asset);

private:
    std::shared_ptr<BankAsset> _asset;
};

}  // namespace game
