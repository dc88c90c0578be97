#pragma once

#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the install-attribution SDK: what the game tells it goes to the
// event journal.
class AttributionSdk {
public:
    explicit AttributionSdk(EventJournal& journal) : _journal(journal) {}

    // The developer key is a setting of the run; the journal only says whether one was given.
    void start(const std::string& developerKey, const std::string& appStoreAppId);
    bool started() const { return _started; }
    void appLaunched();
    void setUserId(const std::string& userId);
    // The journal keeps the price, the currency and the sizes of the purchase data and its
    // signature, never their text.
    void validateAndTrackPurchase(const std::string& publicKey, const std::string& signature,
                                  const std::string& purchaseData, const std::string& price,
                                  const std::string& currency);
    const std::string& userId() const { return _userId; }

private:
    EventJournal& _journal;
    std::string _userId;
    bool _started = false;
};

}  // namespace platform::native
