#pragma once

#include <functional>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// A page dot under the answer row, one per answer button. It is 0 across until its
// mediator has measured it; each new width re-lays the dots row out.
class SmartphoneRadioSlotView : public UIControlView {
public:
    static constexpr const char* ITEM = "control_radio_slot";

    explicit SmartphoneRadioSlotView(std::function<void()> relayout);

    float width() override { return _width; }
    void setWidth(float value) override;

private:
    std::function<void()> _relayout;
    float _width = 0;
};

}  // namespace game
