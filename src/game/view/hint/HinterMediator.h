#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"

namespace game {

class HinterView;
class NtfAnimatedObjectReady;

// Lays a hint bubble out once its pack is in: at the UI scale, at the touch, the title
// over the message inside a margin, the background behind both, kept on the screen;
// then announces it with NtfAnimatedObjectReady.
class HinterMediator : public UIControlMediator {
public:
    static constexpr float MARGIN = 30;
    static constexpr float GAP = 5;
    // In stage pixels.
    static constexpr float SCREEN_MARGIN = 20;

    void inject(platform::mvc::Injector& in);

protected:
    void completed() override;

private:
    std::shared_ptr<HinterView> _view;
    std::shared_ptr<NtfAnimatedObjectReady> _ntfAnimatedObjectReady;
};

}  // namespace game
