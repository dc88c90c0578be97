/*
 * Frames the game-server requests from a table keyed by path, and holds the server address, tokens
 * and user id they need in one state shared by the whole process. fastInit or setServer has to run
 * before a request is built, as the address is empty until then. The server address and the
 * synchronization token are also kept in the local store, which lets a later run carry on with
 * them; the access token and the user id live in memory only.
 */
#include "game/APIDataBase/RequestBuilder.h"

#include <map>

#include "game/APIDataBase/DeviceInfo.h"
#include "game/APIDataBase/ServerSettings.h"
#include "game/GlobalConst.h"
#include "game/model/social/SocialController.h"
#include "game/model/text/LocalizationController.h"
#include "platform/core/Error.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;
using platform::runtime::WebRequest;

namespace {

// WhenSet sends the synchronization header only if there is a token; Yes sends it even when the
// token is empty.
enum class Sync { No, Yes, WhenSet };

struct Framing {
    WebRequest::Method method;
    bool form;  // the form content type; else JSON
    bool authorization;
    Sync synchronization;
};

// The fixed framing of each request. A path must have its row here, or frame() throws, so a new
// request starts with a new row.
const std::map<std::string, Framing>& framings() {
    using M = WebRequest::Method;
    static const std::map<std::string, Framing> table = {
        {RequestBuilder::SYSTEM_GET_VERSION, {M::Get, false, false, Sync::No}},
        {RequestBuilder::ACCOUNT_CREATE, {M::Get, false, false, Sync::No}},
        {RequestBuilder::ACCOUNT_GET_ACCESS, {M::Get, false, false, Sync::No}},
        {RequestBuilder::ACCOUNT_CONNECT_TO, {M::Get, false, true, Sync::No}},
        {RequestBuilder::SESSION_INIT, {M::Post, false, true, Sync::WhenSet}},
        {RequestBuilder::SESSION_GET_CHANGES, {M::Get, false, true, Sync::Yes}},
        {RequestBuilder::STORAGE_GET_DATA, {M::Get, false, true, Sync::Yes}},
        {RequestBuilder::USERS_GET_DATA, {M::Get, false, true, Sync::Yes}},
        {RequestBuilder::STORAGE_APPLY_CHANGES, {M::Post, false, true, Sync::Yes}},
        {RequestBuilder::PAYMENTS_GET_OFFERS, {M::Get, false, true, Sync::No}},
        {RequestBuilder::USERS_SEND_GIFT, {M::Post, true, true, Sync::Yes}},
        {RequestBuilder::PAYMENTS_APPLY_PURCHASE, {M::Post, true, true, Sync::Yes}},
    };
    return table;
}

struct ClassState {
    std::string serverUrl;
    std::string configuration;
    std::string accessToken;
    std::string synchronizationToken;
    std::string userId;
};

// Made on first use, so other static initialisers can call in at any time. Nothing locks it.
ClassState& state() {
    static ClassState s;
    return s;
}

std::shared_ptr<platform::runtime::LocalStore> store() {
    return platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
}

// A missing key and a value that is not text both read as "", which the callers treat as nothing
// stored.
std::string storedText(const std::string& key) {
    const Value value = store()->get(key);
    return value.isText() ? value.asText() : std::string();
}

// The common start of the three getRequest forms: it picks the method, address and headers by
// path, and leaves parameters and body to them. Tokens are copied in as they are now, so a request
// built before a token changes keeps the old one.
std::shared_ptr<WebRequest> frame(const std::string& path) {
    const auto found = framings().find(path);
    if (found == framings().end()) throw platform::core::Error("No game-server request has the path " + path);
    const Framing& framing = found->second;
    const ClassState& s = state();
    auto request = WebRequest::create(framing.method, s.serverUrl + path);
    // The server acts on every request: none may arrive twice. The poll and the upload
    // go again only by the client's own rules.
    request->setSendOnce();
    request->setHeader("accept", "application/json");
    request->setHeader("Content-Type", framing.form ? WebRequest::FORM_TYPE : WebRequest::JSON_TYPE);
    if (framing.authorization) request->setHeader("X-Authorization", s.accessToken);
    // Session init goes without this header on a first run and with it once a token is stored, as
    // fastInit brings the token back.
    if (framing.synchronization == Sync::Yes ||
        (framing.synchronization == Sync::WhenSet && !s.synchronizationToken.empty()))
        request->setHeader("X-Synchronization", s.synchronizationToken);
    return request;
}

}  // namespace

