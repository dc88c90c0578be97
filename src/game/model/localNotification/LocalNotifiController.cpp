#include "game/model/localNotification/LocalNotifiController.h"

namespace game {

const LocalNotificationsTypes::Type* LocalNotificationsTypes::find(const std::string& name) {
    for (const Type* type : {&REWARD_AFTER_COMPLETE, &CRAFT_DONE})
        if (name == type->name) return type;
    return nullptr;
}

}  // namespace game
