/*
 * Sets up the light disc for its two modes and forwards the spotlight queries to the SpotFilter it
 * holds. The constructor draws the disc at the first radius, which never changes; setRadius
 * redraws it at another one and remembers that, so callers can scale from the first.
 */
#include "game/view/room/roomFilters/SpotlightFilterView.h"

#include "game/model/room/roomMode/RoomModeFilter.h"
#include "game/view/utils/SpotFilter.h"

namespace game {

SpotlightFilterView::Settings SpotlightFilterView::night(float viewPortWidth) {
    Settings settings;
    settings.lightColor = RoomModeFilter::NIGHT_COLOR;
    settings.radius = viewPortWidth / RoomModeFilter::NIGHT_RADIUS_DIVISOR;
    settings.sharpness = RoomModeFilter::NIGHT_SHARPNESS;
    // Under the multiplying blend black turns what lies below to black, so all but the disc is
    // dark.
    settings.fillColor = 0x000000;
    settings.backFillAlpha = 1;
    return settings;
}

SpotlightFilterView::Settings SpotlightFilterView::ultraviolet() {
    Settings settings;
    settings.lightColor = RoomModeFilter::ULTRAVIOLET_COLOR;
    settings.radius = RoomModeFilter::ULTRAVIOLET_LENS_SIZE;
    settings.sharpness = 0;
    // White leaves what lies below as it is under the multiplying blend, and the zero alpha drops
    // the sheet, so only the disc tints the room.
    settings.fillColor = 0xffffff;
    settings.backFillAlpha = 0;
    return settings;
}

SpotlightFilterView::SpotlightFilterView(platform::render::Painter& painter, unsigned width, unsigned height,
                                         const Settings& settings)
    : _radius(settings.radius),
      _currentRadius(settings.radius),
      _sharpness(settings.sharpness),
      _flicker(settings.flicker),
      _spotLight(std::make_shared<SpotFilter>(painter, width, height, settings.radius, settings.flicker,
                                              settings.lightColor, SPREAD, settings.fillColor,
                                              settings.backFillAlpha)) {
    _spotLight->setTouchable(false);
    _spotLight->setBlendMode(platform::render::BlendMode::Multiply);
    _spotLight->update(0, 0);
    addChild(_spotLight);
}

SpotlightFilterView::~SpotlightFilterView() = default;

void SpotlightFilterView::setRadius(double radius) {
    if (radius == _currentRadius) return;
    _currentRadius = radius;
    // Read before the radius changes, so that the redraw puts the disc back where it was.
    const platform::display::Point centre{_spotLight->spot()->x(), _spotLight->spot()->y()};
    _spotLight->setSpotRadius(radius);
    _spotLight->updatePoint(centre);
}

unsigned SpotlightFilterView::getRadius() const {
    return _spotLight->spotRadius();
}

bool SpotlightFilterView::flashLightActive() const {
    return _spotLight->isFlashActive();
}

platform::display::Rect SpotlightFilterView::spotGlobalBounds() {
    return _spotLight->spotGlobalBounds();
}

}  // namespace game
