#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
class Random;
}  // namespace platform::core
namespace platform::runtime {
class LocalStore;
}

namespace game {

class FriendsController;
class Gift;
class ItemsController;
class LocalNotifiController;
class RoomBuffsController;
class ServerAPI;
class SocialBuffs;
class UserProfileTableRecord;

// Presents between friends. The gifts received from the server's change poll wait in a
// list until they are taken, which credits their items; a friend's help becomes a social
// buff the moment it arrives, and decor presents go to the room-buffs service. Gifts and
// thanks go out through the game server: the first 15 sends are free (the profile column
// "free_gifts_count" counts them, and starts again when the player was last online more
// than a day ago), later ones cost the item. While gifts wait, the "have_gift" reminder
// stands at the top of the hour five hours after the last delivery.
//
// The keys ("@pk") of the gifts taken are kept in the local store, so that a gift the
// server delivers again is not credited, nor a help turned into a buff, twice.
class GiftsController : public IService {
public:
    static constexpr int32_t FREE_GIFTS_COUNT = 15;
    static constexpr const char* FREE_SENDS_COUNT = "freeSendsCount";
    // Announced on the property signal whenever the waiting list changes.
    static constexpr const char* GIFTS = "gifts";
    static constexpr const char* STORE_CHARGED = "chargedGifts";
    static constexpr size_t CHARGED_KEPT = 256;
    static constexpr double DEFAULT_HELP_POWER = 15;
    static constexpr std::array<std::string_view, 7> THANK_ITEMS = {
        "activ_dictaphone", "activ_notepad", "activ_tokens",   "activ_sharpener",
        "activ_ruler",      "activ_eraser",  "activ_gluestick"};

    void inject(platform::mvc::Injector& in);
    // The free-send reset.
    void register_() override;
    void remove() override;

    // Sends one present; the answer decides whether it was free or costs one of the item.
    void sendGift(const std::string& friendId, const std::string& type, const std::string& itemId);
    // Sends the friend one thank item its level allows; nothing without its level.
    void sendThank(const std::string& friendId);
    // Takes in the server's gift records, in order.
    void addGifts(const platform::core::Value& list);
    const std::vector<std::shared_ptr<Gift>>& getGifts() const { return _gifts; }
    // Thanks the sender of each waiting gift and takes the gift.
    void takeAllAndThanks();

    bool isFreeGiftsAllowed() const { return freeSendsCount() < FREE_GIFTS_COUNT; }
    // Gifts sent whose answer has not come yet (a send lost on the way stays counted
    // until the controller goes).
    int32_t sendsAwaitingAnswer() const { return _awaiting; }
    // How many gifts of an item a press may send now: the free sends not yet spoken for
    // by the sends awaiting their answer, and the units owned.
    int32_t sendBudget(int32_t owned) const;
    int32_t freeSendsCount() const;
    void setFreeSendsCount(int32_t value);
    // "freeSendsCount" and "gifts".
    platform::mvc::Signal<std::string>& propertyChangedSignal() { return _propertyChanged; }

private:
    std::shared_ptr<UserProfileTableRecord> profileRecord() const;
    // The friends and the items come with the player's profile: asked for when used.
    std::shared_ptr<FriendsController> friends() const;
    std::shared_ptr<ItemsController> items() const;
    void onSendAnswer(const platform::core::Value& answers, const std::string& itemId);
    void addHelp(const platform::core::Value& record, const std::string& pk);
    void listGift(const std::shared_ptr<Gift>& gift);
    void onCharged(const std::shared_ptr<Gift>& gift);
    // The thank item drawn for a friend of `level`, or none when none may be sent.
    std::string drawThankItem(int32_t level) const;

    platform::runtime::LocalStore& store();
    bool wasCharged(const std::string& pk);
    // Logs the charge of the gift `pk` in the open case and keeps its key.
    void charge(const std::string& pk);

    std::shared_ptr<platform::mvc::Injector> _injector;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::core::Random> _random;
    std::shared_ptr<ServerAPI> _server;
    std::shared_ptr<SocialBuffs> _socialBuffs;
    std::shared_ptr<RoomBuffsController> _roomBuffs;
    std::shared_ptr<LocalNotifiController> _notifications;
    std::shared_ptr<platform::runtime::LocalStore> _store;
    // The keys of the gifts taken, as the store keeps them.
    std::unordered_set<std::string> _charged;
    bool _chargedRead = false;
    std::vector<std::shared_ptr<Gift>> _gifts;
    int32_t _awaiting = 0;
    std::vector<platform::mvc::ScopedConnection> _charges;
    platform::mvc::Signal<std::string> _propertyChanged;
    platform::core::Liveness _life;
};

}  // namespace game
