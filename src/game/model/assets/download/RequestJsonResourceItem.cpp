#include "game/model/assets/download/RequestJsonResourceItem.h"

#include <string_view>

#include "platform/core/Error.h"
#include "platform/core/UnicodeText.h"

namespace game {

using platform::core::Value;

namespace {

Value emptyEnvelope() {
    Value envelope = Value::object();
    envelope.set("data", Value::object());
    return envelope;
}

}  // namespace

void RequestJsonResourceItem::taskCompleted(const AssetData& data) {
    _responce = emptyEnvelope();
    _dynamicData = data.value();
    if (!_dynamicData.isBytes()) return complete();
    const auto& bytes = _dynamicData.asBytes();
    try {
        // Sound UTF-8, as nearly every file is, is read where it lies.
        std::string decoded;
        _responce = Value::fromJson(platform::core::UnicodeText::view(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), decoded));
    } catch (const platform::core::Error& e) {
        return complete(fullUrl() + " is not JSON: " + e.message());
    }
    complete();
}

}  // namespace game
