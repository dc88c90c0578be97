#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Liveness.h"
#include "platform/core/Random.h"
#include "platform/display/Geometry.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Tween.h"
#include "platform/render/Painter.h"

namespace game {

// A full-size dark overlay with one bright, movable round spot in it, for a multiplying
// blend over a scene: the scene shows through the spot and darkens everywhere else.
//
// The spot's gradient is drawn once on the CPU into a picture of 2r x 2r (the pure spot
// colour inside spread x r, blending into the fill colour at the rim, the fill colour in
// the corners); every move draws the black back fill and that picture into the filter's
// own render texture, in one batch. Nothing shows until the first redraw: owners place
// the spot with update() right after making the filter.
//
// The render texture is drawn through `painter`, the one that shows the filter.
class SpotFilter : public platform::display::Image {
public:
    // Radii are truncated to whole pixels; the largest is MAX_RADIUS.
    static constexpr unsigned MAX_RADIUS = 4096;
    static constexpr double GLIDE_SECONDS = 0.5;

    // Fails with core::Error for a size the render texture cannot have or a radius
    // beyond MAX_RADIUS (a negative one counts as 0, which shows no spot).
    SpotFilter(platform::render::Painter& painter, unsigned width, unsigned height, double spotRadius,
               bool flicker = false, uint32_t spotColor = 0xffffff, double spread = 0, uint32_t fillColor = 0,
               double backFillAlpha = 1);
    ~SpotFilter() override;

    // Moves the spot's centre to a point of the filter's space and redraws.
    void update(float posX, float posY);
    void updatePoint(platform::display::Point point) { update(point.x, point.y); }
    // Renders the overlay again (nothing once disposed).
    void redraw();
    void changeFillAlpha(double alpha);
    // One flicker step: the spot's scale becomes 0.95 + 0.05 u and its alpha 0.8 + 0.2 u'.
    void flickerUpd(platform::core::Random& random);
    // Glides the spot's centre to a point of the filter's space in GLIDE_SECONDS, on the
    // game's juggler, redrawing after every step. A new glide replaces a running one.
    void moveTowards(platform::display::Point point);
    // Stops a running glide where the spot is.
    void stopGlide();

    // A drag by global positions: each move shifts the spot by the change of the
    // position since the last one, keeping an axis whose new centre would leave the view
    // port and stopping the centre on the render texture's edges. Moves before a start
    // or after the stop do nothing.
    void startMove(platform::display::Point position);
    void move(platform::display::Point position);
    void stoptMove(platform::display::Point position);

    unsigned spotRadius() const { return _spotRadius; }
    // Builds the spot's picture again: the new spot starts at the origin with scale and
    // alpha 1, and the overlay is not redrawn (owners put it back with updatePoint).
    void setSpotRadius(double radius);
    unsigned startRadius() const { return _startRadius; }
    bool isFlashActive() const { return _isFlashActive; }
    void setIsFlashActive(bool value) { _isFlashActive = value; }
    bool flicker() const { return _flicker; }
    const std::shared_ptr<platform::display::Image>& spot() const { return _spot; }
    // Null once disposed.
    platform::display::RenderTexture* renderTexture() const { return _renderTexture.get(); }
    // The square of side 2 x the construction radius around the spot's centre, in
    // global space: the tap area stays the first one when the radius changes.
    platform::display::Rect spotGlobalBounds();

    // Releases the render texture, the back fill and the spot; safe to call twice.
    void dispose() override;

private:
    void buildSpot();

    std::unique_ptr<platform::display::RenderTexture> _renderTexture;
    std::shared_ptr<platform::display::Image> _spot;
    std::shared_ptr<platform::display::Quad> _backFill;
    unsigned _spotRadius;
    unsigned _startRadius;
    uint32_t _spotColor;
    uint32_t _fillColor;
    double _spread;
    bool _flicker;
    bool _isFlashActive = false;
    std::optional<platform::display::Point> _oldPosition;
    std::shared_ptr<platform::display::Tween> _glide;
    // The running glide's steps: renewed when a glide is replaced or stopped.
    platform::core::Liveness _glideLife;
};

}  // namespace game
