#pragma once

#include <memory>
#include <string>

#include "game/model/assets/text/TextItem.h"

namespace game {

// The text store: text items whose templates see the store's names.
class TextStorage {
public:
    virtual ~TextStorage() = default;
    virtual std::shared_ptr<TextItem> createTextItem(const std::string& source) = 0;
};

}  // namespace game
