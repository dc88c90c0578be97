#pragma once

#include <memory>
#include <string>

#include "game/asset/uiElements/BaseController.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::display {
class DisplayObject;
class TextField;
}  // namespace platform::display

namespace game {

class UserHardCurrencyValue;
class UserSoftCurrencyValue;

// Keeps the balance texts of a window's money panel: the panel "soft" with its text
// "soft_txt" and the panel "hard" with "hard_txt" (either may be missing, and is then
// left alone) show the player's balances as plain decimal integers, both rewritten
// whenever either balance changes. A window registers it as an actor over its panel,
// shows the part of the currency on sale with setCurrency, and destroys it when it goes.
class MoneyPanelControl : public BaseController, public IActor {
public:
    static constexpr const char* SOFT = "soft";
    static constexpr const char* HARD = "hard";

    explicit MoneyPanelControl(std::shared_ptr<platform::display::DisplayObjectContainer> panel);

    void inject(platform::mvc::Injector& in);
    // Writes the texts and follows the balances whose parts the panel has.
    void register_() override;
    void remove() override {}

    // Shows the "soft" part only for "soft" and the "hard" part only for "hard".
    void setCurrency(const std::string& value);
    // Stops following the balances.
    void destroy() override;

private:
    platform::display::DisplayObject* part(const char* name) const;
    platform::display::TextField* text(const char* part, const char* field) const;
    void writeTexts();

    std::shared_ptr<UserSoftCurrencyValue> _softCurrency;
    std::shared_ptr<UserHardCurrencyValue> _hardCurrency;
    platform::mvc::ScopedConnection _softChanged;
    platform::mvc::ScopedConnection _hardChanged;
};

}  // namespace game
