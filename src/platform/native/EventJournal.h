#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Clock.h"

namespace platform::native {

// Where the desktop stand-ins of the analytics, attribution and games-services SDKs
// send their events: one JSON object a line appended to a file, stamped with the
// clock's time. An empty path keeps the events in memory only (tests read them back).
class EventJournal {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    EventJournal(const core::Clock& clock, std::string path);

    void record(const std::string& sdk, const std::string& event, const Fields& fields = {});
    // The lines recorded by this journal in this process, oldest first.
    const std::vector<std::string>& lines() const { return _lines; }

private:
    const core::Clock& _clock;
    std::string _path;
    std::vector<std::string> _lines;
};

}  // namespace platform::native
