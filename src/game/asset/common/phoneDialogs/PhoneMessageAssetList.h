#pragma once

#include <memory>

#include "game/asset/common/AssetStorage.h"
#include "game/asset/common/phoneDialogs/PhoneMessageAsset.h"

namespace game {

// The messages of a phone contact ("phoneMessage"); the first opens the chat.
class PhoneMessageAssetList : public AssetStorage {
public:
    PhoneMessageAssetList(const std::shared_ptr<AssetEnvironment>& env, const Value& source);

    // None when the contact has no messages.
    std::shared_ptr<PhoneMessageAsset> getFirst() const {
        return std::dynamic_pointer_cast<PhoneMessageAsset>(first());
    }
    // The message the contact sends after the answer; none when the answer ends the chat
    // or names a message that does not exist.
    std::shared_ptr<PhoneMessageAsset> nextMessage(const AnswerAsset& answer) const;
};

}  // namespace game
