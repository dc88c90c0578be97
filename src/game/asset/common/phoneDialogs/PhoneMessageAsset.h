#pragma once

#include <memory>
#include <vector>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/phoneDialogs/AnswerAsset.h"

namespace game {

// A message a phone contact sends, with the answers offered after it; a message without
// answers ends the chat.
class PhoneMessageAsset : public AssetItem {
public:
    PhoneMessageAsset(std::shared_ptr<AssetEnvironment> env, Value source,
                      const Location& locationPrefix = {}, const Arguments& customArgs = Value());

    const std::vector<std::shared_ptr<AnswerAsset>>& answers() const { return _answers; }

private:
    std::vector<std::shared_ptr<AnswerAsset>> _answers;
};

}  // namespace game
