#pragma once

#include <memory>

#include "platform/display/EventDispatcher.h"

namespace platform::mvc {
class Injector;
}

namespace game {

class MinigamePairItemView;
class NtfMinigamePairItemClicked;

// Sets up one box: its clip runs at 30 frames a second and stops at the end of each
// sequence, shows "closed", and its "imageContainer" shows the box's picture at the
// container's own size. A tap on the box (one touch, just begun, not the second tap of a
// quick double tap) is reported with the box. Destroyed, it stops listening and disposes
// the box's clip and picture.
class MinigamePairItemMediator {
public:
    static constexpr double FRAME_RATE = 30;

    void inject(platform::mvc::Injector& in);
    void initialize();
    void destroy();

private:
    std::shared_ptr<MinigamePairItemView> _view;
    std::shared_ptr<NtfMinigamePairItemClicked> _ntfClicked;
    platform::display::ScopedEventListener _touch;
};

}  // namespace game
