/*
 * Runs the exchange of presents between friends in both directions. A delivery enters through
 * addGifts, which turns help into a buff at once, hands decor presents on and lists the rest. A
 * listed gift that is taken comes back through its charge signal to onCharged, which stores its
 * key, credits its item and unlists it. Outgoing gifts raise _awaiting until their answer arrives,
 * and that answer decides whether a free send or an item is spent.
 */
#include "game/model/gifts/GiftsController.h"

#include <algorithm>
#include <cmath>

#include "game/APIDataBase/ServerAPI.h"
#include "game/GlobalConst.h"
#include "game/asset/common/inventory/InventoryItemAsset.h"
#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsAction.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/gifts/Gift.h"
#include "game/model/gifts/GiftTypes.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/localNotification/LocalNotifiController.h"
#include "game/model/profile/Profile.h"
#include "game/model/room/buffs/RoomBuffsController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialBuffs.h"
#include "game/model/social/Talents.h"
#include "game/model/time/LocalCalendar.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

namespace {

constexpr int REMINDER_HOURS = 5;
constexpr const char* GIFT_TABLE = "gift";

Value giftArgs(const std::string& pk) {
    Value args = Value::object();
    args.set("gift_id", pk);
    return args;
}

bool isTalent(const Value& talent) {
    if (!talent.isText()) return false;
    const std::string& name = talent.asText();
    return name == Talents::TALENT_MONEY || name == Talents::TALENT_EXP || name == Talents::TALENT_ENERGY ||
           name == Talents::TALENT_FOUND;
}

}  // namespace

void GiftsController::inject(platform::mvc::Injector& in) {
    in.fill(_injector, _clock, _random);
    // These four services may be unmapped and then stay null, so each use below checks for them
    // first.
    fillIfMapped(in, _server);
    fillIfMapped(in, _socialBuffs);
    fillIfMapped(in, _roomBuffs);
    fillIfMapped(in, _notifications);
}

std::shared_ptr<UserProfileTableRecord> GiftsController::profileRecord() const {
    return _injector->hasMapping<UserProfileTableRecord>() ? _injector->getInstance<UserProfileTableRecord>()
                                                           : nullptr;
}

std::shared_ptr<FriendsController> GiftsController::friends() const {
    return _injector->hasMapping<FriendsController>() ? _injector->getInstance<FriendsController>() : nullptr;
}

std::shared_ptr<ItemsController> GiftsController::items() const {
    return _injector->hasMapping<ItemsController>() ? _injector->getInstance<ItemsController>() : nullptr;
}

