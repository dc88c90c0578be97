/*
 * Builds a tutorial's steps through a maker of its own, since the step constructor takes a
 * tutorial id besides the usual arguments.
 */
#include "game/asset/common/tutorials/TutorialStepAssetList.h"

#include "game/asset/common/tutorials/TutorialAsset.h"

namespace game {

namespace {

AssetStorage::Maker stepsOf(const std::optional<std::string>& tutorId) {
    // The id is captured by value, so the maker does not depend on the string it was given; with
    // no id the step falls back to DEFAULT_TUTOR_ID.
    return [tutorId](const std::shared_ptr<AssetEnvironment>& env, const platform::core::Value& entry,
                     const AssetItem::Location& location,
                     const AssetItem::Arguments& args) -> IAssetStorage::Record {
        return std::make_shared<TutorialStepAsset>(env, entry, location, args, tutorId);
    };
}

}  // namespace

TutorialStepAssetList::TutorialStepAssetList(const std::shared_ptr<AssetEnvironment>& env,
                                             const Value& source, const TutorialAsset& tutorialAsset)
    : AssetStorage(env, source, "step", stepsOf(tutorialAsset.id()), tutorialAsset.location()) {}

}  // namespace game
