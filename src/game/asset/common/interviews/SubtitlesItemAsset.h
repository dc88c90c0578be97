#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

// A timed subtitle line: shown from `startTime` to `stopTime`, seconds of video time.
class SubtitlesItemAsset : public AssetItem {
public:
    SubtitlesItemAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                       const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    double startTime() const { return _startTime; }
    double stopTime() const { return _stopTime; }
    // Seconds for which the line stays once shown, however late it was shown.
    double duration() const { return _stopTime - _startTime; }
    const std::optional<std::string>& message() const { return _message; }

private:
    double _startTime;
    double _stopTime;
    std::optional<std::string> _message;
};

}  // namespace game
