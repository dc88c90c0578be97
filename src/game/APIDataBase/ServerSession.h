#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace game {

class ServerAccount;
class ServerChanges;
class ServerLink;

// The login, the connect of a social network, the session start with the choice
// between the device's and the server's progress, the reads that follow it, and the
// start of the game session (the ready signal, the change poll and the offer resets).
class ServerSession {
public:
    ServerSession(ServerLink& link, ServerAccount& account, ServerChanges& changes)
        : _link(link), _account(account), _changes(changes) {}

    void setHardRestart(std::function<void()> restart) { _hardRestart = std::move(restart); }

    void loginToServer(std::function<void()> callback);
    void changeAttachment(std::function<void()> callback);
    void connectTo(const std::string& confirmKey, const std::string& confirmChoice);
    void sessionInit(const std::string& confirmKey, const std::string& confirmChoice);

private:
    void connectAnswer(const std::string& text);
    void sessionAnswer(const std::string& text);
    void sessionCaptured(const platform::core::Value& data);
    void sessionServerError();
    void reportReady();
    void readFriends(const std::vector<std::string>& ids);
    void readPurchasesAndClaims();
    void readFullProgress();
    void startGameSession();
    void requestOffers();

    ServerLink& _link;
    ServerAccount& _account;
    ServerChanges& _changes;
    bool _restartAfterConnect = false;
    // The change poll and the offer request run once per client, however often the
    // game session starts.
    bool _sessionStarted = false;
    // One storage reset and new session start per login for the savepoint and token codes.
    bool _sessionResetUsed = false;
    std::function<void()> _hardRestart;
};

}  // namespace game
