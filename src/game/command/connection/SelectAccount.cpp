/*
 * Asks the player to choose between two accounts and opens the session that follows from the
 * answer. The reason in the choice selects the window's texts, which are filled with the level and
 * last-online date from its progress. Confirming resets the local state and continues with THEIR;
 * cancelling leaves that state alone and continues with MINE. Both answers send the same confirm
 * key.
 */
#include "game/command/connection/SelectAccount.h"

#include <cmath>

#include "game/APIDataBase/RequestBuilder.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/model/data/Statistics.h"
#include "game/model/social/SocialController.h"
#include "game/model/text/LocalizationController.h"
#include "game/model/windows/WindowsList.h"
#include "game/notify/NtfResetStorage.h"
#include "game/view/FaderEffector.h"
#include "game/view/windows/ConfirmWindowView.h"
#include "platform/core/Clock.h"

namespace game {

using platform::core::Value;

namespace {

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59.999Z.
constexpr double FIRST_DATE_MS = -62135596800000.0;
constexpr double LAST_DATE_MS = 253402300799999.0;

// Later occurrences stay as they are, and a text without the placeholder is left unchanged.
void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

// Without a controller the marker and the key are returned, so the window still has some text.
std::string localized(const std::string& key) {
    const auto controller = LocalizationController::instance();
    return controller ? controller->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

}  // namespace

void SelectAccount::inject(platform::mvc::Injector& in) {
    in.fill(_server, _windowsList, _ntfResetStorage, _clock);
}

std::string SelectAccount::fillMessage(std::string message, const Value& progress,
                                       const platform::core::Clock& clock) {
    replaceFirst(message, "_level_", progress.get("level").toText());
    const Value since = progress.get("sinceLastOnline");
    // The value is a span in milliseconds counted back from now: 1000000000000 - 86400000 =
    // 999913600000, shown as 8.9.2001 in UTC. NAN fails both comparisons below, so the negated
    // test catches it, and the later cast to int64_t only sees values in range.
    const double when = since.isNumber() ? static_cast<double>(clock.nowMs()) - since.asNumber() : NAN;
    // A moment outside the years 1 to 9999 (or none) has no date to show.
    if (!(when >= FIRST_DATE_MS && when <= LAST_DATE_MS)) {
        replaceFirst(message, "_date_", "");
        return message;
    }
    const platform::core::LocalTime date = clock.toLocal(static_cast<int64_t>(when));
    // Day and month are not padded with zeros.
    replaceFirst(
        message, "_date_",
        std::to_string(date.day) + "." + std::to_string(date.month) + "." + std::to_string(date.year));
    return message;
}

void SelectAccount::execute(const Value& choice) {
    const std::string reason = choice.get("reason").toText();
    const std::string confirmKey = choice.get("confirm_key").toText();
    const Value syncToken = choice.get("sync_token");
    auto window = std::make_shared<ConfirmWindowView>();
    window->setTitleText(localized(titleKey(reason)));
    window->setMessageText(fillMessage(localized(messageKey(reason)), choice.get("progress"), *_clock));

    // The callbacks outlive this command: they hold what they use.
    const std::shared_ptr<ServerAPI> server = _server;
    const std::shared_ptr<NtfResetStorage> reset = _ntfResetStorage;
    // The request goes last, after the reset is announced, the tasks are cleared and the token is
    // set. A missing token is passed on as empty text.
    window->setOnConfirmCallback([server, reset, confirmKey, syncToken] {
        reset->dispatch();
        Statistics::clearAllTasks();
        RequestBuilder::synchronization_token(syncToken.isNullish() ? std::string() : syncToken.toText());
        // The social network is looked up when the button is pressed, not when the window is
        // built.
        if (!SocialController::getSocialNetwork().empty())
            server->connectTo(confirmKey, THEIR);
        else
            server->sessionInit(confirmKey, THEIR);
    });
    // No reset, task clearing or token here: the player keeps the local progress.
    window->setOnCancelCallback([server, confirmKey] {
        if (!SocialController::getSocialNetwork().empty())
            server->connectTo(confirmKey, MINE);
        else
            server->sessionInit(confirmKey, MINE);
    });
    const std::shared_ptr<WindowsList> windows = _windowsList;
    FaderEffector::release([windows, window] { windows->addWindow(window); });
}

}  // namespace game
