/*
 * Fills a bank pack, prices it and carries out its purchase; subclasses supply the view through
 * pack() and their look through fillPack() and applyFirstPurchaseLook(). completed() runs these
 * once, then listens for the two signals after which the look may have changed. A press leads to
 * buy(), which splits by currency: a soft pack is paid from the player's hard currency after a
 * confirmation, any other goes to the social controller by its sku.
 */
#include "game/view/windows/bank/BankPackMediator.h"

#include <cmath>

#include "game/asset/common/bank/BankAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/ContextEventBus.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "game/model/social/SocialController.h"
#include "game/model/sound/AudioPlayer.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfWindowRemoved.h"
#include "game/view/controlMenu/right/IconPicturePath.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "game/view/windows/bank/BankPackView.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/core/Log.h"

namespace game {

using platform::core::Value;

void BankPackMediator::inject(platform::mvc::Injector& in) {
    UIControlMediator::inject(in);
    in.fill(_social, _windows, _windowRemoved, _addInAppItem, _bus, _audio);
    // The player's values exist once the profile has started.
    if (in.hasMapping<UserMetricsTableRecord>()) in.fill(_metrics);
    // An unmapped value leaves its pointer null, and buy() then ignores a press on a soft pack.
    if (in.hasMapping<UserSoftCurrencyValue>()) in.fill(_soft);
    if (in.hasMapping<UserHardCurrencyValue>()) in.fill(_hard);
}

bool BankPackMediator::isSoft() const {
    const auto& entry = pack().bankItemAsset();
    return entry && entry->itemId() == BankWindowView::SOFT;
}

// Gives the text for the buy button and tells through buyable whether the pack can be sold. A
// market item takes its price from the store's product with the same sku, for example "4.99" and
// "USD" as "4.99 USD"; without payments or without that product the text is empty and buyable is
// false.
std::string BankPackMediator::priceText(const BankAsset& entry, const SocialController& social,
                                        bool& buyable) {
    buyable = true;
    if (!entry.isMarketItem()) {
        const double price = entry.price();
        // The fraction is cut off, so 99.9 shows as "99". The finite test comes first because
        // converting NaN or infinity to an integer is undefined.
        return std::isfinite(price) ? std::to_string(static_cast<int64_t>(price)) : std::string();
    }
    const auto& payments = social.paymentAdapter();
    if (payments) {
        const auto& products = payments->products();
        if (const auto found = products.find(entry.sku().value_or("")); found != products.end())
            return found->second.price + " " + found->second.currency;
    }
    buyable = false;
    return {};
}

void BankPackMediator::completed() {
    UIControlMediator::completed();
    // A pack without an asset is neither filled nor subscribed; the methods called below
    // dereference the asset without a test.
    if (!pack().bankItemAsset()) return;
    fillPack();
    setPrice();
    refreshLook();
    // Both handlers ignore what the signal carries and read the purchase flag afresh, so the
    // doubled amount can give way while the bank is still open.
    _credited = _addInAppItem->add(_life.guard([this](const Value&) { refreshLook(); }));
    _removed =
        _windowRemoved->add(_life.guard([this](const std::shared_ptr<IWindow>&, bool) { refreshLook(); }));
}

void BankPackMediator::setPrice() {
    UIButton* button = pack().buyButton();
    if (!button) return;
    bool buyable = true;
    const std::string text = priceText(*pack().bankItemAsset(), *_social, buyable);
    if (UITextField* label = pack().buyLabel()) {
        label->setText(text);
        label->setAlign("center", "middle");
    }
    // Only a soft pack is priced in hard currency; a store pack shows the store's price.
    button->setCurrencyIcon(isSoft() ? std::optional<std::string>(BankWindowView::HARD) : std::nullopt);
    // A store pack whose product was not found keeps its place with an empty label and a disabled
    // button.
    button->setDisableState(!buyable);
}

// Without metrics the player counts as one who has not paid yet.
void BankPackMediator::refreshLook() {
    applyFirstPurchaseLook(_metrics && _metrics->hasPurchase());
}

// The line grows by 0.2 of its width for each char of the amount: "1500" gives a scale of 0.8. The
// amount has to be set before this call, which completed() ensures by running fillPack() ahead of
// refreshLook().
void BankPackMediator::stretchRedLine(BankPackView& view) {
    auto* line = view.redLine();
    const UITextField* reward = view.rewardText();
    if (line && reward) line->setScaleX(0.2f * static_cast<float>(reward->text().size()));
}

void BankPackMediator::showPicture() {
    const BankAsset& entry = *pack().bankItemAsset();
    UIImage* image = pack().image();
    if (!image) return;
    // Pack pictures come from the project files: plain paths below the storage folder only.
    if (IconPicturePath::plainRelative(entry.image()))
        image->setImageSrc(entry.image());
    else if (entry.image() != "none")
        platform::core::Log::warning("bank: the picture \"" + entry.image() + "\" of the pack " +
                                     entry.name().value_or("") + " is not a plain path and is not shown");
}

// A null panel, or one without an "animation" container, is passed over and nothing is created.
void BankPackMediator::playIn(platform::display::DisplayObjectContainer* panel, const char* source) {
    auto* holder =
        panel ? dynamic_cast<platform::display::DisplayObjectContainer*>(panel->getChildByName("animation"))
              : nullptr;
    if (!holder) return;
    auto animation = std::make_shared<AnimatedWindowView>(source, true);
    // Kept here as well as in the holder, so that destroy() can find it and detach it.
    _animations.push_back(animation);
    holder->addChild(animation);
}

void BankPackMediator::buy() {
    const auto entry = pack().bankItemAsset();
    if (!entry) return;
    if (isSoft()) {
        if (!_soft || !_hard) return;
        // A balance equal to the price is enough: 50 against 50 goes on to the confirmation, while
        // 49 sends the player to the hard currency tab.
        if (std::isfinite(entry->price()) && entry->price() <= _hard->hardCurrencyValue())
            confirmSoftPack();
        else
            _bus->dispatchEventWith(CHANGE_TAB_HARD);
        return;
    }
    // This case opens and closes before the order is placed, so it covers the start of the
    // purchase and not its outcome.
    Value args = Value::object();
    args.set("type", "gold_start_buy");
    args.set("item_id", entry->name().value_or(""));
    { const Statistics::Case started(StatisticsEvent(StatisticsEventType::BANK_WINDOW_STATISTIC, args)); }
    _social->buyItem(entry->sku().value_or(""));
}

// Relies on buy() having tested _soft, _hard and the price; the callback uses the captured copies
// without testing them again.
void BankPackMediator::confirmSoftPack() {
    auto window = std::make_shared<ConfirmWindowView>();
    if (const auto texts = LocalizationController::instance())
        window->setMessageText(texts->getString(CONFIRM_MESSAGE));
    window->setCurrency(BankWindowView::HARD);
    // The confirmation may come after the bank has gone: it holds what it needs.
    window->setOnConfirmCallback(
        [entry = pack().bankItemAsset(), soft = _soft, hard = _hard, bus = _bus, audio = _audio] {
            // Cuts the fraction off as the label does, so the sum taken is the one shown on the
            // button.
            const auto price = static_cast<int32_t>(entry->price());
            // Spent elsewhere while the question was open: nothing is spent, and the bank shows
            // where more comes from.
            if (price > hard->hardCurrencyValue()) {
                bus->dispatchEventWith(CHANGE_TAB_HARD);
                return;
            }
            Value args = Value::object();
            args.set("item_id", entry->name().value_or(""));
            args.set("soft_count", std::to_string(entry->addCount()));
            {
                // The credit and the charge share one case, which ends with this block, before the
                // sound starts.
                const Statistics::Case bought(StatisticsEvent(StatisticsEventType::SOFT_BUYED, args));
                soft->appendSoftCurrencyValue(entry->addCount());
                hard->spendHardCurrencyValue(price);
            }
            audio->startPlayEffect(MONEY_DELETE_SOUND);
        });
    _windows->addWindow(window);
}

// The listeners go first, so no signal refreshes the look during the teardown. Each animation is
// then taken from its parent while _animations still owns it, which keeps the raw pointer valid
// through removeChild(); the list is cleared only afterwards, and the base is torn down last.
void BankPackMediator::destroy() {
    _credited.reset();
    _removed.reset();
    for (const auto& animation : _animations)
        if (auto* parent = animation->parent()) parent->removeChild(animation.get());
    _animations.clear();
    UIControlMediator::destroy();
}

}  // namespace game
