#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"

namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace platform::display

namespace game {

class MoneyPanelControl;
class UIButton;
class UIImage;
class UITextField;

// What the find-or-buy windows share: once the pack is in, the title keeps to one line and
// the window slides in; the close button clicks and closes it; buy and find go to the
// window's own handlers. The money panel, when a window shows it, follows the balances
// until the window ends.
class BaseFindBuyWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* BUY_LABEL = "window_find_buy/btn_buy/text";
    static constexpr const char* FIND_LABEL = "window_find_buy/btn_find/text";

    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;
    // Fills the window's texts, picture and buttons.
    virtual void fill() = 0;
    virtual void onBuy() = 0;
    virtual void onFind() = 0;

    UITextField* titleText() const;
    UITextField* infoText() const;
    UIImage* slotImage() const;
    UIButton* buyButton() const;
    UIButton* findButton() const;
    platform::display::DisplayObject* anchor() const;
    // The money panel, following the balances, with the part of the currency shown.
    void showMoneyPanel(const std::string& currency);
    void hideMoneyPanel();
    // The buy label's text followed by `suffix`, once the texts are in.
    void appendToBuyLabel(const std::string& suffix);

private:
    void btn_buy_onClick(UIButton*);
    void btn_find_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    platform::display::DisplayObjectContainer* moneyPanel() const;

    std::shared_ptr<MoneyPanelControl> _moneyPanel;
};

}  // namespace game