std::shared_ptr<WebRequest> RequestBuilder::getRequest(const std::string& path) {
    return frame(path);
}

std::shared_ptr<WebRequest> RequestBuilder::getRequest(const std::string& path,
                                                       const platform::runtime::FormPairs& data) {
    auto request = frame(path);
    // The table's method decides where the pairs go: into a form-encoded body for a Post, into the
    // query for a Get.
    if (request->method() == WebRequest::Method::Post) {
        request->setBody(platform::runtime::FormEncoding::encode(data), WebRequest::FORM_TYPE);
    } else {
        for (const auto& [name, value] : data) request->addQuery(name, value);
    }
    return request;
}

// The text is sent as it stands, and the body is set whatever method the table gives the path.
std::shared_ptr<WebRequest> RequestBuilder::getRequest(const std::string& path, const JsonText& data) {
    auto request = frame(path);
    request->setBody(data.text, WebRequest::JSON_TYPE);
    return request;
}

// Takes up the server and synchronization token of the last run. With nothing stored, or an
// address the current settings do not know, it chooses afresh through setServer. When the stored
// address is used, no configuration name is set.
void RequestBuilder::fastInit() {
    const std::string stored = storedText(STORE_SERVER_URL);
    if (!ServerSettings::current().isDeploymentUrl(stored)) {
        setServer();
        return;
    }
    state().serverUrl = stored;
    const std::string token = storedText(STORE_SYNCHRONIZATION_TOKEN);
    if (!token.empty()) state().synchronizationToken = token;
}

// Chooses the server by social network, or by language when there is none, and returns true only
// if the address differs from the stored one. A guest playing in Russian gets "ru_production", a
// guest in any other language "fb_production".
bool RequestBuilder::setServer() {
    const std::string network = SocialController::getSocialNetwork();
    std::string prefix;
    if (network == SocialController::FB_MOBILE)
        prefix = "fb";
    else if (network == SocialController::VK_MOBILE)
        prefix = "ru";
    else
        prefix =
            LocalizationController::currentLanguage() == LocalizationController::LANGUAGE_RU ? "ru" : "fb";
    ClassState& s = state();
    s.configuration = prefix + "_production";
    const std::string address = ServerSettings::current().serverUrl(s.configuration);
    // An unchanged server keeps its tokens, and nothing is written.
    if (storedText(STORE_SERVER_URL) == address) {
        s.serverUrl = address;
        return false;
    }
    // The tokens were gained from the previous server, so they are dropped in memory and in the
    // store together with its address. Otherwise the next fastInit would pair the new address with
    // the old synchronization token.
    s.accessToken.clear();
    s.synchronizationToken.clear();
    const auto local = store();
    local->set(STORE_SYNCHRONIZATION_TOKEN, "");
    local->set(STORE_SERVER_URL, address);
    local->flush();
    s.serverUrl = address;
    return true;
}

std::string RequestBuilder::platformKey() {
    if (DeviceInfo::isAndroid()) return "android";
    if (DeviceInfo::isIOS()) return "ios";
    // Desktop falls in here with whatever else is neither Android nor iOS; getDeviceInfo calls the
    // same group "Web".
    return "standalone";
}

std::string RequestBuilder::serverURL() {
    return state().serverUrl;
}
std::string RequestBuilder::serverCheckURL() {
    return state().serverUrl + HEALTH_PATH;
}
std::string RequestBuilder::configuration() {
    return state().configuration;
}
std::string RequestBuilder::user_id() {
    return state().userId;
}
void RequestBuilder::user_id(const std::string& value) {
    state().userId = value;
}
void RequestBuilder::access_token(const std::string& value) {
    state().accessToken = value;
}

// Written through and flushed at once, so that fastInit in a later run finds the newest token even
// if this one ends abruptly.
void RequestBuilder::synchronization_token(const std::string& value) {
    state().synchronizationToken = value;
    const auto local = store();
    local->set(STORE_SYNCHRONIZATION_TOKEN, value);
    local->flush();
}

// Clears memory only: the stored address and synchronization token stay, and a following fastInit
// reads them again.
void RequestBuilder::resetClassState() {
    state() = ClassState();
}

}  // namespace game
