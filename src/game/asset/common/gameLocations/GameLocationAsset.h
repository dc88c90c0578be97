#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/gameLocations/UnlockRewardItemAsset.h"
#include "game/model/interviews/EventParams.h"

namespace game {

// A location of a case's map: the rooms it offers (one per game mode), what unlocking it
// gives, and the story event that unlocks it (none without `onEvent`). A location with a
// character is that character's laboratory; one without is a hidden-object location.
// Its location [case id, location id] keys its progress record.
class GameLocationAsset : public AssetItem {
public:
    GameLocationAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    static inline const std::string DEFAULT_DISPLAY_NAME = "Безымянная локация";

    std::vector<std::string> roomProfilesList() const { return _roomProfilesList; }
    const std::string& displayName() const { return _displayName; }
    const std::vector<std::shared_ptr<UnlockRewardItemAsset>>& unlockReward() const { return _unlockReward; }
    const std::optional<std::string>& character() const { return _character; }
    const EventParams& eventParams() const { return _eventParams; }

private:
    std::vector<std::string> _roomProfilesList;
    std::string _displayName;
    std::vector<std::shared_ptr<UnlockRewardItemAsset>> _unlockReward;
    std::optional<std::string> _character;
    EventParams _eventParams;
};

}  // namespace game
