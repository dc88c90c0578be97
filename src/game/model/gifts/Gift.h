#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Signal.h"

namespace game {

// One present received from a friend, read from the server's gift record ("@pk", "type",
// "item_id", "item_type", "amount", "sender", "charged"). Taking it sets `charged`: the
// change from false to true announces the gift once on its charge signal. `clear` drops
// the signal and its listeners, after which a take announces nothing.
class Gift : public std::enable_shared_from_this<Gift> {
public:
    using ChargeSignal = platform::mvc::Signal<std::shared_ptr<Gift>>;

    static std::shared_ptr<Gift> fromRecord(const platform::core::Value& record);

    const std::string& pk() const { return _pk; }
    const std::string& type() const { return _type; }
    void setType(std::string value) { _type = std::move(value); }
    const std::string& itemId() const { return _itemId; }
    void setItemId(std::string value) { _itemId = std::move(value); }
    const std::string& itemType() const { return _itemType; }
    void setItemType(std::string value) { _itemType = std::move(value); }
    int32_t amount() const { return _amount; }
    void setAmount(int32_t value) { _amount = value; }
    const std::string& senderId() const { return _senderId; }
    void setSenderId(std::string value) { _senderId = std::move(value); }

    bool charged() const { return _charged; }
    void setCharged(bool value);
    // None once cleared.
    ChargeSignal* chargeSignal() const { return _chargeSignal.get(); }
    void clear();

private:
    std::string _pk;
    std::string _type;
    std::string _itemId;
    std::string _itemType;
    int32_t _amount = 0;
    std::string _senderId;
    bool _charged = false;
    std::unique_ptr<ChargeSignal> _chargeSignal = std::make_unique<ChargeSignal>();
};

}  // namespace game
