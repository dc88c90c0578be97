#pragma once

#include <memory>
#include <string>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class LayoutGroup;
}
namespace platform::display {
class DisplayObject;
class TouchEvent;
}  // namespace platform::display

namespace game {

class AcceptWindowView;
class CurrentScreen;
class MoneyPanelControl;
class NtfBuyTransactionTestClass;
class NtfConditionTargetCLicked;
class NtfDeactivateStep;
class NtfSendGlobalTutorPoint;
class NtfShowTutorItem;
class NtfTutorialStepRequest;
class UIButton;
class UIClip;
class UserHardCurrencyValue;
class UserSoftCurrencyValue;

// Fills the accept dialog and answers for it. The find button shows (in place of reject)
// for a single item that can be found, and for any first item in the laboratory, over the
// collections window or over a room's enter window. One slot per item name, the total on
// the accept button, the glow behind a single item, the money panel of its currency and,
// when asked for, the count panel. A "buy_item" dialog sends exactly one answer: the
// transaction on accept, an empty list on reject, close or find.
class AcceptWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* GLOW_SOURCE = "app:/common/x1/special_offer_panel.zip";
    static constexpr const char* EXCHANGE_TITLE = "window_accept/exchange/title";
    static constexpr float MONEY_PANEL_SCALE = 0.7f;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void declareBindings(BindingDeclarations& table) const override;
    bool checkTutorItem(const std::string& name) override;
    void destroy() override;

protected:
    void completed() override;

private:
    platform::display::DisplayObject* part(const std::string& name) const;
    template <class T>
    T* partOf(const std::string& name) const;
    bool inLaboratory() const;
    void fillFindButton();
    void fillSlots();
    void fillTexts();
    void fillGlow();
    void fillMoneyPanel();
    void fillCountPanel();
    void refreshPrice();
    void answer(bool accepted);

    void bt_accept_onClick(UIButton*);
    void bt_reject_onClick(UIButton*);
    void btn_close_onClick(UIButton*);
    void bt_find_onClick(UIButton*);
    void onPush();
    void onPop();
    void onTutorTap(const platform::display::Point& point);

    std::shared_ptr<AcceptWindowView> _view;
    std::shared_ptr<CurrentScreen> _currentScreen;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<NtfBuyTransactionTestClass> _ntfTransaction;
    std::shared_ptr<NtfTutorialStepRequest> _ntfTutorialStepRequest;
    std::shared_ptr<NtfDeactivateStep> _ntfDeactivateStep;
    std::shared_ptr<NtfSendGlobalTutorPoint> _ntfSendGlobalTutorPoint;
    std::shared_ptr<NtfConditionTargetCLicked> _ntfConditionTargetCLicked;
    std::shared_ptr<NtfShowTutorItem> _ntfShowTutorItem;
    std::shared_ptr<platform::controls::LayoutGroup> _slots;
    std::shared_ptr<MoneyPanelControl> _moneyPanel;
    bool _answered = false;
    platform::mvc::ScopedConnection _push;
    platform::mvc::ScopedConnection _pop;
    platform::mvc::ScopedConnection _tutorTap;
};

}  // namespace game
