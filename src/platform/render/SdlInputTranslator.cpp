/*
 * Maps an SDL event to at most one game event, appended to the caller's list. Mouse button and
 * motion events first store their position, scaled by the last setGeometry() call, and wheel
 * events reuse the stored one. The held buttons and the active flag carry over between calls,
 * which is how overlapping presses and repeated focus changes collapse into one event.
 */
#include "platform/render/SdlInputTranslator.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace platform::render {

using runtime::PointerEvent;
using Phase = runtime::PointerEvent::Phase;

namespace {

std::string keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // "Left Shift" becomes "left shift". The unsigned char cast is needed because tolower() is
    // undefined for negative values, which the bytes of a non-ASCII name can be.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

void SdlInputTranslator::setGeometry(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // Pixels per window unit: a 1000-wide window with a 2000-pixel drawable gives 2, so x 150
    // becomes 300. A window size of zero falls back to 1 instead of dividing by it.
    _scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
    _scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
    _pixelWidth = pixelWidth;
    _pixelHeight = pixelHeight;
}

void SdlInputTranslator::moveTo(int windowX, int windowY) {
    _x = static_cast<float>(windowX) * _scaleX;
    _y = static_cast<float>(windowY) * _scaleY;
}

PointerEvent SdlInputTranslator::mouse(Phase phase) const {
    return PointerEvent{phase, 0, _x, _y};
}

void SdlInputTranslator::setActive(bool active, std::vector<runtime::InputEvent>& out) {
    // The flag starts true, so gaining focus at opening reports nothing, and minimising after a
    // focus loss adds no second event.
    if (active == _active) return;
    _active = active;
    out.emplace_back(runtime::ActivationEvent{active});
}

void SdlInputTranslator::translate(const SDL_Event& event, std::vector<runtime::InputEvent>& out) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: {
            moveTo(event.button.x, event.button.y);
            // All buttons act as one finger, so only the first press sends Down. Left then right
            // takes the mask from 1 to 5, and the second press is silent.
            const bool wasDown = _buttons != 0;
            _buttons |= SDL_BUTTON(event.button.button);
            if (!wasDown) out.emplace_back(mouse(Phase::Down));
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            moveTo(event.button.x, event.button.y);
            // A release with no recorded press moves the pointer but sends no Up, since no Down
            // went before it.
            if (_buttons == 0) break;
            _buttons &= ~SDL_BUTTON(event.button.button);
            // From mask 5, releasing left leaves 4 and sends nothing; releasing right then leaves
            // 0 and sends Up.
            if (_buttons == 0) out.emplace_back(mouse(Phase::Up));
            break;
        }
        case SDL_MOUSEMOTION:
            moveTo(event.motion.x, event.motion.y);
            out.emplace_back(mouse(_buttons == 0 ? Phase::Hover : Phase::Move));
            break;
        case SDL_MOUSEWHEEL: {
            // SDL: positive y scrolls away from the user, positive x to the right.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.emplace_back(
                runtime::WheelEvent{_x, _y, event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Uint16 mod = event.key.keysym.mod;
            out.emplace_back(runtime::KeyEvent{event.type == SDL_KEYDOWN, keyName(event.key.keysym.sym),
                                               (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0,
                                               (mod & KMOD_ALT) != 0});
            break;
        }
        case SDL_TEXTINPUT:
            out.emplace_back(runtime::TextEvent{event.text.text});
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    setActive(false, out);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    setActive(true, out);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The size comes from the last setGeometry() call, so the caller must have
                    // refreshed it before passing this event.
                    out.emplace_back(runtime::ResizeEvent{_pixelWidth, _pixelHeight});
                    break;
                default:
                    break;
            }
            break;
        case SDL_QUIT:
            out.emplace_back(runtime::QuitEvent{});
            break;
        default:
            break;
    }
}

}  // namespace platform::render
