#include "game/model/social/SocialController.h"

#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

std::string SocialController::getSocialNetwork() {
    const auto store = platform::runtime::LocalStoreRegistry::current().open(STORE_NAME);
    const platform::core::Value network = store->get(STORE_KEY).get(STORE_NETWORK);
    return network.isText() ? network.asText() : std::string();
}

}  // namespace game
