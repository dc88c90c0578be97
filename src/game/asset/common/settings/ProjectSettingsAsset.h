#pragma once

#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/model/interviews/EventParams.h"

namespace game {

// The game-wide constants of the `settings` section.
class ProjectSettingsAsset : public AssetItem {
public:
    ProjectSettingsAsset(std::shared_ptr<AssetEnvironment> env, Value section);

    // Whether the intro video plays on the very first start.
    bool enableIntroVideo() const { return _enableIntroVideo; }
    // The quest after which the package dialogue gives "ben_package".
    const std::string& showBenPackageAfter() const { return _showBenPackageAfter; }
    // The quest whose completion opens the rate-us window.
    const std::string& showRateUsAfter() const { return _showRateUsAfter; }
    // The event after which the game asks for permission to send notifications.
    const EventParams& notifyEventParams() const { return _notifyEventParams; }
    // The laboratory's period of rewarded-video speed-ups, in milliseconds, and how
    // many it allows.
    int64_t craftAdTimer() const { return _craftAdTimer; }
    int32_t craftAdCount() const { return _craftAdCount; }
    // Remaining seconds above which a speed-up halves a research, at or below which it ends it.
    int32_t craftAdSpeedUp() const { return _craftAdSpeedUp; }
    // Cool-down of the energy ad-reward window in milliseconds, and its energy.
    int64_t adRewardTimer() const { return _adRewardTimer; }
    int32_t adRewardEnergy() const { return _adRewardEnergy; }
    // Cool-down of the decor upgrades' rewarded-video speed-up, in milliseconds.
    int64_t decorAdTimer() const { return _decorAdTimer; }
    // The story character who speaks the phone's notice and closing lines.
    const std::string& phoneHeroine() const { return _phoneHeroine; }
    // The last part of the notice line's text key ("smartphone_dialogs/<contact>/<key>").
    const std::string& phoneNoticeMessage() const { return _phoneNoticeMessage; }

private:
    bool _enableIntroVideo;
    std::string _showBenPackageAfter;
    std::string _showRateUsAfter;
    EventParams _notifyEventParams;
    int64_t _craftAdTimer;
    int32_t _craftAdCount;
    int32_t _craftAdSpeedUp;
    int64_t _adRewardTimer;
    int32_t _adRewardEnergy;
    int64_t _decorAdTimer;
    std::string _phoneHeroine;
    std::string _phoneNoticeMessage;
};

}  // namespace game
