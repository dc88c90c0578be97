#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

class DisplayParam;

// A line of an interview: the key of its text, who speaks it and how the speaker gets
// onto the scene.
class ReplicAsset : public AssetItem {
public:
    ReplicAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                const Arguments& customArgs = Value());

    const std::optional<std::string>& message() const { return _message; }
    const std::string& characterID() const { return _characterID; }
    const DisplayParam& displayParam() const { return *_displayParam; }

private:
    std::optional<std::string> _message;
    std::string _characterID;
    const DisplayParam* _displayParam;
};

}  // namespace game
