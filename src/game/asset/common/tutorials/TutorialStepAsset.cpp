/*
 * Builds one tutorial step: composes its id, reads its flags and texts, then its completion states
 * and dialog lines from the same record.
 */
#include "game/asset/common/tutorials/TutorialStepAsset.h"

namespace game {

TutorialStepAsset::TutorialStepAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                                     const Location& locationPrefix, const Arguments& customArgs,
                                     const std::optional<std::string>& tutorId)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _tutorId(tutorId.value_or(DEFAULT_TUTOR_ID)) {
    // With tutorial id "intro", a record id "a" and an `id` key "2" give "intro_2"; without the
    // key the id is "intro_a", and with neither it is "intro_".
    const auto stepId = _id ? getFirst("id", *_id) : getFirst("id");
    _id = _tutorId + "_" + stepId.value_or("");
    _saveAfterComplete = getFirstBool("saveAfterComplete", false);
    _exposition = getFirstInt("exposition", 0);
    _autoRun = getFirstBool("autoRun", true);
    _lockScreen = getFirstBool("lockScreen", true);
    _hintMessage = *getFirst("hintMessage", "");
    _completionSteps = std::make_shared<CompletionStateAssetList>(this->env(), this->source(), location());
    _tutorDialogs = std::make_shared<DialogStepAssetList>(this->env(), this->source());
}

}  // namespace game
