#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/interviews/ReplicAssetList.h"
#include "game/model/interviews/EventParams.h"

namespace game {

// A scripted conversation: its lines, its background and the story event that starts
// it (none without `onEvent`).
class InterviewAsset : public AssetItem {
public:
    InterviewAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    const std::shared_ptr<ReplicAssetList>& replics() const { return _replics; }
    std::shared_ptr<ReplicAsset> getReplic(size_t index) const { return _replics->getReplic(index); }
    const std::optional<std::string>& background() const { return _background; }
    // The ambience of the interview (key "embient"); none when absent.
    const std::optional<std::string>& gameEmbient() const { return _gameEmbient; }
    const EventParams& eventParams() const { return _eventParams; }

private:
    std::shared_ptr<ReplicAssetList> _replics;
    std::optional<std::string> _background;
    std::optional<std::string> _gameEmbient;
    EventParams _eventParams;
};

}  // namespace game
