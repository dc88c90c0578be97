#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/asset/common/AssetItem.h"

namespace game {

class ItemType;

// A speaking figure of a case: the UI library archive whose item "character" it is.
class CharacterAsset : public AssetItem {
public:
    CharacterAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {},
                   const Arguments& customArgs = Value());

    const std::optional<std::string>& src() const { return _src; }
    // Always the interview item kind "character".
    const ItemType& type() const;

private:
    std::optional<std::string> _src;
};

}  // namespace game
