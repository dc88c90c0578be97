#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class Image;
class TextField;
class TouchEvent;
}  // namespace platform::display
namespace platform::runtime {
class EventLoop;
}  // namespace platform::runtime

namespace game {

class Buff;
class StoragePictureReader;

// One active buff in the right panel's strip: its picture from the storage folder and,
// for a buff with a duration, its countdown, refreshed every frame. The icon is drawn
// mirrored, as the strip it sits in is. A plain tap on the picture shows the buff's
// title and description as a hint; a drag shows nothing.
class BuffIconView : public platform::display::Sprite {
public:
    static constexpr float WIDTH = 115;
    static constexpr const char* FONT = "BebasNeueBold";
    // The `icon` of a buff that has no picture.
    static constexpr const char* NO_ICON = "none";
    static constexpr int RESET_PER_TOUCH = 15;
    static constexpr int MOVES_FOR_SCROLL = 5;

    BuffIconView(std::shared_ptr<Buff> buff, float width);
    ~BuffIconView() override;

    void inject(platform::mvc::Injector& in);
    // Builds the icon and starts reading its picture.
    void postConstruct();

    // The remaining time as hours, minutes and seconds, two digits each at least (hours
    // are not capped); below zero "00:00:00".
    static std::string countdownText(double remainingMs);

    const std::shared_ptr<Buff>& buff() const { return _buff; }
    // None until the picture has loaded.
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }
    platform::display::TextField& countdown() const { return *_text; }
    // Whether the countdown runs (from the picture's arrival while the buff lasts).
    bool counting() const { return _ticker != nullptr; }
    // One frame of the countdown: the text is set only when the second shown changes;
    // answers whether it was. Stops the countdown once the buff is no longer active.
    bool tick();

    void dispose() override;

private:
    class Ticker;

    void pictureLoaded(const std::shared_ptr<platform::display::Image>& image);
    void onTouch(platform::display::TouchEvent& event);
    void resetGesture();
    void stopCountdown();

    std::shared_ptr<Buff> _buff;
    float _width;
    std::shared_ptr<platform::display::TextField> _text;
    std::shared_ptr<platform::display::Image> _image;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<StoragePictureReader> _picture;
    std::shared_ptr<Ticker> _ticker;
    int64_t _shownSecond = INT64_MIN;
    std::vector<int> _gesture;
    int _moves = 0;
    bool _began = false;
    bool _scrolled = false;
    platform::display::ScopedEventListener _touches;
    platform::core::Liveness _life;
};

}  // namespace game
