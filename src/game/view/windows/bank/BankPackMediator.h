#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/view/utils/UIControlMediator.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class AnimatedWindowView;
class AudioPlayer;
class BankAsset;
class BankPackView;
class ContextEventBus;
class IWindow;
class NtfAddInAppItem;
class NtfWindowRemoved;
class SocialController;
class UserHardCurrencyValue;
class UserMetricsTableRecord;
class UserSoftCurrencyValue;
class WindowsList;

// What a bank pack slot and the offer panel share: the price on the buy button, the
// first-purchase look kept up to date (now, on every credited purchase and every window
// removal), and buying. A soft pack is bought for hard currency after a confirmation, which
// checks the balance again; short, the bank turns to its hard tab ("changeTabHard"). Any
// other pack starts the store purchase of its SKU. A pack whose SKU the store did not
// return shows no price and cannot be bought.
class BankPackMediator : public UIControlMediator {
public:
    static constexpr const char* CHANGE_TAB_HARD = "changeTabHard";
    static constexpr const char* CONFIRM_MESSAGE = "window_confirm/bank_purchase/title";
    static constexpr const char* MONEY_DELETE_SOUND = "app:/common/sounds/sounds/MoneyDelete.mp3";
    static constexpr const char* NOVELTY_ANIMATION = "app:/common/x1/novelty_panel.zip";
    static constexpr const char* PROFIT_ANIMATION = "app:/common/x1/profit_panel.zip";

    void inject(platform::mvc::Injector& in);
    void destroy() override;

    // The button's text for the pack: the store's price and currency, or the hard price;
    // empty for a pack the store did not return.
    static std::string priceText(const BankAsset& pack, const SocialController& social, bool& buyable);

protected:
    virtual BankPackView& pack() const = 0;
    // The picture, icons, texts and marks of the pack, once its clip is ready.
    virtual void fillPack() = 0;
    virtual void applyFirstPurchaseLook(bool paid) = 0;

    void completed() override;
    void buy();
    // The pack's picture; only a plain path below the storage folder is shown.
    void showPicture();
    // Plays a looping mark animation in the holder "animation" of a panel.
    void playIn(platform::display::DisplayObjectContainer* holder, const char* source);
    static void stretchRedLine(BankPackView& pack);
    bool isSoft() const;

private:
    void setPrice();
    void refreshLook();
    void confirmSoftPack();

    std::shared_ptr<SocialController> _social;
    std::shared_ptr<UserSoftCurrencyValue> _soft;
    std::shared_ptr<UserHardCurrencyValue> _hard;
    std::shared_ptr<UserMetricsTableRecord> _metrics;
    std::shared_ptr<WindowsList> _windows;
    std::shared_ptr<NtfWindowRemoved> _windowRemoved;
    std::shared_ptr<NtfAddInAppItem> _addInAppItem;
    std::shared_ptr<ContextEventBus> _bus;
    std::shared_ptr<AudioPlayer> _audio;
    std::vector<std::shared_ptr<AnimatedWindowView>> _animations;
    platform::mvc::ScopedConnection _credited;
    platform::mvc::ScopedConnection _removed;
    platform::core::Liveness _life;
};

}  // namespace game
