#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/view/utils/UIControlMediator.h"

namespace platform::core {
class Clock;
}
namespace platform::display {
class TextField;
}

namespace game {

class UITextField;

// Lays a chat bubble out once its clip is in: the trimmed text on one line at its own
// width, or, past 800 units, wrapped to the lines it takes at 800 and narrowed in steps
// of 4 while it keeps them; the bubble 30 wider and 28 higher than the text with its
// tail on the sender's side; the time under the bubble's right edge.
class SmartphoneMessageSlotMediator : public UIControlMediator {
public:
    static constexpr float MAX_TEXT_WIDTH = 800;
    static constexpr float NARROW_STEP = 4;
    static constexpr float BUBBLE_GROWTH_X = 30;
    static constexpr float BUBBLE_GROWTH_Y = 28;
    static constexpr float TEXT_INSET = 10;

    void inject(platform::mvc::Injector& in);

    // "DD/MM/YY    HH:MM:SS" in the formatter's local time, each field two digits.
    static std::string timeText(int64_t epochMs);
    // Wraps a field wider than 800 as described above; a field no wider is left as it is.
    static void fitText(platform::display::TextField& field);

protected:
    void completed() override;

private:
    std::shared_ptr<platform::core::Clock> _clock;
};

}  // namespace game
