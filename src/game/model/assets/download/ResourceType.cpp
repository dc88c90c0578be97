#include "game/model/assets/download/ResourceType.h"

namespace game {

const ResourceType ResourceType::BYTES("bytes");
const ResourceType ResourceType::REQUEST_JSON("request_json");

}  // namespace game
