/*
 * Composes a back fill and a gradient disc into a render texture that this image shows. The disc's
 * pixels are made only by buildSpot, while its position, scale and alpha live on _spot, so
 * dragging, gliding and flickering just change _spot and call redraw. A drag runs startMove, move,
 * stoptMove and takes global positions, which are converted to the filter's space. A null
 * _renderTexture marks the filter as disposed.
 */
#include "game/view/utils/SpotFilter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/model/NativeRoot.h"
#include "game/utils/TweenAnimationUtils.h"
#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Texture.h"
#include "platform/display/Transitions.h"

namespace game {

namespace {

using platform::display::Point;

// The limit is tested after truncation, so 4096.9 passes as 4096 and 4097 throws; 0.7 becomes 0.
// The test must precede the cast, because converting a double too large for unsigned is undefined.
unsigned wholeRadius(double radius) {
    if (!(radius > 0)) return 0;  // NaN too
    const double whole = std::trunc(radius);
    if (whole > SpotFilter::MAX_RADIUS)
        throw platform::core::Error("SpotFilter: a spot radius of " + std::to_string(radius) +
                                    " is beyond the largest, " + std::to_string(SpotFilter::MAX_RADIUS));
    return static_cast<unsigned>(whole);
}

constexpr uint32_t opaque(uint32_t rgb) {
    return 0xff000000u | (rgb & 0xffffffu);
}

}  // namespace

// _startRadius copies _spotRadius, which relies on the two being declared in that order. NaN is
// caught before std::clamp, which would hand it through as the spread.
SpotFilter::SpotFilter(platform::render::Painter& painter, unsigned width, unsigned height, double spotRadius,
                       bool flicker, uint32_t spotColor, double spread, uint32_t fillColor,
                       double backFillAlpha)
    : Image(nullptr),
      _renderTexture(std::make_unique<platform::display::RenderTexture>(painter, static_cast<float>(width),
                                                                        static_cast<float>(height), false)),
      _backFill(std::make_shared<platform::display::Quad>(1, 1, 0x000000)),
      _spotRadius(wholeRadius(spotRadius)),
      _startRadius(_spotRadius),
      _spotColor(spotColor & 0xffffffu),
      _fillColor(fillColor & 0xffffffu),
      _spread(std::isnan(spread) ? 0 : std::clamp(spread, 0.0, 1.0)),
      _flicker(flicker) {
    setTexture(_renderTexture->texture());
    readjustSize();
    // Always black: the fill colour only colours the spot's picture.
    _backFill->setScaleX(static_cast<float>(width));
    // The quad is 1 x 1, so its scale equals its size.
    _backFill->setScaleY(static_cast<float>(height));
    _backFill->setAlpha(static_cast<float>(backFillAlpha));
    buildSpot();
}

SpotFilter::~SpotFilter() = default;

// Replaces _spot as a whole, so whatever was set on the old image (position, scale, alpha) is
// lost. The old texture was made here for that image alone and is disposed along with it.
void SpotFilter::buildSpot() {
    if (_spot) {
        if (_spot->texture()) _spot->texture()->dispose();
        _spot->dispose();
    }
    // Radius 0 still gets an image, one without a texture, so the other methods can use _spot
    // without a null test.
    if (_spotRadius == 0) {
        _spot = std::make_shared<platform::display::Image>(nullptr);
    } else {
        const int side = static_cast<int>(2 * _spotRadius);
        const auto r = static_cast<float>(_spotRadius);
        // Painted over the fill colour, so the corners outside the circle show it; the
        // gradient keeps its last colour past the rim.
        platform::display::BitmapData bitmap(side, side, opaque(_fillColor));
        // With radius 10 and spread 0.4 the bitmap is 20 x 20: pure spot colour up to 4 pixels
        // from the centre, then a blend that reaches the fill colour at 10.
        bitmap.fillRadialGradient(
            platform::display::Rect{0, 0, 2 * r, 2 * r}, r, r, r,
            {{static_cast<float>(_spread), opaque(_spotColor)}, {1, opaque(_fillColor)}});
        _spot =
            std::make_shared<platform::display::Image>(platform::display::Texture::fromBitmapData(bitmap));
        // The pivot in the middle makes the spot's x and y its centre, and lets flickerUpd scale
        // it without shifting it.
        _spot->setPivotX(r);
        _spot->setPivotY(r);
    }
    _spot->setTouchable(false);
}

void SpotFilter::update(float posX, float posY) {
    _spot->setPosition(posX, posY);
    redraw();
}

void SpotFilter::redraw() {
    if (!_renderTexture) return;
    platform::display::RenderTexture& target = *_renderTexture;
    target.drawBundled([&] {
        // The back fill goes first; drawn second, it would cover the spot.
        target.draw(*_backFill);
        target.draw(*_spot);
    });
}

void SpotFilter::changeFillAlpha(double alpha) {
    _backFill->setAlpha(static_cast<float>(alpha));
    redraw();
}

void SpotFilter::flickerUpd(platform::core::Random& random) {
    _spot->setScale(static_cast<float>(0.95 + 0.05 * random.next()));
    _spot->setAlpha(static_cast<float>(0.8 + 0.2 * random.next()));
    redraw();
}

void SpotFilter::moveTowards(Point point) {
    stopGlide();
    auto glide =
        std::make_shared<platform::display::Tween>(GLIDE_SECONDS, platform::display::Transitions::LINEAR);
    // Must be taken after stopGlide, which renews the life: that ends the watches of the former
    // glide, and one taken earlier would end with them.
    const platform::core::Liveness::Watch watch = _glideLife.watch();
    // Through the filter rather than the image: a radius change mid-glide swaps the image.
    glide->animate([this, watch] { return watch ? _spot->x() : 0.0; },
                   [this, watch](double x) {
                       if (watch) _spot->setX(static_cast<float>(x));
                   },
                   point.x);
    glide->animate([this, watch] { return watch ? _spot->y() : 0.0; },
                   [this, watch](double y) {
                       if (watch) _spot->setY(static_cast<float>(y));
                   },
                   point.y);
    // One redraw per step covers both axes; the setters above only move the spot.
    glide->setOnUpdate([this, watch] {
        if (watch) redraw();
    });
    // Copied before the move below empties the local pointer; stopGlide needs it to kill the
    // tween.
    _glide = glide;
    TweenAnimationUtils::juggler().add(std::move(glide));
}

void SpotFilter::stopGlide() {
    _glideLife.renew();
    TweenAnimationUtils::killTween(_glide);
    _glide.reset();
}

void SpotFilter::startMove(Point position) {
    _oldPosition = globalToLocal(position);
}

void SpotFilter::move(Point position) {
    if (!_oldPosition) return;
    const Point p = globalToLocal(position);
    // If the finger goes from (100, 100) to (110, 95) in local space, a spot at (50, 50) gets the
    // candidate (60, 45).
    Point candidate{_spot->x() + p.x - _oldPosition->x, _spot->y() + p.y - _oldPosition->y};
    const Point global = localToGlobal(candidate);
    const platform::display::Rect port = NativeRoot::viewPort();
    // The axes are judged separately, so a spot held at a side of the view port still slides along
    // it.
    if (global.x < 0 || global.x > port.width) candidate.x = _spot->x();
    if (global.y < 0 || global.y > port.height) candidate.y = _spot->y();
    candidate.x = std::clamp(candidate.x, 0.0f, _renderTexture ? _renderTexture->width() : 0.0f);
    candidate.y = std::clamp(candidate.y, 0.0f, _renderTexture ? _renderTexture->height() : 0.0f);
    // Advances even when an axis was held, so finger travel made while blocked is not added to a
    // later move.
    _oldPosition = p;
    update(candidate.x, candidate.y);
}

void SpotFilter::stoptMove(Point) {
    _oldPosition.reset();
}

// A radius that is too large throws before anything changes. After disposal only the number is
// stored, as there is no overlay to build a picture for.
void SpotFilter::setSpotRadius(double radius) {
    _spotRadius = wholeRadius(radius);
    if (_renderTexture) buildSpot();
}

platform::display::Rect SpotFilter::spotGlobalBounds() {
    const Point centre = localToGlobal(Point{_spot->x(), _spot->y()});
    const auto r = static_cast<float>(_startRadius);
    return platform::display::Rect{centre.x - r, centre.y - r, 2 * r, 2 * r};
}

void SpotFilter::dispose() {
    if (_renderTexture) {
        // The glide ends before the textures go, so none of its steps can touch them. The image
        // then drops its own texture reference, since that texture belonged to the render texture.
        stopGlide();
        _renderTexture->dispose();
        _renderTexture.reset();
        setTexture(nullptr);
        if (_spot->texture()) _spot->texture()->dispose();
        _spot->dispose();
        _backFill->dispose();
    }
    Image::dispose();
}

}  // namespace game
