#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

class QuestTaskType;
class ShowMeHowStepAsset;

// A task of a quest, as the project data describes it; its kind (`type`) chooses the
// record class and, at run time, the task's behaviour.
class QuestTaskAsset : public AssetItem {
public:
    static inline const std::string DEFAULT_TARGET_IMAGE = "app:/common/items/unknow_item.png";

    QuestTaskAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    // The kind name of a task entry: its `type` member as a plain text ("" when absent).
    static std::string typeName(const Value& source);

    const QuestTaskType& type() const { return *_type; }
    const std::string& roomID() const { return _roomID; }
    // The item that the task list pictures and counts; none without `specialItem`.
    const std::optional<std::string>& specialItem() const { return _specialItem; }
    // Whether the special item's picture shows before the item was found.
    bool showItem() const { return _showItem; }
    const std::string& unlockItemOnEnd() const { return _unlockItemOnEnd; }
    const std::optional<std::string>& rewardID() const { return _rewardID; }
    // Only "craft" tasks have a picture of their own; every other kind has "".
    const std::string& targetImage() const { return _targetImage; }
    // None when the task carries no show-me-how help.
    const std::shared_ptr<ShowMeHowStepAsset>& showMeHowStepAsset() const { return _showMeHowStepAsset; }

private:
    const QuestTaskType* _type;
    std::string _roomID;
    std::optional<std::string> _specialItem;
    bool _showItem = false;
    std::string _unlockItemOnEnd;
    std::string _targetImage;
    std::shared_ptr<ShowMeHowStepAsset> _showMeHowStepAsset;
    std::optional<std::string> _rewardID;
};

}  // namespace game
