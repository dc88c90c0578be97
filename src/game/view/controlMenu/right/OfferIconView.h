#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class TextField;
class TouchEvent;
}  // namespace platform::display
namespace platform::runtime {
class EventLoop;
class WebClient;
}  // namespace platform::runtime
namespace game {

class SpecialOffer;
class StoragePictureReader;
class WindowsList;

// One running special offer in the right panel's column: its picture and the time its
// run has left, counted down every second. A tap on the picture (a touch that ends
// within SCROLL_OFFSET px of where it began, having moved fewer than SCROLL_OFFSET
// times) opens the offer's window.
//
// The offer's `icon` is the project files' to name: it is read as an https address
// through the web, or as a plain relative path below the storage folder; anything else
// shows no picture, said once in the log.
class OfferIconView : public platform::display::Sprite {
public:
    static constexpr float WIDTH = 115;
    static constexpr float SCROLL_OFFSET = 20;
    static constexpr double TICK_MS = 1000;
    static constexpr const char* FONT = "BebasNeueBold";

    OfferIconView(std::shared_ptr<SpecialOffer> offer, float width);
    ~OfferIconView() override;

    void inject(platform::mvc::Injector& in);
    // Builds the icon and starts loading its picture.
    void postConstruct();

    // The remaining time as hours, minutes and seconds, two digits each at least; below
    // zero "00:00:00".
    static std::string countdownText(double remainingMs);

    const std::shared_ptr<SpecialOffer>& offer() const { return _offer; }
    // None until the picture has arrived.
    const std::shared_ptr<platform::display::DisplayObject>& picture() const { return _picture; }
    platform::display::TextField& countdown() const { return *_text; }
    bool counting() const { return _tick != 0; }

    void dispose() override;

private:
    void loadFromStorage(const std::string& icon);
    void loadFromWeb(const std::string& address);
    void pictureLoaded(std::shared_ptr<platform::display::DisplayObject> picture);
    void showRemaining();
    void onTouch(platform::display::TouchEvent& event);
    void openOfferWindow();
    void stopCountdown();

    std::shared_ptr<SpecialOffer> _offer;
    float _width;
    std::shared_ptr<platform::display::TextField> _text;
    std::shared_ptr<platform::display::DisplayObject> _picture;
    // The web picture on its way.
    std::shared_ptr<platform::display::DisplayObject> _arriving;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<platform::runtime::WebClient> _web;
    // The offer's window opens on it; not every context has one.
    std::shared_ptr<WindowsList> _windows;
    std::unique_ptr<StoragePictureReader> _storagePicture;
    uint64_t _tick = 0;
    int _moves = 0;
    platform::display::Point _began;
    platform::display::ScopedEventListener _loaded;
    platform::display::ScopedEventListener _failed;
    platform::display::ScopedEventListener _touches;
    platform::core::Liveness _life;
};

}  // namespace game
