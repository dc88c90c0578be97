/*
 * Maps notification kinds between name and device id by scanning one fixed list, and turns a
 * kind's name into text keys. Choosing a message probes numbered variants of those keys through
 * the caller's text function and draws one complete pair. The probing ends only at a text that
 * carries the missing-key marker.
 */
#include "game/model/localNotification/LocalNotifiController.h"

#include "game/model/text/LocalizationController.h"
#include "platform/core/Random.h"

namespace game {

// Both lookups below walk this list, so a kind left out of it is unknown to them and cannot be
// scheduled by name.
const std::vector<const LocalNotificationType*>& LocalNotificationsTypes::all() {
    static const std::vector<const LocalNotificationType*> types = {&OFFLINE_HALF_DAY,
                                                                    &OFFLINE_DAY,
                                                                    &OFFLINE_ONE_AND_HALF,
                                                                    &OFFLINE_SMALL,
                                                                    &OFFLINE_WEEK,
                                                                    &OFFLINE_TWO_WEEK,
                                                                    &OFFLINE_MOUTH,
                                                                    &FULL_ENERGY,
                                                                    &CRAFT_DONE,
                                                                    &HAVE_GIFT,
                                                                    &FRIEND_HELP,
                                                                    &ROOM_BUFF,
                                                                    &REWARD_AFTER_COMPLETE,
                                                                    &DECOR_UPGRADE_COMPLETE};
    return types;
}

const LocalNotificationType* LocalNotificationsTypes::find(const std::string& name) {
    for (const LocalNotificationType* type : all())
        if (name == type->name) return type;
    return nullptr;
}

// The reverse of find: id 9 gives "craft_done", while an id that no kind has gives no value.
std::optional<std::string> LocalNotificationsTypes::selectionNotification(int32_t id) {
    for (const LocalNotificationType* type : all())
        if (type->chanel == id) return std::string(type->name);
    return std::nullopt;
}

std::string LocalNotification::titleKey() const {
    return "notification/" + type + "/title";
}

std::string LocalNotification::messageKey() const {
    return "notification/" + type + "/text";
}

std::pair<std::string, std::string> LocalNotification::randomPushMessage(
    const Texts& texts, platform::core::Random& random) const {
    const auto missing = [](const std::string& text) {
        return text.find(LocalizationController::NO_KEY_FOUND) != std::string::npos;
    };
    // The base pair goes in unchecked, so there is at least one candidate and the upper bound of
    // the draw is never below 0.
    std::vector<std::pair<std::string, std::string>> candidates{{texts(titleKey()), texts(messageKey())}};
    for (int variant = 1;; ++variant) {
        const std::string number = std::to_string(variant);
        std::string title = texts(titleKey() + number);
        // A gap ends the search: with variants 1, 2 and 4 present, 3 is missing, so the draw is
        // among the base pair, 1 and 2.
        if (missing(title)) break;
        std::string message = texts(messageKey() + number);
        if (missing(message)) break;
        candidates.emplace_back(std::move(title), std::move(message));
    }
    const auto pick = random.range(0, static_cast<int64_t>(candidates.size()) - 1);
    return candidates[static_cast<size_t>(pick)];
}

}  // namespace game
