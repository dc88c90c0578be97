#include "game/model/assets/download/ResourceItem.h"

namespace game {

void ResourceItem::complete(platform::core::Value data, std::string error) {
    _dynamicData = std::move(data);
    _error = std::move(error);
    _completed = true;
}

}  // namespace game
