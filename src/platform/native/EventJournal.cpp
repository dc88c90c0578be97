#include "platform/native/EventJournal.h"

#include <cstdio>

#include "platform/core/Log.h"

namespace platform::native {

namespace {

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

}  // namespace

EventJournal::EventJournal(const core::Clock& clock, std::string path) : _clock(clock), _path(std::move(path)) {}

void EventJournal::record(const std::string& sdk, const std::string& event, const Fields& fields) {
    std::string line = "{\"time\":" + std::to_string(_clock.nowMs()) + ",\"sdk\":" + jsonString(sdk) +
                       ",\"event\":" + jsonString(event);
    for (const auto& [key, value] : fields) line += "," + jsonString(key) + ":" + jsonString(value);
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
