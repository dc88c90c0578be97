#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class Image;
}
namespace platform::mvc {
class Injector;
}

namespace game {

class AnimatedWindowView;
class Assets;
class AudioPlayer;

// A reward item's picture popping up near the middle of the screen over the offer
// effect. Its user adds it to a layer and injects it; it then loads the picture and,
// once the picture is in, moves to a point within a quarter of the view's height of the
// centre on each axis while the picture fades in and grows for 1.5 s. After the growth a
// touch on the picture collects it (touchTween, which its user may also call by timer):
// the collect sound, the animation shrinks away in 0.3 s and the callback follows, once.
// A picture that fails to load leaves the effect alone; collecting still works.
class MinigameAnimateItem final : public platform::display::Sprite {
public:
    using Callback = std::function<void()>;

    static constexpr const char* EFFECT = "app:/common/x1/special_offer_panel.zip";
    static constexpr const char* COLLECT_SOUND = "app:/common/sounds/sounds/StarMoneyCollect.mp3";
    static constexpr const char* IMAGE_ALIAS = "UIImage";
    static constexpr double MOVE_SECONDS = 0.3;
    static constexpr double FADE_SECONDS = 0.5;
    static constexpr double GROW_SECONDS = 1.5;
    static constexpr double COLLECT_SECONDS = 0.3;
    static constexpr float START_SCALE = 0.2f;
    static constexpr float END_SCALE = 1.5f;

    MinigameAnimateItem(std::string imageSrc, Callback callback);
    ~MinigameAnimateItem() override;

    // Starts: the effect plays and the picture loads.
    void inject(platform::mvc::Injector& in);
    // Collects the picture now; a second call does nothing.
    void touchTween();

    const std::string& imageSrc() const { return _imageSrc; }
    const Callback& callback() const { return _callback; }
    const std::shared_ptr<platform::display::Image>& picture() const { return _picture; }
    // Whether a touch on the picture collects it now.
    bool tappable() const { return _touch.connected(); }
    bool collecting() const { return _collecting; }

    void dispose() override;

private:
    class PictureRefer;
    void onPicture(const std::shared_ptr<platform::display::Image>& picture);
    void stopTweens();

    std::string _imageSrc;
    Callback _callback;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<AudioPlayer> _audio;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<PictureRefer> _refer;
    std::shared_ptr<AnimatedWindowView> _effect;
    std::shared_ptr<platform::display::Image> _picture;
    bool _collecting = false;
    platform::display::ScopedEventListener _touch;
    platform::core::Liveness _life;
};

}  // namespace game
