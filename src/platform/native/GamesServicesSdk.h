#pragma once

#include <functional>
#include <string>

#include "platform/native/EventJournal.h"
#include "platform/runtime/EventLoop.h"

namespace platform::native {

// The desktop stand-in of the publisher's games-services SDK: it answers `init` on a
// later turn with the answer it was configured with (a refusal is how the game learns
// that it must exit), and records what the game tells it in the event journal.
class GamesServicesSdk {
public:
    GamesServicesSdk(runtime::EventLoop& loop, EventJournal& journal, bool answer = true);

    void init(std::function<void(bool)> callback);
    bool initialised() const { return _initialised; }

    void activated();
    void deactivated();

    void registerUser(const std::string& userId, bool isNewUser);
    // The journal keeps the sizes of the purchase data and its signature, never their text.
    void registerPurchase(const std::string& purchaseData, const std::string& signature);

    void setAnswer(bool answer) { _answer = answer; }

private:
    runtime::EventLoop& _loop;
    EventJournal& _journal;
    bool _answer;
    bool _initialised = false;
};

}  // namespace platform::native
