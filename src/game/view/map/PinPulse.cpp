/*
 * Turns elapsed time into a height and a brightness, and writes both to a pin and its background.
 * at() works out a frame from time alone, show() applies it, and advanceTime() links the two until
 * stop() is called or the pin is gone.
 */
#include "game/view/map/PinPulse.h"

#include <cmath>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayObject.h"

namespace game {

using platform::display::ColorMatrixFilter;
using platform::display::DisplayObject;

// The curve passes 1 on its way: r = 0.5 gives about 1.12, so the height briefly reaches about
// 0.72.
double PinPulse::riseCurve(double r) {
    if (r <= 0) return 0;
    if (r >= 1) return 1;
    return (std::sin(r) + std::cos(r * r) - 1) * 2.5;
}

PinPulse::Frame PinPulse::at(double seconds) {
    // A cycle lasts 4.6 s, so 4.75 s wraps to 0.15 s, halfway up the rise.
    const double t = std::fmod(std::max(seconds, 0.0), RISE_S + FALL_S + REST_S);
    if (t < RISE_S) {
        const double r = t / RISE_S;
        return {static_cast<float>(LOW + (HIGH - LOW) * riseCurve(r)), static_cast<float>(TOP_OFFSET * r)};
    }
    if (t < RISE_S + FALL_S) {
        const double r = (t - RISE_S) / FALL_S;
        return {static_cast<float>(HIGH - (HIGH - LOW) * r), static_cast<float>(TOP_OFFSET * (1 - r))};
    }
    return {LOW, 0};
}

PinPulse::PinPulse(const std::shared_ptr<DisplayObject>& pin,
                   const std::shared_ptr<DisplayObject>& background)
    : _pin(pin), _background(background), _filter(std::make_shared<ColorMatrixFilter>()) {
    if (background) background->setFilter(_filter);
    show(at(0));
}

void PinPulse::advanceTime(double seconds) {
    if (_stopped) return;
    if (_pin.expired()) {
        _stopped = true;
        return;
    }
    _time += seconds;
    show(at(_time));
}

void PinPulse::show(const Frame& frame) {
    if (const auto pin = _pin.lock()) pin->setScaleY(frame.scaleY);
    ColorMatrixFilter::Matrix4x5 matrix = ColorMatrixFilter::IDENTITY;
    // These entries are the constant terms of the red, green and blue rows.
    matrix[4] = matrix[9] = matrix[14] = frame.offset;
    _filter->setMatrix(matrix);
}

void PinPulse::stop(bool rest) {
    _stopped = true;
    if (!rest) return;
    if (const auto pin = _pin.lock()) pin->setScaleY(LOW);
    // A filter that someone else has since put on the background stays.
    if (const auto background = _background.lock(); background && background->filter() == _filter)
        background->setFilter(nullptr);
}

}  // namespace game
