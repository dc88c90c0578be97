#include "platform/native/GamesServicesSdk.h"

namespace platform::native {

GamesServicesSdk::GamesServicesSdk(runtime::EventLoop& loop, EventJournal& journal, bool answer)
    : _loop(loop), _journal(journal), _answer(answer) {}

void GamesServicesSdk::init(std::function<void(bool)> callback) {
    _journal.record("games-services", "init");
    _loop.callLater([this, callback = std::move(callback)] {
        _initialised = _answer;
        _journal.record("games-services", _answer ? "ready" : "refused");
        if (callback) callback(_answer);
    });
}

void GamesServicesSdk::activated() {
    _journal.record("games-services", "activate");
}
void GamesServicesSdk::deactivated() {
    _journal.record("games-services", "deactivate");
}

void GamesServicesSdk::registerUser(const std::string& userId, bool isNewUser) {
    _journal.record("games-services", "register_user",
                    {{"userId", userId}, {"newUser", isNewUser ? "true" : "false"}});
}

void GamesServicesSdk::registerPurchase(const std::string& purchaseData, const std::string& signature) {
    _journal.record("games-services", "register_purchase",
                    {{"dataBytes", std::to_string(purchaseData.size())},
                     {"signatureBytes", std::to_string(signature.size())}});
}

}  // namespace platform::native
