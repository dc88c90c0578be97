#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"

namespace game {

class CommonAssets;
class ConfirmWindowView;
class ItemsController;
class UIButton;

// Fills the confirm window once its pack is in: texts, the currency icon of both green
// buttons, the mode (gift, notice or question) and the gift panel with its statistics;
// every button clicks, closes the window and runs the window's callback; the gift's OK
// hands the item over inside the case "item_taked".
class ConfirmWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GLOW_SOURCE = "app:/common/x1/special_offer_panel.zip";

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;
    void declareBindings(BindingDeclarations& table) const override;

protected:
    void completed() override;

private:
    void fillGiftPanel();
    void powerUpStatistics();
    void takeItem(const std::string& item);
    void btn_confirm_onClick(UIButton*);
    void btn_cancel_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void btn_ok_onClick(UIButton*);

    // The item records (with the common project file) and the items controller, asked
    // for when needed: either may come after the window.
    std::shared_ptr<CommonAssets> commonAssets() const;
    std::shared_ptr<ItemsController> itemsController() const;

    std::shared_ptr<ConfirmWindowView> _view;
    platform::mvc::ScopedConnection _takeItem;
};

}  // namespace game
