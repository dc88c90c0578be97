#pragma once

#include <memory>
#include <string>

#include "platform/mvc/Injector.h"

namespace platform::display {
class DisplayObjectContainer;
}

namespace game {

class AnimatedWindowView;
class Buffs;
class FoodShopBaseItemView;

// What every offer of the food shop shows: the record's picture and name, "+" and the
// power of its first buff, the novelty mark on the cake alone, and the offer's glow.
class FoodShopBaseItemMediator {
public:
    static constexpr const char* NOVELTY_ITEM = "cake";
    static constexpr const char* NOVELTY_ANIMATION = "app:/common/x1/profit_panel.zip";
    static constexpr const char* OFFER_ANIMATION = "app:/common/x1/special_offer_panel.zip";

    // "+" and the power, without a fraction when it is whole.
    static std::string rewardText(double power);

    virtual ~FoodShopBaseItemMediator();

protected:
    void injectBase(platform::mvc::Injector& in, std::shared_ptr<FoodShopBaseItemView> view);
    void fillOffer();
    // The name of the record's first buff; empty without one.
    std::string firstBuff() const;
    static std::shared_ptr<AnimatedWindowView> decoration(const char* source,
                                                          platform::display::DisplayObjectContainer& panel);

    std::shared_ptr<FoodShopBaseItemView> _base;
    std::shared_ptr<Buffs> _buffs;
};

}  // namespace game
