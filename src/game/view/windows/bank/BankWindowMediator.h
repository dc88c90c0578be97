#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/windows/BaseWindowMediator.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/display/EventDispatcher.h"
#include "platform/mvc/Signal.h"

namespace platform::controls {
class ScrollContainer;
}

namespace game {

class BankAsset;
class BankAssetList;
class BankItemSlotView;
class BankOfferView;
class BankWindowView;
class CommonAssets;
class ContextEventBus;
class MoneyPanelControl;
class NtfAddInAppItem;
class SocialController;
class UIButton;
class UserMetricsTableRecord;

// The bank window: a tab of packs at a time, six to a page (three by two, pages side by
// side), and the one-time offer beside them while the store is ready and the offer has not
// been bought. Until the store is ready a bank opened on the hard tab shows the spinner and
// the waiting text. Without the offer panel the window takes its narrow layout, for good;
// a bought offer then heads the hard tab in place of its fourth pack from the end of six.
// A credited purchase refills the hard tab; "changeTabHard" on the context's bus turns to it.
class BankWindowMediator : public BaseWindowMediator {
public:
    static constexpr const char* GENERAL_TUTOR = "general_tutor";
    static constexpr const char* TAB_SOUND = "app:/common/sounds/sounds/TabClick.mp3";
    static constexpr const char* LOADING_TEXT = "window_bank/noPaymentInit/title";
    static constexpr float SPIN_PER_FRAME = 0.01f;
    static constexpr float MONEY_PANEL_MARGIN = 20;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void declareBindings(BindingDeclarations& table) const override;
    void destroy() override;

protected:
    void completed() override;

private:
    // Fills a tab: "soft" or "hard".
    void fillTab(const std::string& tab);
    void btn_soft_onClick(UIButton*);
    void btn_hard_onClick(UIButton*);
    void btn_close_onClick(UIButton*);

    void setUpList();
    void setLoading(bool on);
    void clearPacks();
    void addSlot(const std::shared_ptr<BankAsset>& entry, bool front = false);
    void removeSlot(size_t index);
    void checkOffer();
    void takeNarrowLayout();
    bool paymentsAvailable() const;
    bool offerBought() const;
    std::shared_ptr<BankAsset> oneTimeOffer() const;
    platform::controls::ScrollContainer* list() const;

    std::shared_ptr<BankWindowView> _view;
    std::shared_ptr<CommonAssets> _common;
    std::shared_ptr<SocialController> _social;
    std::shared_ptr<UserMetricsTableRecord> _metrics;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::shared_ptr<ContextEventBus> _bus;
    std::shared_ptr<MoneyPanelControl> _moneyPanel;
    std::string _tab;
    bool _narrow = false;
    std::vector<std::shared_ptr<BankItemSlotView>> _slots;
    std::shared_ptr<BankOfferView> _offer;
    platform::mvc::ScopedConnection _credited;
    platform::display::ScopedEventListener _changeTabHard;
    platform::display::ScopedEventListener _spin;
    platform::core::Liveness _life;
};

}  // namespace game
