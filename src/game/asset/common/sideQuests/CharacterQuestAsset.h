#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/sideQuests/SideQuestAsset.h"

namespace game {

// A side quest given by a story character, whose picture the quest window shows.
class CharacterQuestAsset : public SideQuestAsset {
public:
    CharacterQuestAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                        const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::optional<std::string>& character() const { return _character; }

private:
    std::optional<std::string> _character;
};

}  // namespace game
