/*
 * Runs the games-services SDK and the attribution SDK side by side on Android and iOS. A positive
 * answer to init starts attribution, hooks the stage's activation events and performs the first
 * activation step; later activations repeat that step. The register methods only forward to one
 * SDK or the other and do not check that init was answered.
 */
#include "game/model/metrics/TrelvoController.h"

#include <utility>

#include "game/GlobalConst.h"

namespace game {

namespace {
bool onDevice() {
    return GlobalConst::IS_ANDROID() || GlobalConst::IS_IOS();
}
}  // namespace

TrelvoController::TrelvoController(platform::native::GamesServicesSdk& sdk,
                                   platform::native::AttributionSdk& attribution,
                                   platform::display::NativeStage& stage, AttributionKeys keys)
    : _sdk(sdk), _attribution(attribution), _stage(stage), _keys(std::move(keys)) {}

// The stage handlers capture this, so they must be gone before the object is.
TrelvoController::~TrelvoController() {
    _stage.removeEventListener(_activate);
    _stage.removeEventListener(_deactivate);
}

void TrelvoController::init(std::function<void(bool)> callback) {
    // Off a device the callback is not called at all, so a caller must not wait for it.
    if (!onDevice()) return;
    _sdk.init([this, callback = std::move(callback)](bool answer) {
        // The caller hears either answer, and hears it before attribution starts.
        if (callback) callback(answer);
        if (!answer) return;
        _attribution.start(_keys.developerKey, _keys.appStoreAppId);
        hookActivation();
        // Called directly because an activation that came before the listener was added was not
        // heard.
        activationStep();
    });
}

void TrelvoController::hookActivation() {
    // A restart asks for the SDK again; the application's activation is heard once.
    if (_activate) return;
    _activate = _stage.addEventListener(platform::display::NativeStage::ACTIVATE,
                                        [this](platform::display::Event&) { activationStep(); });
    _deactivate = _stage.addEventListener(platform::display::NativeStage::DEACTIVATE,
                                          [this](platform::display::Event&) { _sdk.deactivated(); });
}

void TrelvoController::activationStep() {
    _sdk.activated();
    if (GlobalConst::IS_IOS()) _attribution.appLaunched();
}

void TrelvoController::registerUser(const std::string& userId, bool isNewUser) {
    if (onDevice()) _sdk.registerUser(userId, isNewUser);
}

void TrelvoController::registerPurchase(const std::string& purchaseData, const std::string& signature) {
    if (onDevice()) _sdk.registerPurchase(purchaseData, signature);
}

void TrelvoController::registerAttributionUser(const std::string& userId) {
    if (onDevice()) _attribution.setUserId(userId);
}

}  // namespace game

namespace game {

void TrelvoController::registerAttributionPurchase(const platform::core::Value& purchase,
                                                   const InAppProduct& product) {
    // The whole purchase goes along as JSON, with its signature also passed separately.
    if (onDevice())
        _attribution.validateAndTrackPurchase("", purchase.get("signature").toText(), purchase.toJson(),
                                              product.price, product.currency);
}

}  // namespace game
