#pragma once

#include <string>

#include "platform/native/EventJournal.h"

namespace platform::native {

// The desktop stand-in of the install-attribution SDK: what the game tells it goes to the
// event journal.
class AttributionSdk {
public:
    explicit AttributionSdk(EventJournal& journal) : _journal(journal) {}

    void setUserId(const std::string& userId);
    const std::string& userId() const { return _userId; }

private:
    EventJournal& _journal;
    std::string _userId;
};

}  // namespace platform::native
