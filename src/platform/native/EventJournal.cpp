#include "platform/native/EventJournal.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Value.h"

namespace platform::native {

namespace {

std::string jsonText(const std::string& text) {
    return core::Value(text).toJson();
}

}  // namespace

EventJournal::EventJournal(const core::Clock& clock, std::string path)
    : _clock(clock), _path(std::move(path)) {}

void EventJournal::record(const std::string& sdk, const std::string& event, const Fields& fields) {
    std::string line = "{\"time\":" + std::to_string(_clock.nowMs()) + ",\"sdk\":" + jsonText(sdk) +
                       ",\"event\":" + jsonText(event);
    for (const auto& [key, value] : fields) line += "," + jsonText(key) + ":" + jsonText(value);
    line += "}";
    _lines.push_back(line);
    if (_path.empty()) return;
    if (FILE* f = std::fopen(_path.c_str(), "a")) {
        std::fputs((line + "\n").c_str(), f);
        std::fclose(f);
    } else {
        core::Log::warning("event journal: cannot append to " + _path);
    }
}

}  // namespace platform::native
