#pragma once

#include <memory>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

class ShowMeHowType;

// The show-me-how help of a quest task: where it leads (its kind), the room it points
// to (the task's room, which is also the step's id) and the object to show there.
class ShowMeHowStepAsset : public AssetItem {
public:
    ShowMeHowStepAsset(std::shared_ptr<AssetEnvironment> env, Value source, const std::string& roomID,
                       const ShowMeHowType& type);

    const ShowMeHowType& type() const { return *_type; }
    const std::string& idObjectToShow() const { return _idObjectToShow; }

private:
    const ShowMeHowType* _type;
    std::string _idObjectToShow;
};

}  // namespace game
