#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/interviews/SubtitlesItemAssetList.h"

namespace game {

// The subtitle track of a video, named after the video.
class SubtitlesAsset : public AssetItem {
public:
    SubtitlesAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    const std::shared_ptr<SubtitlesItemAssetList>& subtitles() const { return _subtitles; }

private:
    std::shared_ptr<SubtitlesItemAssetList> _subtitles;
};

}  // namespace game
