#include "platform/native/AppEventsSdk.h"

namespace platform::native {

void AppEventsSdk::init(const std::string& appId) {
    _initialised = true;
    _journal.record("app-events", "init", {{"appId", appId}});
}

}  // namespace platform::native
