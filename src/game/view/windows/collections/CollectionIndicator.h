#pragma once

#include <memory>
#include <vector>

#include "platform/core/Liveness.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::display {
class AsyncImageDecoder;
class Image;
class TouchEvent;
}  // namespace platform::display
namespace platform::runtime {
class AsyncFileReader;
class EventLoop;
}  // namespace platform::runtime

namespace game {

class AnimatedWindowView;
class WindowsList;

// The HUD icon that stands while some collection can be handed in: its animation over a
// picture read straight from the storage folder. A tap on the picture (a touch that
// begins and ends on it with at most four moves) opens the collections window; a drag or
// a double tap opens nothing. Until the picture has loaded only the animation shows.
class CollectionIndicator : public platform::display::Sprite {
public:
    static constexpr const char* PICTURE = "app-storage:/common/task_icons/collection_side.png";
    static constexpr const char* ANIMATION = "app:/common/x1/collection_indicator.zip";
    static constexpr int resetPerTouch = 15;
    static constexpr int MOVES_BEFORE_DRAG = 4;

    explicit CollectionIndicator(float width);
    ~CollectionIndicator() override;

    void inject(platform::mvc::Injector& in);
    // Adds the animation and starts reading the picture.
    void postConstruct();

    // None until the picture has loaded.
    const std::shared_ptr<platform::display::Image>& image() const { return _image; }
    const std::shared_ptr<AnimatedWindowView>& animation() const { return _animation; }

    // Stops handling touches and forgets the picture.
    void dispose() override;

private:
    void pictureLoaded(const std::shared_ptr<platform::display::Image>& image);
    void onTouch(platform::display::TouchEvent& event);
    void reset();

    float _width;
    std::shared_ptr<WindowsList> _windowsList;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::unique_ptr<platform::runtime::AsyncFileReader> _reader;
    std::unique_ptr<platform::display::AsyncImageDecoder> _decoder;
    std::shared_ptr<AnimatedWindowView> _animation;
    std::shared_ptr<platform::display::Image> _image;
    platform::display::ScopedEventListener _touches;
    // The current gesture.
    std::vector<int> _gesture;
    int _moves = 0;
    bool _began = false;
    bool _drag = false;
    platform::core::Liveness _life;
};

}  // namespace game
