#include "game/model/social/SocialController.h"

#include <utility>

#include "game/GlobalConst.h"
#include "game/model/social/WaitingWindowFactory.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/utils/Links.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

std::string SocialController::getSocialNetwork() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const platform::core::Value network = store->get(STORE_KEY).get(STORE_NETWORK);
    return network.isText() ? network.asText() : std::string();
}

void SocialController::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_addInAppItem);
}

void SocialController::setSocialAdapter(std::shared_ptr<SocialAdapter> adapter) {
    _adapter = std::move(adapter);
    if (!_adapter) return;
    if (const std::function<void()> callback = std::exchange(_onProfileLoaded, nullptr)) callback();
}

bool SocialController::profileLoaded() const {
    return isInited() && isConnected() && !_adapter->nameFull.empty();
}

std::string SocialController::userFullName() const {
    if (profileLoaded()) return _adapter->nameFull;
    if (const auto texts = LocalizationController::instance(); texts && texts->loaded())
        return texts->getString(DEFAULT_NAME_KEY);
    return DEFAULT_NAME_KEY;
}

std::string SocialController::userPhoto() const {
    return profileLoaded() && !_adapter->photo.empty() ? _adapter->photo : Links::USER_DEFAULT_AVATAR;
}

void SocialController::reConnect(const std::function<void()>& callback) {
    initOnlyPayment();
    if (callback) callback();
}

void SocialController::consumeItems(const platform::core::Value& list) {
    if (!list.isList()) return;
    for (const platform::core::Value& entry : list.asList()) _addInAppItem->dispatch(entry);
}

std::shared_ptr<IWindow> SocialController::shownWaitingWindow() const {
    if (!_injector->hasMapping<WindowsList>() || !_injector->hasMapping<WaitingWindowFactory>())
        return nullptr;
    const std::string& name = _injector->getInstance<WaitingWindowFactory>()->windowName();
    for (const auto& window : _injector->getInstance<WindowsList>()->windowsStack())
        if (window->windowName() == name) return window;
    return nullptr;
}

void SocialController::addWaitingWindow() {
    if (!_paymentStarted || shownWaitingWindow()) return;
    if (!_injector->hasMapping<WindowsList>() || !_injector->hasMapping<WaitingWindowFactory>()) return;
    _injector->getInstance<WindowsList>()->addWindow(
        _injector->getInstance<WaitingWindowFactory>()->createWindow());
}

void SocialController::removeWaitingWindow() {
    if (const auto shown = shownWaitingWindow()) _injector->getInstance<WindowsList>()->removeWindow(shown);
}

}  // namespace game
