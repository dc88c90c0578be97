#pragma once

#include <string>

#include "game/model/buffs/BuffWindows.h"
#include "platform/mvc/Injector.h"

namespace game {

// The buffs' questions and gifts as confirm windows, handed to the windows list.
class BuffConfirmWindows final : public BuffWindows {
public:
    explicit BuffConfirmWindows(platform::mvc::Injector& injector) : _injector(injector) {}

    void openQuestion(const std::string& titleKey, const std::string& messageKey,
                      std::function<void()> onConfirm) override;
    void openGift(const std::string& item, std::function<void()> onTaken) override;
    bool giftOpen(const std::string& item) const override;

private:
    platform::mvc::Injector& _injector;
};

}  // namespace game
