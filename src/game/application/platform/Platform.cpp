#include "game/application/platform/Platform.h"

namespace game {

const std::shared_ptr<Platform> Platform::WEB = std::make_shared<Platform>("web");
const std::shared_ptr<Platform> Platform::ANDROID = std::make_shared<Platform>("android");
const std::shared_ptr<Platform> Platform::IOS = std::make_shared<Platform>("ios");

}  // namespace game
