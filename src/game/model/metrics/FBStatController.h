#pragma once

#include <memory>
#include <string>

#include "platform/core/Value.h"
#include "platform/mvc/Injector.h"
#include "platform/native/EventJournal.h"

namespace game {

// Analytics events of the social network's app-events SDK, on Android and iOS only.
class FBStatController {
public:
    void inject(platform::mvc::Injector& in) { in.fill(_journal); }

    void logEvent(const std::string& name, double value = -1);
    // The product record's `price`, `currency` and `name` go with the event.
    void logPurchase(const std::string& productId, const platform::core::Value& product);

private:
    std::shared_ptr<platform::native::EventJournal> _journal;
};

}  // namespace game
