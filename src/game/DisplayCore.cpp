#include "game/DisplayCore.h"

#include "game/GameRoot.h"
#include "game/application/ApplicationConfig.h"
#include "game/application/CaseConfig.h"
#include "game/application/FriendsConfig.h"
#include "game/application/InterviewConfig.h"
#include "game/application/InventoryConfig.h"
#include "game/application/PlayerRoomConfig.h"
#include "game/application/RoomConfig.h"
#include "game/application/RuntimeConfig.h"
#include "game/application/ShowMeHowConfig.h"
#include "game/application/StoreConfig.h"
#include "game/application/TutorialConfig.h"
#include "game/application/platform/PlatformConfig.h"
#include "game/model/Environment.h"
#include "game/model/Platform.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/utils/extensions/ApplicationMVCSBundle.h"
#include "platform/core/Log.h"

namespace game {

DisplayCore::DisplayCore(GameRoot& root, std::shared_ptr<platform::display::DisplayList> displayList,
                         platform::runtime::EventLoop& loop)
    : _root(root),
      _viewTree(std::make_unique<platform::display::StageViewTree>(displayList->stagePtr())),
      _context(std::make_unique<platform::mvc::Context>()) {
    setName("core");
    // The game's tweens run on this start's juggler, with the game's own transitions known;
    // a restart's new core sets its own.
    TweenAnimationUtils::useJuggler(&displayList->juggler());
    _usesJuggler = true;
    _context->install<ApplicationMVCSBundle>();
    _context->configure(std::make_shared<RuntimeConfig>(loop.clock(), loop, &root.nativeRuntime()));
    _context->configure(PlatformConfig::create(GameRoot::platform()));
    _context->configure<ApplicationConfig>();
    _context->configure<PlayerRoomConfig>();
    _context->configure<CaseConfig>();
    _context->configure<RoomConfig>();
    _context->configure<StoreConfig>();
    _context->configure<InterviewConfig>();
    _context->configure<InventoryConfig>();
    _context->configure<TutorialConfig>();
    _context->configure<ShowMeHowConfig>();
    _context->configure<FriendsConfig>();
    // Mapped as a value at once: every configuration can inject it.
    _context->configure(std::move(displayList));
    // The root's native tree is on the stage, so the context initialises here.
    platform::display::DisplayObjectContainer* view = GameRoot::viewRoot();
    _context->setContextView(*_viewTree, view->sharedSelf());
    _context->initialize();
    // Added after the configurations' own: on a restart they remove their singletons'
    // mappings first, each in its order, and then the context's end removes the rest, so
    // each service's remove() runs once, and before the display list goes.
    _restartListener = _root.addEventListener(GameRoot::APP_REQUEST_RESTART,
                                              [this](platform::display::Event&) { onRestart(); });
    // Every start needs the environment: a required key that no layer gives stops it here.
    _context->injector().getInstance<Environment>();
}

DisplayCore::~DisplayCore() {
    _root.removeEventListener(_restartListener);
    try {
        destroyContext();
    } catch (const std::exception& e) {
        platform::core::Log::error(std::string("DisplayCore: the context failed to end: ") + e.what());
    }
}

void DisplayCore::destroyContext() {
    try {
        if (!_context->destroyed()) _context->destroy();
    } catch (...) {
        releaseJuggler();
        throw;
    }
    releaseJuggler();
}

void DisplayCore::releaseJuggler() {
    // The juggler goes with this start's display list.
    if (_usesJuggler) TweenAnimationUtils::useJuggler(nullptr);
    _usesJuggler = false;
}

void DisplayCore::onRestart() {
    _root.removeEventListener(_restartListener);
    _restartListener = 0;
    destroyContext();
}

}  // namespace game
