#pragma once

#include <memory>

#include "game/model/GlobalFaderFactory.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace game {

// The global fader: a black curtain over the whole game with a message line, which takes
// every touch while it is shown. Hidden when created.
class FaderEffectorView : public platform::display::Sprite {
public:
    FaderEffectorView();

    // Covers the stage of the given size.
    void fit(float width, float height);
    // What the starter makes its faders with: a new one, fitted to the stage.
    static std::shared_ptr<GlobalFaderFactory> factory();
    platform::display::TextField& message() { return *_message; }
    platform::display::Quad& curtain() { return *_curtain; }
    const std::shared_ptr<platform::display::Quad>& curtainPtr() const { return _curtain; }

private:
    std::shared_ptr<platform::display::Quad> _curtain;
    std::shared_ptr<platform::display::TextField> _message;
};

}  // namespace game
