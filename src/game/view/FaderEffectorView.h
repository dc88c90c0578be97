#pragma once

#include <memory>

#include "game/asset/uiElements/UIControlView.h"
#include "game/model/GlobalFaderFactory.h"

namespace game {

// The global fader: the item "control" of the splash pack, loaded in the foreground,
// its clip shared. It starts hidden; its mediator, FaderEffector, sets the clip up (the
// black curtain, the message and fade texts, the splash screens) and runs the fades.
class FaderEffectorView : public UIControlView {
public:
    static constexpr const char* PACK = "app:/common/x1/splash.zip";

    FaderEffectorView();

    // What the starter makes its faders with: a new, hidden one.
    static std::shared_ptr<GlobalFaderFactory> factory();
};

}  // namespace game
