#include "game/model/Starter.h"

#include <cctype>
#include <cstdio>

#include "game/APIDataBase/InternetMonitor.h"
#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/Environment.h"
#include "game/model/data/Statistics.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/view/FaderEffectorView.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayList.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace game {

using platform::core::Value;

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

bool readNumber(const std::string& text, size_t& at, size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    out = 0;
    for (size_t i = 0; i < digits; ++i) {
        const char c = text[at + i];
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    at += digits;
    return true;
}

bool expect(const std::string& text, size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace

Starter::Starter() = default;

Starter::~Starter() {
    if (_techRequest) _techRequest->cancel();
}

void Starter::inject(platform::mvc::Injector& in) {
    in.fill(_ntfConnectionLost, _currentScreen, _server, _environment, _web, _clock, _displayList);
}

void Starter::register_() {
    // First: the probe goes to the address this settles.
    _server->checkServer();
    _monitor = std::make_unique<InternetMonitor>(*_web, [] { return RequestBuilder::serverURL(); });
    _monitor->check(_life.guard([this](bool reachable) { probed(reachable); }));
}

void Starter::probed(bool reachable) {
    _server->initAPI();
    if (!reachable) {
        startPreloader();
        return;
    }
    _techRequest = platform::runtime::WebRequest::create(platform::runtime::WebRequest::Method::Get,
                                                         _environment->localDataRoot() + TECH_FILE);
    _techRequest->setNoCache();
    _techRequest->onComplete(_life.guard(
        [this](const platform::runtime::WebRequest::Response& response) { techFileArrived(response.body); }));
    _techRequest->onFailure(_life.guard([this](const platform::runtime::WebRequest::Failure& failure) {
        platform::core::trace(std::string("Starter: no maintenance file (") + failure.message + ")");
        _techRequest.reset();
        startPreloader();
    }));
    _web->send(_techRequest);
}

void Starter::techFileArrived(const std::string& body) {
    _techRequest.reset();
    if (blocksPlay(body, static_cast<double>(_clock->nowMs()))) {
        _ntfConnectionLost->dispatch(NtfConnectionLost::TECH_STOP, nullptr, std::nullopt);
        return;
    }
    startPreloader();
}

bool Starter::blocksPlay(const std::string& techJson, double nowMs) {
    Value file;
    try {
        file = Value::fromJson(techJson);
    } catch (const platform::core::Error& e) {
        platform::core::Log::warning("Starter: the maintenance file is not JSON and counts as no window: " +
                                     e.message());
        return false;
    }
    const auto start = parseTime(file.get("start_time"));
    const auto end = parseTime(file.get("end_time"));
    if (!start || !end) return false;
    return nowMs > *start - BLOCK_AHEAD_MS && nowMs < *end;
}

std::optional<double> Starter::parseTime(const Value& value) {
    if (value.isNumber()) {
        const double ms = value.asNumber();
        if (ms != ms) return std::nullopt;  // NaN
        return ms;
    }
    if (!value.isText()) return std::nullopt;
    const std::string& text = value.asText();
    size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millis = 0;
    if (!readNumber(text, at, 4, year) || !expect(text, at, '-') || !readNumber(text, at, 2, month) ||
        !expect(text, at, '-') || !readNumber(text, at, 2, day))
        return std::nullopt;
    if (at >= text.size() || (text[at] != 'T' && text[at] != ' ')) return std::nullopt;
    ++at;
    if (!readNumber(text, at, 2, hour) || !expect(text, at, ':') || !readNumber(text, at, 2, minute))
        return std::nullopt;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!readNumber(text, at, 2, second)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            if (!readNumber(text, at, 3, millis)) return std::nullopt;
        }
    }
    int offsetMinutes = 0;
    if (at < text.size()) {
        const char sign = text[at++];
        if (sign == 'Z') {
        } else if (sign == '+' || sign == '-') {
            int oh = 0, om = 0;
            if (!readNumber(text, at, 2, oh) || !expect(text, at, ':') || !readNumber(text, at, 2, om))
                return std::nullopt;
            offsetMinutes = (sign == '+' ? 1 : -1) * (oh * 60 + om);
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size() || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    const int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    const double ms = static_cast<double>(days) * 86400000.0 + hour * 3600000.0 + minute * 60000.0 +
                      second * 1000.0 + millis - offsetMinutes * 60000.0;
    return ms;
}

void Starter::startPreloader() {
    Statistics::init();
    _currentScreen->changeLocation(LocationType::PRELOAD);
    auto fader = std::make_shared<FaderEffectorView>();
    fader->fit(static_cast<float>(_displayList->stage().stageWidth()),
               static_cast<float>(_displayList->stage().stageHeight()));
    _displayList->stage().addChild(fader);
}

}  // namespace game
