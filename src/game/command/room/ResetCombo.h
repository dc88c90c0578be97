#pragma once

#include <memory>

namespace platform::display {
class Touch;
}
namespace platform::mvc {
class Injector;
}

namespace game {

class NtfAddClickEffect;

// A tap on the room that hit no item: the miss mark at the touch's stage point.
class ResetCombo {
public:
    void inject(platform::mvc::Injector& in);
    void execute(const std::shared_ptr<platform::display::Touch>& touch);

private:
    std::shared_ptr<NtfAddClickEffect> _ntfAddClickEffect;
};

}  // namespace game
