#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// The contact's description at the head of a chat. Its height is its clip's until its
// mediator has measured the text; each new height re-lays the message list out.
class SmartphoneInfoBlockView : public UIControlView {
public:
    static constexpr const char* ITEM = "control_info_slot";

    SmartphoneInfoBlockView(std::string contactID, std::function<void()> relayout);

    const std::string& contactID() const { return _contactID; }
    float height() override { return _height ? *_height : UIControlView::height(); }
    void setHeight(float value) override;

private:
    std::string _contactID;
    std::function<void()> _relayout;
    std::optional<float> _height;
};

}  // namespace game
