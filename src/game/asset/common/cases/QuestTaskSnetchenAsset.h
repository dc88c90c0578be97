#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task that sends the player to an exchange point.
class QuestTaskSnetchenAsset : public QuestTaskAsset {
public:
    QuestTaskSnetchenAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // The character (`char`) of the exchange point.
    const std::optional<std::string>& snetchenName() const { return _snetchenName; }

private:
    std::optional<std::string> _snetchenName;
};

}  // namespace game
