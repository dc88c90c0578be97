#pragma once

#include <memory>

#include "game/model/tutorials/ConditionBase.h"
#include "platform/mvc/Signal.h"

namespace game {

class ConditionActionAsset;

// The condition of the kinds "action" and "click_screen": it points at the UI item named
// by the highlight's id and completes when the tutorial is told its target was clicked.
// With the id "powerup" the first power-up activation completes it as well; under any
// other id that first activation is let go and not heard again.
class ConditionAction final : public ConditionBase {
public:
    static constexpr const char* POWERUP = "powerup";

    ConditionAction(std::shared_ptr<ConditionActionAsset> condition,
                    std::shared_ptr<HighliteAsset> highlight);

    void inject(platform::mvc::Injector& in) override;

private:
    void stopListening() override;

    platform::mvc::ScopedConnection _powerup;
};

// The condition of a dialog step: nothing to point at; the step's view completes it once
// the dialog has closed.
class ConditionDialog final : public ConditionBase {
public:
    using ConditionBase::ConditionBase;

    void inject(platform::mvc::Injector&) override {}

private:
    void stopListening() override {}
};

}  // namespace game
