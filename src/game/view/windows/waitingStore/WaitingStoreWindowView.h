#pragma once

#include <memory>

#include "game/model/social/WaitingWindowFactory.h"
#include "game/view/windows/BaseWindowView.h"

namespace game {

// The pop-up that covers the screen while a finished store purchase waits for the game
// server's confirmation: a turning loading circle and a line of text, no buttons. It
// shows and leaves at once, without a slide.
class WaitingStoreWindowView : public BaseWindowView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_waiting_store.zip";
    static constexpr const char* INFO = "info_txt";
    static constexpr const char* CIRCLE = "load_circle";

    WaitingStoreWindowView();
    // What the social service opens the window with.
    static std::shared_ptr<WaitingWindowFactory> factory();

    // The message field and the circle of the clip; null before the clip or without them.
    class UITextField* infoText() const;
    platform::display::DisplayObject* loadCircle() const;

protected:
    bool animate() const override { return false; }
};

}  // namespace game
