#pragma once

#include <cstdint>
#include <memory>

#include "game/view/room/ISpotlight.h"
#include "platform/display/Sprite.h"

namespace platform::render {
class Painter;
}

namespace game {

class SpotFilter;

// The night filter: a dark sheet over the room with one light disc in it, drawn with the
// multiplying blend so that the light colour tints what lies below and the fill colour
// darkens it. The disc's inner 85 % shows the pure light colour; the rest blends into
// the fill colour. The spot image takes no touches and starts with its centre at (0, 0).
class SpotlightFilterView : public platform::display::Sprite, public ISpotlight {
public:
    static constexpr double SPREAD = 0.85;

    struct Settings {
        uint32_t lightColor = 0xffffff;
        double radius = 0;
        // Kept with the filter; it shapes nothing.
        double sharpness = 0;
        bool flicker = false;
        uint32_t fillColor = 0;
        double backFillAlpha = 1;
    };
    // The night mode's filter over a view port of that width, and the ultraviolet lamp's.
    static Settings night(float viewPortWidth);
    static Settings ultraviolet();

    // Fails with core::Error where the spot image cannot be made at that size.
    SpotlightFilterView(platform::render::Painter& painter, unsigned width, unsigned height,
                        const Settings& settings);
    ~SpotlightFilterView() override;

    // A new radius draws the disc anew around the same centre; the same radius does nothing.
    void setRadius(double radius);
    // The radius given at construction: zoom scales from it.
    double radius() const { return _radius; }
    // The spot image's whole-pixel radius now in use.
    unsigned getRadius() const;
    double currentRadius() const { return _currentRadius; }
    double sharpness() const { return _sharpness; }
    bool flicker() const { return _flicker; }
    const std::shared_ptr<SpotFilter>& spotLight() const { return _spotLight; }

    bool flashLightActive() const override;
    platform::display::Rect spotGlobalBounds() override;

private:
    const double _radius;
    double _currentRadius;
    const double _sharpness;
    const bool _flicker;
    std::shared_ptr<SpotFilter> _spotLight;
};

}  // namespace game
