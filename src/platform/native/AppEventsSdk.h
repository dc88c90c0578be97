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

private:
    EventJournal& _journal;
    bool _initialised = false;
};

}  // namespace platform::native
