#include "game/asset/common/cases/QuestTaskAsset.h"

#include "game/asset/common/AssetValues.h"
#include "game/asset/common/cases/ShowMeHowStepAsset.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/showmehow/ShowMeHowType.h"
#include "game/utils/StaticConstSheet.h"
#include "platform/core/Log.h"

namespace game {

std::string QuestTaskAsset::typeName(const Value& source) {
    return AssetValues::memberText(source, "type").value_or("");
}

QuestTaskAsset::QuestTaskAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                               const Location& locationPrefix, const Arguments& customArgs)
    : AssetItem(std::move(env), std::move(source), locationPrefix, customArgs),
      _type(&QuestTaskType::parce(typeName(this->source()))) {
    _roomID = *getFirst("roomID", "");

    const Value special = this->source().get("specialItem");
    _specialItem = AssetValues::memberText(special, "itemID");
    _showItem = special.isObject() && special.get("show").toBoolean();

    _unlockItemOnEnd = *getFirst("unlockItemOnEnd", "");
    if (_type == &QuestTaskType::CRAFT) _targetImage = *getFirst("targetImage", DEFAULT_TARGET_IMAGE);

    // A task without show-me-how help, or whose help is of the kind "none", has no
    // step (the server's files hold such tasks); only a kind that is named and unknown is
    // a fault in the data.
    const Value step = this->source().get("stepShowMeHow");
    if (!step.isObject())
        platform::core::Log::info("quest task " + id().value_or("") +
                                  ": no stepShowMeHow, read with no guidance");
    const std::string kind =
        AssetValues::memberText(step, "type").value_or(std::string(StaticConstSheet::NONE));
    if (kind != StaticConstSheet::NONE)
        _showMeHowStepAsset =
            std::make_shared<ShowMeHowStepAsset>(this->env(), step, _roomID, ShowMeHowType::parse(kind));

    _rewardID = getFirst("rewardID");
}

}  // namespace game
