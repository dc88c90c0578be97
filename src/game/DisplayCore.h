#pragma once

#include <memory>

#include "platform/display/DisplayList.h"
#include "platform/display/Sprite.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/Context.h"
#include "platform/runtime/EventLoop.h"

namespace game {

class GameRoot;

// The root of the display list's stage tree. It owns the game's context for the life of
// one start: builds it, hands it its configurations (the run's runtime, the platform's
// configuration, the application's, the eight features', then the display list itself),
// and destroys it when the game restarts.
class DisplayCore : public platform::display::Sprite {
public:
    DisplayCore(GameRoot& root, std::shared_ptr<platform::display::DisplayList> displayList,
                platform::runtime::EventLoop& loop);
    ~DisplayCore() override;

    platform::mvc::Context& context() { return *_context; }
    // Once only; the restart and the application's end call it. It also takes the game's
    // tweens off this start's juggler.
    void destroyContext();

private:
    void onRestart();
    void releaseJuggler();

    GameRoot& _root;
    std::unique_ptr<platform::display::StageViewTree> _viewTree;
    std::unique_ptr<platform::mvc::Context> _context;
    platform::display::EventDispatcher::ListenerId _restartListener = 0;
    bool _usesJuggler = false;
};

}  // namespace game
