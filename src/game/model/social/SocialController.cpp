#include "game/model/social/SocialController.h"

#include "game/GlobalConst.h"
#include "game/notify/NtfAddInAppItem.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

std::string SocialController::getSocialNetwork() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    const platform::core::Value network = store->get(STORE_KEY).get(STORE_NETWORK);
    return network.isText() ? network.asText() : std::string();
}

void SocialController::inject(platform::mvc::Injector& in) {
    in.fill(_addInAppItem);
}

void SocialController::reConnect(const std::function<void()>& callback) {
    initOnlyPayment();
    if (callback) callback();
}

void SocialController::consumeItems(const platform::core::Value& list) {
    if (!list.isList()) return;
    for (const platform::core::Value& entry : list.asList()) _addInAppItem->dispatch(entry);
}

}  // namespace game
