#include "game/model/metrics/TrelvoController.h"

#include "game/GlobalConst.h"

namespace game {

TrelvoController::TrelvoController(platform::native::GamesServicesSdk& sdk, platform::display::NativeStage& stage)
    : _sdk(sdk), _stage(stage) {}

TrelvoController::~TrelvoController() {
    _stage.removeEventListener(_activate);
    _stage.removeEventListener(_deactivate);
}

void TrelvoController::init(std::function<void(bool)> callback) {
    if (!GlobalConst::IS_ANDROID() && !GlobalConst::IS_IOS()) return;
    _sdk.init([this, callback = std::move(callback)](bool answer) {
        if (callback) callback(answer);
        if (!answer) return;
        hookActivation();
        _sdk.activated();
    });
}

void TrelvoController::hookActivation() {
    // A restart asks for the SDK again; the application's activation is heard once.
    if (_activate) return;
    _activate = _stage.addEventListener(platform::display::NativeStage::ACTIVATE,
                                        [this](platform::display::Event&) { _sdk.activated(); });
    _deactivate = _stage.addEventListener(platform::display::NativeStage::DEACTIVATE,
                                          [this](platform::display::Event&) { _sdk.deactivated(); });
}

}  // namespace game
