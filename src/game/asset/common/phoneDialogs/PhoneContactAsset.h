#pragma once

#include <memory>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/phoneDialogs/PhoneMessageAssetList.h"
#include "game/model/interviews/EventParams.h"

namespace game {

// A story contact of the in-game phone: its messages and the story event after which
// its chat is offered.
class PhoneContactAsset : public AssetItem {
public:
    PhoneContactAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::shared_ptr<PhoneMessageAssetList>& messages() const { return _messages; }
    const EventParams& eventParams() const { return _eventParams; }

private:
    std::shared_ptr<PhoneMessageAssetList> _messages;
    EventParams _eventParams;
};

}  // namespace game
