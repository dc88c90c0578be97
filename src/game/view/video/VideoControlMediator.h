#pragma once

#include <memory>

#include "game/view/utils/UIControlMediator.h"
#include "platform/mvc/Signal.h"

namespace game {

class ScreenSize;
class VideoControlView;

// Once the overlay's clip is on the stage, puts the skip hint at the screen's bottom
// left at the interface scale and gives its label its colour.
class VideoControlMediator : public UIControlMediator {
public:
    static constexpr uint32_t LABEL_COLOR = 0xC8CEC9;

    void inject(platform::mvc::Injector& in);
    void initialize() override;
    void destroy() override;

private:
    void placeSkipHint();

    std::shared_ptr<VideoControlView> _view;
    std::shared_ptr<ScreenSize> _screenSize;
    platform::mvc::ScopedConnection _contentReady;
};

}  // namespace game
