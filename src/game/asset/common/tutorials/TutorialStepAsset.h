#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/tutorials/CompletionStateAssetList.h"
#include "game/asset/common/tutorials/DialogStepAssetList.h"

namespace game {

// A step of a tutorial. Its id is "<tutorial id>_<step id>", the step id being its
// `id` key, else its record id; the tutorial's step list keys it by that id.
class TutorialStepAsset : public AssetItem {
public:
    // The tutorial id of a step built without one.
    static inline const std::string DEFAULT_TUTOR_ID = "default";

    TutorialStepAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value(),
                      const std::optional<std::string>& tutorId = std::nullopt);

    const std::string& tutorId() const { return _tutorId; }
    const std::shared_ptr<CompletionStateAssetList>& completionSteps() const { return _completionSteps; }
    const std::shared_ptr<DialogStepAssetList>& tutorDialogs() const { return _tutorDialogs; }
    bool saveAfterComplete() const { return _saveAfterComplete; }
    // The key of the hint within "tutor_dialogs/<tutorial id>/".
    const std::string& hintMessage() const { return _hintMessage; }
    bool autoRun() const { return _autoRun; }
    bool lockScreen() const { return _lockScreen; }
    // Milliseconds between the step's start and the showing of its dialog or highlight.
    int32_t exposition() const { return _exposition; }

private:
    std::string _tutorId;
    bool _saveAfterComplete;
    int32_t _exposition;
    bool _autoRun;
    bool _lockScreen;
    std::string _hintMessage;
    std::shared_ptr<CompletionStateAssetList> _completionSteps;
    std::shared_ptr<DialogStepAssetList> _tutorDialogs;
};

}  // namespace game
