#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task played as the hexagon mini-game.
class QuestTaskMiniGameAsset : public QuestTaskAsset {
public:
    QuestTaskMiniGameAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // The hexagon room that the task asks for.
    const std::optional<std::string>& locationID() const { return _locationID; }
    // Attempts after which the mini-game is played in `locationID`.
    int32_t maxAttempts() const { return _maxAttempts; }
    const std::optional<std::string>& animateItem() const { return _animateItem; }

private:
    std::optional<std::string> _locationID;
    int32_t _maxAttempts;
    std::optional<std::string> _animateItem;
};

}  // namespace game
