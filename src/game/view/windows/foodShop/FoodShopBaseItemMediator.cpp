/*
 * Shared base of the food shop's offers: fills the view's picture, name, reward and animations
 * from its record. injectBase() has to run first, since the other methods use _base unchecked.
 * Buffs are optional, and without them the reward text is empty.
 */
#include "game/view/windows/foodShop/FoodShopBaseItemMediator.h"

#include <cmath>
#include <sstream>

#include "game/asset/common/buffs/BuffAsset.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/asset/uiElements/AnimatedWindowView.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/model/buffs/Buffs.h"
#include "game/view/windows/foodShop/FoodShopBaseItemView.h"
#include "platform/display/DisplayObjectContainer.h"

namespace game {

FoodShopBaseItemMediator::~FoodShopBaseItemMediator() = default;

std::string FoodShopBaseItemMediator::rewardText(double power) {
    // Whole powers are written without a decimal point: 5 gives "+5" and 2.5 goes through the
    // stream as "+2.5". The limits keep the cast within the range of int64_t; 1e15 itself already
    // takes the stream and gives "+1e+15".
    if (std::isfinite(power) && power == std::trunc(power) && std::fabs(power) < 1e15)
        return "+" + std::to_string(static_cast<int64_t>(power));
    std::ostringstream text;
    text << "+" << power;
    return text.str();
}

void FoodShopBaseItemMediator::injectBase(platform::mvc::Injector& in,
                                          std::shared_ptr<FoodShopBaseItemView> view) {
    _base = std::move(view);
    if (in.hasMapping<Buffs>()) _buffs = in.getInstance<Buffs>();
}

std::string FoodShopBaseItemMediator::firstBuff() const {
    // An empty string stands for no record or no buffs, so callers test for that.
    const auto& record = _base->record();
    return record && !record->buffs().empty() ? record->buffs().front() : std::string();
}

// A looping animation over its panel. It only decorates: a touch goes through it to the
// offers beneath, whatever size the animation takes once it is stretched.
std::shared_ptr<AnimatedWindowView> FoodShopBaseItemMediator::decoration(
    const char* source, platform::display::DisplayObjectContainer& panel) {
    auto animation = AnimatedWindowView::stretched(source, panel.width(), panel.height());
    animation->setTouchable(false);
    return animation;
}

void FoodShopBaseItemMediator::fillOffer() {
    const auto& record = _base->record();
    // Without a record the clip keeps the look it came with.
    if (!record) return;
    if (UIImage* image = _base->item()) image->setImageSrc(record->imgSource());
    if (UITextField* name = _base->nameText()) name->setText(record->displayName());
    const auto buff = _buffs ? _buffs->getBuffAsset(firstBuff()) : nullptr;
    if (UITextField* reward = _base->rewardText()) reward->setText(buff ? rewardText(buff->power()) : "");
    if (auto* novelty = _base->noveltyPanel()) {
        // A record without an id compares as an empty string, so it isn't taken for the novelty.
        const bool shown = record->id().value_or("") == NOVELTY_ITEM;
        novelty->setVisible(shown);
        auto* animation =
            dynamic_cast<platform::display::DisplayObjectContainer*>(novelty->getChildByName("animation"));
        // The novelty's animation is made only for the item that shows it, so the other offers
        // don't carry a hidden one.
        if (shown && animation) animation->addChild(decoration(NOVELTY_ANIMATION, *animation));
        if (auto* label = dynamic_cast<UITextField*>(novelty->getChildByName("label")))
            label->setWordWrap(false);
    }
    // Adds a new child on every call, so fillOffer() belongs in a one-time setup, not in a
    // refresh.
    if (auto* animation = _base->animation()) animation->addChild(decoration(OFFER_ANIMATION, *animation));
}

}  // namespace game
