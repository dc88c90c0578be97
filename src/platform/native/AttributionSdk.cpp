#include "platform/native/AttributionSdk.h"

namespace platform::native {

void AttributionSdk::setUserId(const std::string& userId) {
    _userId = userId;
    _journal.record("attribution", "set_user_id", {{"userId", userId}});
}

}  // namespace platform::native
