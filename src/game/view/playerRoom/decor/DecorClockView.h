#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

class Decor;

// The small clock over a skin whose piece is being upgraded: the item "clock" of
// "app:/common/x1/decor_clock.zip" with the time left in "text", a bobbing "arrow" and
// its panel "bg".
class DecorClockView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/decor_clock.zip";
    static constexpr const char* ITEM = "clock";
    static constexpr const char* TEXT = "text";
    static constexpr const char* ARROW = "arrow";

    explicit DecorClockView(std::shared_ptr<Decor> decor);
    ~DecorClockView() override;

    const std::shared_ptr<Decor>& decor() const { return _decor; }

private:
    std::shared_ptr<Decor> _decor;
};

}  // namespace game