platform::runtime::LocalStore& GiftsController::store() {
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

// The free sends start again when the player was last seen online before the same
// minute of yesterday: the time the profile held before this start stamped it.
void GiftsController::register_() {
    if (!_injector->hasMapping<Profile>() || !profileRecord()) {
        platform::core::Log::error(
            "gifts: the player's profile is not made yet, the free sends stay as they are");
        return;
    }
    const double lastOnline = _injector->getInstance<Profile>()->previousOnline();
    // With the clock at Tuesday 10:30, a last visit on Monday at 10:30 or later keeps the count,
    // and one at 10:29 resets it.
    if (lastOnline >= static_cast<double>(sameMinuteInDays(*_clock, -1))) return;
    const Statistics::Case reset{StatisticsEvent(StatisticsEventType::INIT_DEFAULT_VALUES)};
    setFreeSendsCount(0);
}

void GiftsController::remove() {
    _life.renew();
    _charges.clear();
    for (const auto& gift : _gifts) gift->clear();
    _gifts.clear();
    _propertyChanged.removeAll();
}

int32_t GiftsController::freeSendsCount() const {
    const auto record = profileRecord();
    return record ? record->freeGiftsCount() : 0;
}

void GiftsController::setFreeSendsCount(int32_t value) {
    const auto record = profileRecord();
    if (!record) {
        platform::core::Log::error("gifts: no profile to count the free sends in");
        return;
    }
    record->setFreeGiftsCount(value);
    _propertyChanged.dispatch(FREE_SENDS_COUNT);
}

// --- sending -------------------------------------------------------------------------

void GiftsController::sendGift(const std::string& friendId, const std::string& type,
                               const std::string& itemId) {
    if (!_server) return;
    // Raised before the request goes out, so an answer delivered within the call already finds its
    // send counted.
    ++_awaiting;
    _server->sendPresentToFriend(friendId, itemId, type, _life.guard([this, itemId](const Value& answers) {
        if (_awaiting > 0) --_awaiting;
        onSendAnswer(answers, itemId);
    }));
}

int32_t GiftsController::sendBudget(int32_t owned) const {
    // With 12 sends counted, 2 awaiting and 3 units owned, 15 - 12 - 2 leaves 1 free send, and the
    // budget is 4.
    const int32_t free = std::max(0, FREE_GIFTS_COUNT - freeSendsCount() - _awaiting);
    return free + std::max(0, owned);
}

// Judged when the answer comes: sends started together are each counted against the
// counter as it stands at their own answer.
void GiftsController::onSendAnswer(const Value& answers, const std::string& itemId) {
    // Only the first answer of the list is read, and anything but a boolean true in its success
    // field leaves the counter and the items as they are.
    const Value answer = answers.isList() && answers.size() > 0 ? answers.at(0) : Value();
    const Value success = answer.get("data").get("success");
    if (!success.isBoolean() || !success.asBoolean()) return;
    const Statistics::Case sent{StatisticsEvent(StatisticsEventType::GIFT_SENT)};
    // Take two sends answered at a count of 14: the first is free and makes it 15, the second
    // finds no free send left and takes one item instead.
    if (isFreeGiftsAllowed()) {
        setFreeSendsCount(freeSendsCount() + 1);
    } else if (const auto inventory = items()) {
        inventory->removeItem(itemId, 1);
    }
}

void GiftsController::sendThank(const std::string& friendId) {
    const auto known = friends();
    if (!_server || !known) return;
    const Value level = known->getFriendData(friendId).get("profile").get("level");
    if (!level.isNumber() || !std::isfinite(level.asNumber())) return;
    const std::string item = drawThankItem(level.toInt32());
    if (item.empty()) return;
    // No answer callback is passed: a thank does not raise _awaiting, spend a free send or take an
    // item from the inventory.
    _server->sendPresentToFriend(friendId, item, GiftTypes::THANK);
}

// An index drawn as a real in [0, 6) rounded half up: the first and the last item come
// half as often as each of the others. Only the items the friend's level unlocks take
// part, each with its own weight of that draw.
std::string GiftsController::drawThankItem(int32_t level) const {
    const auto inventory = items();
    if (!inventory) return "";
    const size_t last = THANK_ITEMS.size() - 1;
    std::vector<std::pair<std::string, double>> fitting;
    double total = 0;
    for (size_t i = 0; i < THANK_ITEMS.size(); ++i) {
        const std::string id(THANK_ITEMS[i]);
        const auto asset = inventory->getItemAsset(id);
        if (!asset) {
            platform::core::Log::error("gifts: the thank item " + id + " has no record, no thank is sent");
            return "";
        }
        if (asset->unlockLevel() > level) continue;
        // With all seven items unlocked the weights add up to 0.5 + 5 + 0.5 = 6, the full width of
        // the draw.
        const double weight = i == 0 || i == last ? 0.5 : 1.0;
        fitting.emplace_back(id, weight);
        total += weight;
    }
    if (fitting.empty()) return "";
    // Walks the weights until the draw falls inside one. With only items 0, 1 and 2 unlocked the
    // weights are 0.5, 1 and 1; a next() of 0.5 gives 1.25, which passes item 0, drops to 0.75 and
    // lands on item 1.
    double draw = _random->next() * total;
    for (const auto& [id, weight] : fitting) {
        if (draw < weight) return id;
        draw -= weight;
    }
    // Reached only if rounding leaves the draw at or past the last weight.
    return fitting.back().first;
}

// --- receiving -----------------------------------------------------------------------

bool GiftsController::wasCharged(const std::string& pk) {
    // The store is read once, at the first question; from then on the answer comes from the set in
    // memory, which charge keeps in step with the store.
    if (!_chargedRead) {
        _chargedRead = true;
        const Value charged = store().get(STORE_CHARGED);
        if (charged.isList())
            for (const Value& id : charged.asList())
                if (id.isText()) _charged.insert(id.asText());
    }
    return _charged.count(pk) != 0;
}

void GiftsController::charge(const std::string& pk) {
    Statistics::addAction(StatisticsAction(GIFT_TABLE, pk, "charged", true));
    wasCharged(pk);
    const Value stored = store().get(STORE_CHARGED);
    Value::List ids = stored.isList() ? stored.asList() : Value::List{};
    ids.emplace_back(pk);
    // The newest keys are at the end, so a 257th key pushes out the oldest one. The set is then
    // rebuilt from the same list: a key dropped from the store is forgotten in memory too, and
    // only the record's own "charged" field would still stop that gift.
    if (ids.size() > CHARGED_KEPT) ids.erase(ids.begin(), ids.end() - CHARGED_KEPT);
    _charged.clear();
    for (const Value& id : ids)
        if (id.isText()) _charged.insert(id.asText());
    store().set(STORE_CHARGED, Value::list(std::move(ids)));
    store().flush();
}

// Help is charged on arrival, with no take by the player, so the same help delivered again stops
// at wasCharged in addGifts.
void GiftsController::addHelp(const Value& record, const std::string& pk) {
    const Statistics::Case charged{StatisticsEvent(StatisticsEventType::GIFT_CHARGE, giftArgs(pk))};
    charge(pk);
    if (!_socialBuffs) {
        platform::core::Log::error("gifts: no social buffs to take a friend's help");
        return;
    }
    const std::string sender = record.get("sender").isText() ? record.get("sender").asText() : "";
    const auto known = friends();
    // Without the friends service the profile is undefined, which leads to a random talent and the
    // default power of 15. A bonus_rate of 20 is used as it is, while 0, a negative number or a
    // text falls back to 15.
    const Value profile = known ? known->getFriendData(sender).get("profile") : Value();
    const Value talent = profile.get("talent");
    const Value rate = profile.get("bonus_rate");
    const double power = rate.isNumber() && std::isfinite(rate.asNumber()) && rate.asNumber() > 0
                             ? rate.asNumber()
                             : DEFAULT_HELP_POWER;
    _socialBuffs->addBuff(record.get("item_id").toText(),
                          isTalent(talent) ? talent.asText() : Talents::random(*_random), power, sender);
}

// A gift delivered again while it still waits replaces the older object at the same place. The old
// one is cleared, so a view still holding it can no longer trigger a credit.
void GiftsController::listGift(const std::shared_ptr<Gift>& gift) {
    const auto same = std::find_if(_gifts.begin(), _gifts.end(),
                                   [&](const auto& waiting) { return waiting->pk() == gift->pk(); });
    if (same == _gifts.end()) {
        _gifts.push_back(gift);
        return;
    }
    (*same)->clear();
    *same = gift;
}

void GiftsController::addGifts(const Value& list) {
    if (!list.isList()) return;
    // Connections no longer live are swept out here, or the vector would keep growing with each
    // delivery of gifts.
    std::erase_if(_charges, [](const platform::mvc::ScopedConnection& c) { return !c.connected(); });
    bool taken = false;
    bool listed = false;
    // A key may appear twice in one delivery: a second help is skipped as charged, and a second
    // listed present replaces the first in listGift.
    for (const Value& record : list.asList()) {
        if (!record.isObject()) continue;
        const std::string pk = record.get("@pk").toText();
        const std::string type = record.get("type").toText();
        // Taken already, here or on another device: taking it again would change nothing.
        if (record.get("charged").toBoolean() || wasCharged(pk)) {
            platform::core::trace("gifts: the gift " + pk + " is taken already");
            continue;
        }
        taken = true;
        if (type == GiftTypes::FRIEND_HELP) {
            // A help is a buff, not a present: nothing of it is listed or credited.
            addHelp(record, pk);
            continue;
        }
        const auto gift = Gift::fromRecord(record);
        // Connected before the gift is passed on, so a charge set while addDecorGift still runs
        // already reaches onCharged.
        _charges.emplace_back(gift->chargeSignal()->addOnce(
            _life.guard([this](const std::shared_ptr<Gift>& g) { onCharged(g); })));
        if (type == GiftTypes::DECOR_BUFF) {
            if (_roomBuffs) _roomBuffs->addDecorGift(gift);
            continue;
        }
        listGift(gift);
        listed = true;
    }
    if (taken && _notifications)
        _notifications->addNotifi({LocalNotificationsTypes::HAVE_GIFT.name,
                                   static_cast<double>(topOfHourIn(*_clock, REMINDER_HOURS))});
    if (listed) _propertyChanged.dispatch(GIFTS);
}

void GiftsController::onCharged(const std::shared_ptr<Gift>& gift) {
    if (gift->type() == GiftTypes::DECOR_BUFF) {
        // The room-buffs service credits the item when it spends its queue.
        const Statistics::Case charged{
            StatisticsEvent(StatisticsEventType::GIFT_CHARGE, giftArgs(gift->pk()))};
        charge(gift->pk());
        gift->clear();
        return;
    }
    const auto waiting = std::find(_gifts.begin(), _gifts.end(), gift);
    if (waiting == _gifts.end()) return;
    {
        const Statistics::Case charged{
            StatisticsEvent(StatisticsEventType::GIFT_CHARGE, giftArgs(gift->pk()))};
        // The key is stored and flushed before the item is added, so a delivery repeated after an
        // interruption between the two does not credit the item a second time.
        charge(gift->pk());
        if (const auto inventory = items()) inventory->addItem(gift->itemId(), gift->amount());
        gift->clear();
        // The gift outlives its list entry because Gift::setCharged holds its own reference during
        // the dispatch.
        std::erase(_gifts, gift);
    }
    if (_gifts.empty() && _notifications)
        _notifications->removeNotifi(LocalNotificationsTypes::HAVE_GIFT.name);
    _propertyChanged.dispatch(GIFTS);
}

void GiftsController::takeAllAndThanks() {
    // Works on a copy, because each setCharged leads through onCharged to an erase from _gifts,
    // which would upset a loop over the list itself.
    const std::vector<std::shared_ptr<Gift>> waiting = _gifts;
    for (const auto& gift : waiting) {
        sendThank(gift->senderId());
        gift->setCharged(true);
    }
}

}  // namespace game
