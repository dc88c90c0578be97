#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/cases/QuestTaskAsset.h"

namespace game {

// A task ("research", "craft") completed when a research or craft item is done.
class QuestTaskResearchAsset : public QuestTaskAsset {
public:
    QuestTaskResearchAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                           const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    // The research or craft item whose completion completes the task.
    const std::optional<std::string>& target() const { return _target; }

    bool isValidRoom(const std::string& roomName) const { return roomName == roomID(); }

private:
    std::optional<std::string> _target;
};

}  // namespace game
