/*
 * Reads a gift from a server record and announces the moment it is taken; GiftsController ties its
 * bookkeeping to that signal.
 */
#include "game/model/gifts/Gift.h"

namespace game {

using platform::core::Value;

std::shared_ptr<Gift> Gift::fromRecord(const Value& record) {
    auto gift = std::make_shared<Gift>();
    gift->_pk = record.get("@pk").toText();
    gift->_type = record.get("type").toText();
    gift->_itemId = record.get("item_id").toText();
    // A record without the field gives "" instead of the text form of an undefined value.
    gift->_itemType = record.get("item_type").isUndefined() ? "" : record.get("item_type").toText();
    gift->_amount = record.get("amount").toInt32();
    gift->_senderId = record.get("sender").isText() ? record.get("sender").asText() : "";
    gift->_charged = record.get("charged").toBoolean();
    return gift;
}

void Gift::setCharged(bool value) {
    if (_charged == value) return;
    _charged = value;
    // Going back to false is silent but rearms the announcement: the next true dispatches again
    // while the signal exists.
    if (!value || !_chargeSignal) return;
    // A listener may clear the gift: the signal must live through its own dispatch.
    const std::shared_ptr<Gift> self = shared_from_this();
    _chargeSignal->dispatch(self);
}

void Gift::clear() {
    if (!_chargeSignal) return;
    _chargeSignal->removeAll();
    _chargeSignal.reset();
}

}  // namespace game
