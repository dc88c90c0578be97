/*
 * Copies the two balances into a window's text fields and shows the part for one currency. Every
 * access finds its part by name, so a missing panel or field turns into a null that the callers
 * skip. inject must run before register_, which reads the balances and connects to their change
 * signals.
 */
#include "game/asset/uiElements/MoneyPanelControl.h"

#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"

namespace game {

using platform::display::DisplayObject;
using platform::display::TextField;

MoneyPanelControl::MoneyPanelControl(std::shared_ptr<platform::display::DisplayObjectContainer> panel)
    : BaseController(std::move(panel)) {}

void MoneyPanelControl::inject(platform::mvc::Injector& in) {
    in.fill(_softCurrency, _hardCurrency);
}

// The parts are looked up each time: a window may rebuild its panel.
DisplayObject* MoneyPanelControl::part(const char* name) const {
    return clip() ? clip()->getChildByName(name) : nullptr;
}

TextField* MoneyPanelControl::text(const char* partName, const char* field) const {
    DisplayObject* panel = part(partName);
    auto* container = panel ? panel->asContainer() : nullptr;
    // A child of another type gives null too, just like a missing one.
    return container ? dynamic_cast<TextField*>(container->getChildByName(field)) : nullptr;
}

void MoneyPanelControl::register_() {
    writeTexts();
    const auto rewrite = [this](INotifyPropertyChanged*, const std::string&, const platform::core::Value&) {
        writeTexts();
    };
    // Whether a balance is followed is settled here, once, by the fields present at this moment;
    // the handler itself looks them up afresh.
    if (text(SOFT, "soft_txt")) _softChanged = _softCurrency->propertyChangedSignal().add(rewrite);
    if (text(HARD, "hard_txt")) _hardChanged = _hardCurrency->propertyChangedSignal().add(rewrite);
}

void MoneyPanelControl::writeTexts() {
    if (auto* field = text(SOFT, "soft_txt"))
        field->setText(std::to_string(_softCurrency->softCurrencyValue()));
    if (auto* field = text(HARD, "hard_txt"))
        field->setText(std::to_string(_hardCurrency->hardCurrencyValue()));
}

void MoneyPanelControl::setCurrency(const std::string& value) {
    // The two tests are independent, so a value that is neither name hides both parts.
    if (DisplayObject* soft = part(SOFT)) soft->setVisible(value == SOFT);
    if (DisplayObject* hard = part(HARD)) hard->setVisible(value == HARD);
}

void MoneyPanelControl::destroy() {
    // The handlers hold a bare this, so they are cut off before the rest is torn down.
    _softChanged.reset();
    _hardChanged.reset();
    BaseController::destroy();
}

}  // namespace game
