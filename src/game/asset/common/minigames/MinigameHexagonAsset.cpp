/*
 * Builds one room asset per `room` entry at construction and finds them by location id.
 */
#include "game/asset/common/minigames/MinigameHexagonAsset.h"

#include "game/asset/common/AssetValues.h"

namespace game {

MinigameHexagonAsset::MinigameHexagonAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                           const Location& locationPrefix, const Arguments& customArgs)
    : MinigameAsset(std::move(env), std::move(source), locationPrefix, customArgs) {
    // The parameter has been moved from, so the record is read back through this->source(), and
    // `env` likewise.
    for (const Value& entry : AssetValues::entries(this->source().get("room")))
        _rooms.push_back(std::make_shared<MinigameHexagonRoomAsset>(this->env(), entry));
}

std::shared_ptr<MinigameHexagonRoomAsset> MinigameHexagonAsset::getRoomAsset(
    const std::string& roomName) const {
    // The first match wins if ids repeat; an entry without an id equals no name.
    for (const auto& entry : _rooms)
        if (entry->roomName() == roomName) return entry;
    return nullptr;
}

}  // namespace game
