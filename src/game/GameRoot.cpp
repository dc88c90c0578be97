#include "game/GameRoot.h"

#include <algorithm>

#include "game/APIDataBase/ServerAPI.h"
#include "game/DisplayCore.h"
#include "game/GlobalConst.h"
#include "game/model/Platform.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/view/utils/ScreenUtils.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace game {

using platform::display::NativeStage;

GameRoot::GameRoot(const Platform& platform, EmbededAssets embededAssets, NativeRuntime runtime)
    : _platform(platform), _embededAssets(std::move(embededAssets)), _runtime(runtime) {
    // Before any display list exists: display lists take the input mode they start with.
    _runtime.stage.setTouchPointInput(true);
    try {
        init();
    } catch (...) {
        // No destructor runs for a root that failed to start: end what it began here.
        _core.reset();
        removeActivationListeners();
        _runtime.stage.disposeDisplayList();
        throw;
    }
}

GameRoot::~GameRoot() {
    removeActivationListeners();
    try {
        if (_core) _core->destroyContext();
    } catch (const std::exception& e) {
        platform::core::Log::error(std::string("GameRoot: the context failed to end: ") + e.what());
    }
    _core.reset();
    _runtime.stage.disposeDisplayList();
}

const Platform& GameRoot::platform() {
    const GameRoot* root = instance();
    if (!root) throw platform::core::Error("GameRoot: the application has not started");
    return root->_platform;
}

const std::vector<uint8_t>* GameRoot::embededAsset(const std::string& name) const {
    const auto found = _embededAssets.find(name);
    return found == _embededAssets.end() ? nullptr : &found->second;
}

platform::display::Rect GameRoot::computeViewPort() const {
    const NativeStage& stage = _runtime.stage;
    if (stage.hasNativeWindow())
        return {0, 0, static_cast<float>(stage.fullScreenWidth()),
                static_cast<float>(stage.fullScreenHeight())};
    const NativeStage::Screen& screen = stage.screen();
    int width = std::max(screen.width, screen.height);
    const int height = std::min(screen.width, screen.height);
    // A wide Android screen loses its system inset (a notch or a bar) on the long side.
    if (ScreenUtils::isWideScreen(screen.width, screen.height) && &_platform == &Platform::ANDROID)
        width -= std::max(screen.visibleTop, screen.visibleLeft);
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

void GameRoot::init() {
    // Only the newest start of a living root hears its answer.
    _start.renew();
    if (GlobalConst::IS_ANDROID() || GlobalConst::IS_IOS()) {
        _runtime.trelvo.init(_start.guard([this](bool answer) {
            if (answer) {
                startDisplayList();
            } else {
                platform::core::Log::info("GameRoot: the games services refused the start");
                _runtime.stage.exit(EXIT_REFUSED);
            }
        }));
    } else {
        startDisplayList();
    }
}

void GameRoot::startDisplayList() {
    _runtime.fbStat.init();
    _runtime.offerWall.init();
    const platform::display::Rect port = computeViewPort();
    platform::display::DisplayList& list =
        _runtime.stage.startDisplayList(static_cast<int>(port.width), static_cast<int>(port.height));
    _deactivate = _runtime.stage.addEventListener(NativeStage::DEACTIVATE,
                                                  [this](platform::display::Event&) { onDeactivate(); });
    _activate = _runtime.stage.addEventListener(NativeStage::ACTIVATE,
                                                [this](platform::display::Event&) { onActivate(); });
    _core = std::make_shared<DisplayCore>(*this, _runtime.stage.displayListPtr(), _runtime.loop);
    list.stage().addChild(_core);
}

void GameRoot::onDeactivate() {
    if (platform::display::DisplayList* list = _runtime.stage.displayList()) list->stop();
}

void GameRoot::onActivate() {
    platform::display::DisplayList* list = _runtime.stage.displayList();
    if (!list) return;
    list->start();
    if (_runtime.stage.hasGpuContext()) _runtime.stage.present();
}

void GameRoot::removeNativeChildren() {
    if (platform::display::DisplayObjectContainer* root = viewRoot()) root->removeChildren(0, -1, true);
}

void GameRoot::removeActivationListeners() {
    _runtime.stage.removeEventListener(_deactivate);
    _runtime.stage.removeEventListener(_activate);
    _deactivate = _activate = 0;
}

void GameRoot::hardRestart() {
    if (GlobalConst::IS_ANDROID() && _runtime.restarter.canRestart()) {
        _runtime.restarter.restart();
        return;
    }
    platform::core::Log::info("GameRoot: restarting the game");
    removeNativeChildren();
    removeActivationListeners();
    ServerAPI::setPlayerReady(false);
    // The listeners run in the order they were added: the configurations', which remove
    // their singletons' mappings, then the DisplayCore's, which destroys the context.
    dispatchEventWith(APP_REQUEST_RESTART);
    // Whoever called the restart from inside the old tree keeps it alive until it returns.
    const std::shared_ptr<DisplayCore> oldCore = std::move(_core);
    if (platform::display::DisplayList* list = _runtime.stage.displayList()) list->juggler().purge();
    // The native children went with the old display list's overlay.
    _runtime.stage.disposeDisplayList();
    init();
}

}  // namespace game
