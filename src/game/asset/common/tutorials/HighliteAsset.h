#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/AssetItem.h"

namespace game {

class HighLightType;

// What a tutorial step highlights: the ids of its targets and the text shown with them.
// Without a `name`, the record's id is the first target id.
class HighliteAsset : public AssetItem {
public:
    HighliteAsset(std::shared_ptr<AssetEnvironment> env, Value source, const Location& locationPrefix = {});

    const HighLightType& type() const { return *_type; }
    const std::string& message() const { return _message; }
    std::vector<std::string> items() const { return _items; }

private:
    const HighLightType* _type;
    std::string _message;
    std::vector<std::string> _items;
};

}  // namespace game
