#pragma once

#include <memory>
#include <string>

#include "platform/runtime/FormEncoding.h"
#include "platform/runtime/WebRequest.h"

namespace game {

// Builds every game-server request, framed as the server expects it, and holds what
// the requests carry for the whole process: the chosen deployment's base address, the
// access token ("X-Authorization"), the synchronisation token ("X-Synchronization",
// also kept in the local store) and the player's id on the server.
//
//     auto request = RequestBuilder::getRequest(RequestBuilder::ACCOUNT_CREATE, {{"platform", "android"}});
//     request->onComplete(...).onFailure(...);
//     web.send(request);
class RequestBuilder {
public:
    static constexpr const char* SYSTEM_GET_VERSION = "/api/system.getVersion";
    static constexpr const char* ACCOUNT_CREATE = "/api/account.create";
    static constexpr const char* ACCOUNT_GET_ACCESS = "/api/account.getAccess";
    static constexpr const char* ACCOUNT_CONNECT_TO = "/api/account.connectTo";
    static constexpr const char* SESSION_INIT = "/api/session.init";
    static constexpr const char* SESSION_GET_CHANGES = "/api/session.getChanges";
    static constexpr const char* STORAGE_GET_DATA = "/api/storage.getData";
    static constexpr const char* USERS_GET_DATA = "/api/users.getData";
    static constexpr const char* STORAGE_APPLY_CHANGES = "/api/storage.applyChanges";
    static constexpr const char* PAYMENTS_GET_OFFERS = "/api/payments.getOffers";
    static constexpr const char* USERS_SEND_GIFT = "/api/users.sendGift";
    static constexpr const char* PAYMENTS_APPLY_PURCHASE = "/api/payments.applyPurchase";
    static constexpr const char* HEALTH_PATH = "/actuator/health";

    static constexpr const char* STORE_SERVER_URL = "serverUrl";
    static constexpr const char* STORE_SYNCHRONIZATION_TOKEN = "synchronization_token";

    // A JSON text sent as the request's body.
    struct JsonText {
        std::string text;
    };

    // The request for the base address followed by `path`, with its method and headers.
    // Pairs go in the query of a GET and in the form body of a POST. Throws
    // core::Error for a path that is not one of the twelve.
    static std::shared_ptr<platform::runtime::WebRequest> getRequest(const std::string& path);
    static std::shared_ptr<platform::runtime::WebRequest> getRequest(
        const std::string& path, const platform::runtime::FormPairs& data);
    static std::shared_ptr<platform::runtime::WebRequest> getRequest(const std::string& path,
                                                                     const JsonText& data);

    // Takes the stored server address, and the stored synchronisation token when there is
    // one. A stored address that is not one of the configured deployments is not trusted:
    // the server is chosen again (`setServer`).
    static void fastInit();
    // Chooses the deployment by social network and language; answers true when the
    // server address changed (the tokens are then forgotten).
    static bool setServer();

    // "android", "ios" or "standalone": the platform word of account and purchase requests.
    static std::string platformKey();

    static std::string serverURL();
    static std::string serverCheckURL();
    // The configuration chosen in this run, or empty.
    static std::string configuration();
    static std::string user_id();
    static void user_id(const std::string& value);
    static void access_token(const std::string& value);
    // Stores and flushes the token at once.
    static void synchronization_token(const std::string& value);

    // Forgets the process-wide state (tests).
    static void resetClassState();
};

}  // namespace game
