#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class ServerLink;

// The device account and the access to the game server, and the server's client
// version: on the first start a new device account, else access with the stored one;
// the version request goes beside them without waiting. A deployment that does not
// know the stored account (it was made on another, whose address is no longer
// configured) gets a new one, once per client, so that the device is not left offline
// at every start.
class ServerAccount {
public:
    using VersionCallback = std::function<void(bool versionAvailable)>;

    explicit ServerAccount(ServerLink& link) : _link(link) {}

    // Opens the local store; chooses the deployment when this device has no account yet,
    // else takes the stored address and token.
    void checkServer();
    // Account creation when needed, else access; then, without waiting, the version.
    void initAPI();
    // A new device account, then access with it.
    void accountCreate();
    void addOnGetVersionCallback(VersionCallback callback);
    // The step that runs once when the next account creation or access ends.
    void setPendingAfterAccess(std::function<void()> step) { _pendingAfterAccess = std::move(step); }

private:
    void accountCreateFailed();
    void getAccess();
    void accessFailed();
    void runPendingStep();
    void getVersion();
    void versionKnown(const std::string& result);

    ServerLink& _link;
    bool _accountNeeded = false;
    bool _accountRenewed = false;
    std::function<void()> _pendingAfterAccess;
    std::vector<VersionCallback> _versionCallbacks;
};

}  // namespace game
