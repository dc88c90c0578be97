#pragma once

#include <functional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The line under the last bubble that shows the contact typing (its dots cycling) or
// gone offline. It is 0 high until its mediator has measured it; each new height re-lays
// the message list out.
class SmartphoneTypingBlockView : public UIControlView {
public:
    static constexpr const char* ITEM = "control_type_block";

    SmartphoneTypingBlockView(std::string contactID, std::function<void()> relayout, bool typing = true);

    const std::string& contacID() const { return _contactID; }
    bool isAbonentTyping() const { return _typing; }
    float height() override { return _height; }
    void setHeight(float value) override;

private:
    std::string _contactID;
    std::function<void()> _relayout;
    bool _typing;
    float _height = 0;
};

}  // namespace game
