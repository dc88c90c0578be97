#pragma once

#include <string>

#include "game/asset/uiElements/UIControlView.h"
#include "platform/display/Geometry.h"

namespace game {

class UIButton;
class UIImage;
class UITextField;

// One offer of the buy power-ups window: the item "slot" of the window's pack, a clip of
// its own loaded in the background, for the record named by the power-up and the suffix
// ("" for the item alone, PACK for its pack), centred on its point in the window.
class BuyPowerUpSlotView : public UIControlView {
public:
    static constexpr const char* LIBRARY_ITEM = "slot";
    static constexpr const char* PACK = "_pack";

    BuyPowerUpSlotView(std::string powerName, platform::display::Point point, std::string pack = "");

    const std::string& powerName() const { return _powerName; }
    const platform::display::Point& point() const { return _point; }
    const std::string& pack() const { return _pack; }

    UIImage* image() const;
    UITextField* count() const;
    UIButton* buyButton() const;
    // The text child "label" of the buy button.
    UITextField* buyLabel() const;

    void dispose() override;

private:
    template <class T>
    T* clipChild(const std::string& name) const;

    std::string _powerName;
    platform::display::Point _point;
    std::string _pack;
};

}  // namespace game
