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

void RequestJsonResourceItem::complete(Value data, std::string error) {
    _responce = emptyEnvelope();
    if (error.empty() && data.isBytes()) {
        const auto& bytes = data.asBytes();
        try {
            _responce = Value::fromJson(platform::core::UnicodeText::decode(
                std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
        } catch (const platform::core::Error& e) {
            error = fullUrl() + " is not JSON: " + e.message();
        }
    }
    ResourceItem::complete(std::move(data), std::move(error));
}

}  // namespace game
