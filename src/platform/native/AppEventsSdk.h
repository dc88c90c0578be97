#pragma once

#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the social network's app-events SDK: events go to the journal.
class AppEventsSdk {
public:
    explicit AppEventsSdk(EventJournal& journal) : _journal(journal) {}

    void init(const std::string& appId);
    bool initialised() const { return _initialised; }

    // An event with its value (-1 when it has none); the SDK sends at once.
    void logEvent(const std::string& name, double value);
    // The amount as a number; the parameters name the product and its title.
    void logPurchase(double amount, const std::string& currency, const std::string& productId,
                     const std::string& title);

private:
    EventJournal& _journal;
    bool _initialised = false;
};

}  // namespace platform::native
