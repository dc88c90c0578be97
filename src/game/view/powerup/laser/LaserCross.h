#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/model/assets/download/IResourceRefer.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/display/Geometry.h"
#include "platform/display/IAnimatable.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Injector.h"

namespace platform::core {
class Random;
}
namespace platform::display {
class Image;
class Tween;
}  // namespace platform::display

namespace game {

class Assets;

// The cross of a laser marker: once its picture has arrived it flies in from the left,
// bottom or right edge of the screen along a jittered path of three legs, settles on the
// target point and pulses there; it spins by a fixed angle every frame from the moment
// its picture is shown. Built with one rectangle: its x and y are the target point (in
// the room's content units), its width and height the area the end point is kept in.
class LaserCross final : public platform::display::Sprite,
                         public IActor,
                         public IResourceRefer,
                         public platform::display::IAnimatable {
public:
    static constexpr const char* IMAGE_URL = "app:/common/cross.png";
    static constexpr const char* IMAGE_ALIAS = "image";
    static constexpr double LEG_SECONDS = 0.5;
    static constexpr double PULSE_SCALE = 1.7;
    static constexpr double PULSE_SECONDS = 0.4;
    static constexpr double PULSE_REST = 0.8;
    static constexpr float SPIN = 0.06f;
    static constexpr float EDGE_GAP = 5;
    static constexpr float JITTER = 50;

    using Path = std::array<platform::display::Point, 4>;

    explicit LaserCross(platform::display::Rect rect, std::function<void()> onArrived = {});
    ~LaserCross() override;

    void inject(platform::mvc::Injector& in);

    // The room clip's scales: the picture's scales are divided by them.
    using platform::display::Sprite::setScale;
    void setScale(float scaleX, float scaleY);

    void register_() override;
    // Stops the flight and the pulse, leaves the frame loop and lets the picture go.
    void remove() override;

    void resourceList(std::vector<ResourceParam>& list) override;
    void resourcesComplete(const Items& dictionary) override;

    // One frame: the picture turns by SPIN, however long the frame was.
    void advanceTime(double seconds) override;

    // None until the picture has arrived.
    const std::shared_ptr<platform::display::Image>& crossImg() const { return _crossImg; }
    const Path& path() const { return _path; }
    // The legs flown so far (0 to 3).
    int step() const { return _step; }
    bool arrived() const { return _step >= 3; }

    // A point of the left, bottom or right edge of a screen of width w and height h, for
    // a draw s from 0 to w + h: the left edge's lower half, the bottom, the right edge's
    // lower part.
    static platform::display::Point edgePoint(float s, float w, float h);
    // The target point less a quarter of the picture's size, kept EDGE_GAP inside the
    // area on a side it would fall out of.
    static platform::display::Point endPoint(platform::display::Point target, float imageWidth,
                                             float imageHeight, float areaWidth, float areaHeight);

private:
    std::shared_ptr<IResourceRefer> asRefer();
    void show(const std::shared_ptr<platform::display::Image>& image);
    void makePath();
    void flyLeg();
    void pulse();
    void stopTween();

    platform::display::Rect _rect;
    std::function<void()> _onArrived;
    float _clipScaleX = 1;
    float _clipScaleY = 1;
    std::shared_ptr<platform::display::Image> _crossImg;
    Path _path{};
    int _step = 0;
    std::shared_ptr<platform::display::Tween> _tween;
    bool _registered = false;
    bool _onFrameLoop = false;
    std::shared_ptr<Assets> _assets;
    std::shared_ptr<platform::core::Random> _random;
};

}  // namespace game
