/*
 * Serves the game API, the asset folder and a /control/ interface over HTTP on 127.0.0.1. httplib
 * calls serve on its own threads; serve picks serveControl or serveGame by the path and turns
 * exceptions into JSON errors. _mutex guards the store, the settings, the faults and the request
 * log, and changes to the store run in inTransaction while it is held. A held change poll or a
 * delayed answer waits on _wake, which gives the mutex up meanwhile, so other requests go on and
 * can wake it.
 */
#include "devserver/DevServer.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <type_traits>

#include "devserver/BadRequest.h"
#include "devserver/FormFields.h"

namespace devserver {

using nlohmann::json;

namespace {

constexpr const char* JSON_TYPE = "application/json; charset=utf-8";
// 16 MiB, or 16,777,216 bytes; start hands it to httplib, which refuses a longer body.
constexpr size_t MAX_BODY = 16 * 1024 * 1024;

// Wall-clock time, fit for time stamps. The poll deadline uses the steady clock instead, so
// setting the system clock does not stretch or cut a wait.
int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ApiAnswer jsonAnswer(const json& body, int status = 200) {
    return {status, body.dump(), JSON_TYPE, std::nullopt};
}

ApiAnswer done() {
    return jsonAnswer({{"ok", true}});
}

json parseBody(const httplib::Request& request) {
    try {
        // An empty body is not JSON either, so it is answered with 400 as well.
        return json::parse(request.body);
    } catch (const json::parse_error& e) {
        throw BadRequest(std::string("the body is not JSON: ") + e.what());
    }
}

// Strips the blanks around a header value: " text/plain " gives "text/plain", and a value of
// blanks alone gives an empty string.
std::string trim(std::string_view text) {
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(start, end - start + 1));
}

// The request as it came over the wire, from the head that PeerServer kept.
ReceivedRequest readRequest(const httplib::Request& request) {
    ReceivedRequest out;
    out.method = request.method;
    out.path = request.path;
    out.body = request.body;
    out.receivedMs = nowMs();
    const std::string head = PeerServer::currentHead();
    size_t lineEnd = head.find("\r\n");
    const std::string requestLine = head.substr(0, lineEnd);
    // The target lies between the first and the last space. In "GET /a?x=1 HTTP/1.1" these are at
    // 3 and 10, so the target is the six characters "/a?x=1" and the query "x=1", still undecoded.
    const size_t targetStart = requestLine.find(' ');
    const size_t targetEnd = requestLine.rfind(' ');
    if (targetStart != std::string::npos && targetEnd > targetStart) {
        const std::string target = requestLine.substr(targetStart + 1, targetEnd - targetStart - 1);
        if (const size_t mark = target.find('?'); mark != std::string::npos)
            out.query = target.substr(mark + 1);
    }
    // Each round starts just past a line break, so the request line is skipped. Headers keep their
    // order and repeats; the blank line that ends the head has no colon and is passed over.
    while (lineEnd != std::string::npos && lineEnd + 2 < head.size()) {
        const size_t start = lineEnd + 2;
        lineEnd = head.find("\r\n", start);
        const std::string_view line(head.data() + start,
                                    (lineEnd == std::string::npos ? head.size() : lineEnd) - start);
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        out.headers.emplace_back(std::string(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return out;
}

std::filesystem::path temporaryDatabase() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrova-devserver-XXXXXX").string();
    // mkstemp fills in the X's within the string itself and creates the file, which reserves the
    // name. The descriptor is closed because the store opens the database by path.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a temporary database file");
    ::close(fd);
    return pattern;
}

}  // namespace

DevServer::DevServer() : DevServer(Options{}) {}

DevServer::DevServer(Options options) : _options(std::move(options)) {
    std::string path = _options.databasePath;
    if (path.empty()) {
        // Remembered so that the destructor deletes this file; a database path given in the
        // options is left alone.
        _temporaryPath = temporaryDatabase().string();
        path = _temporaryPath;
    }
    _store = std::make_unique<ServerStore>(path);
    if (!_options.assetsDir.empty()) _assets.emplace(_options.assetsDir);
    _settings.pollHoldMs = _options.pollHoldMs;
    _api = std::make_unique<GameApi>(*_store, _settings);
}

DevServer::~DevServer() {
    stop();
    // The API was built on the store, so it goes first. Both go after stop has joined the server
    // thread, and before the files are removed, so that the database is closed by then.
    _api.reset();
    _store.reset();
    if (!_temporaryPath.empty()) {
        std::error_code ignored;
        // SQLite may keep these side files next to the database; the empty suffix is the database
        // itself. A file that does not exist is no error here.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            std::filesystem::remove(_temporaryPath + suffix, ignored);
    }
}

void DevServer::start() {
    if (_thread.joinable()) throw std::logic_error("the dev server is already running");
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        serve(request, response);
    };
    // One handler takes every path, and serve does the routing.
    _http.Get(".*", handler);
    _http.Post(".*", handler);
    _http.Delete(".*", handler);
    _http.set_payload_max_length(MAX_BODY);
    _http.set_tcp_nodelay(true);
    _http.setKeepAlive(_options.keepAlive);
    if (_options.port > 0) {
        // Binding happens on the caller's thread, so a port in use is thrown from start, and the
        // port number is known before the listening thread exists.
        if (!_http.bind_to_port("127.0.0.1", _options.port))
            throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(_options.port));
        _port = _options.port;
    } else {
        _port = _http.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    _thread = std::thread([this] { _http.listen_after_bind(); });
    // A stop before the listening loop runs would be lost.
    while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void DevServer::stop() {
    {
        // The flag changes under the mutex, so a waiter cannot test it, miss the change and then
        // sleep through the notification. Held requests must be let go first, or the join below
        // would wait for them.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) {
        _http.stop();
        _thread.join();
    }
}

// Runs work between begin and commit and hands back its result. Callers hold _mutex, so
// transactions of different requests cannot mix. An exception from work or from the commit rolls
// back and goes on to the caller.
template <class Work>
auto DevServer::inTransaction(Work work) -> decltype(work()) {
    _store->begin();
    try {
        // A void result cannot be stored in a variable, hence the separate branch.
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            _store->commit();
        } else {
            auto result = work();
            _store->commit();
            return result;
        }
    } catch (...) {
        _store->rollback();
        throw;
    }
}

void DevServer::serve(const httplib::Request& request, httplib::Response& response) {
    ApiAnswer answer;
    try {
        // The order of the handlers matters: unreadable input and JSON of the wrong shape are the
        // client's errors and give 400, and what is left gives 500. A missing field in a control
        // body arrives as a json::exception from at().
        answer = request.path.rfind("/control/", 0) == 0 ? serveControl(request) : serveGame(request);
    } catch (const BadRequest& e) {
        answer = jsonAnswer({{"error", {{"code", "api.bad_request"}, {"message", e.what()}}}}, 400);
    } catch (const json::exception& e) {
        answer = jsonAnswer({{"error", {{"code", "api.bad_request"}, {"message", e.what()}}}}, 400);
    } catch (const std::exception& e) {
        answer = jsonAnswer({{"error", {{"code", "api.internal"}, {"message", e.what()}}}}, 500);
    }
    response.status = answer.status;
    response.set_content(answer.body, answer.contentType);
    if (_options.verbose)
        std::fprintf(stderr, "%s %s -> %d\n", request.method.c_str(), request.path.c_str(), answer.status);
}

ApiAnswer DevServer::serveGame(const httplib::Request& request) {
    ApiCall call;
    call.request = readRequest(request);
    call.query = FormFields::decode(call.request.query);
    // A prefix test, because the type may be followed by parameters, as in
    // "application/x-www-form-urlencoded; charset=UTF-8".
    if (call.request.header("Content-Type").value_or("").rfind("application/x-www-form-urlencoded", 0) == 0)
        call.form = FormFields::decode(call.request.body);

    std::unique_lock lock(_mutex);
    // Logged before a fault is applied, so a request that is dropped or refused still shows up in
    // /control/requests.
    _received.push_back(call.request);
    const std::optional<Fault> fault = _faults.take(call.request.path);
    // The wait gives up the mutex, so a delayed request does not block the others, and stop cuts
    // it short.
    if (fault && fault->delayMs > 0)
        _wake.wait_for(lock, std::chrono::milliseconds(fault->delayMs), [this] { return _stopping; });
    // The first of drop, status, error and answer that is set wins. Each returns before the API
    // runs, so the request changes no stored data. A fault with none of them is passed on to the
    // API's handler.
    if (fault && fault->drop) {
        PeerServer::dropConnection();
        return {};
    }
    if (fault && fault->httpStatus) return {fault->httpStatus, fault->body, JSON_TYPE, std::nullopt};
    if (fault && fault->error) return jsonAnswer({{"error", {{"code", *fault->error}}}});
    if (fault && fault->answer) return jsonAnswer(*fault->answer);
    // The maintenance file lives in the data root, beside the packs; it is the server's own.
    if (_assets && AssetFolder::isAssetPath(call.request.path) &&
        call.request.path != std::string(AssetFolder::PATH) + "tech.json")
        return _assets->serve(call.request.path);

    const int64_t now = nowMs();
    ApiAnswer answer = inTransaction([&] { return _api->handle(call, fault ? &*fault : nullptr, now); });
    // The first transaction is already committed, so none stays open during the wait and other
    // requests can start their own.
    if (answer.waitForChangesOf) {
        const int64_t account = *answer.waitForChangesOf;
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(_settings.pollHoldMs);
        // Returns at once if something is already queued. After a timeout the changes are still
        // asked for, so the client gets a regular answer with whatever there is.
        _wake.wait_until(lock, deadline, [&] { return _stopping || _store->hasUndelivered(account); });
        answer = inTransaction([&] { return _api->changes(account); });
    }
    // A gift or a purchase may have been queued for a poll that is being held.
    _wake.notify_all();
    return answer;
}

// Takes no lock itself; the methods it calls each lock _mutex for their own work.
ApiAnswer DevServer::serveControl(const httplib::Request& request) {
    const std::string& path = request.path;
    const std::string& method = request.method;
    const size_t mark = request.target.find('?');
    const FormFields query = FormFields::decode(
        mark == std::string::npos ? std::string_view() : std::string_view(request.target).substr(mark + 1));
    if (method == "POST") {
        // Parsed before the path is looked at, so a POST without valid JSON gets 400 even where
        // the path is unknown.
        const json body = parseBody(request);
        if (path == "/control/fault") {
            addFault(Fault::fromJson(body));
        } else if (path == "/control/version") {
            setClientVersion(body.at("client_version").get<std::string>());
        } else if (path == "/control/maintenance") {
            if (!body.is_object()) throw BadRequest("the maintenance window is an object");
            setMaintenance(body);
        } else if (path == "/control/poll") {
            setPollHoldMs(body.at("holdMs").get<int64_t>());
        } else if (path == "/control/entries") {
            return jsonAnswer(
                {{"keys", queueEntries(body.at("identifier").get<std::string>(),
                                       body.at("kind").get<std::string>(), body.at("entries"))}});
        } else if (path == "/control/products") {
            setProducts(body.at("products"));
        } else if (path == "/control/offers") {
            setOffers(body.at("offers"));
        } else if (path == "/control/friends") {
            setFriends(body.at("friends"));
        } else if (path == "/control/progress") {
            setProgress(body.at("identifier").get<std::string>(), body.at("rows"));
        } else {
            return jsonAnswer({{"error", {{"code", "control.not_found"}}}}, 404);
        }
        return done();
    }
    if (method == "DELETE") {
        if (path == "/control/faults") {
            clearFaults();
        } else if (path == "/control/maintenance") {
            clearMaintenance();
        } else if (path == "/control/requests") {
            clearReceived();
        } else {
            return jsonAnswer({{"error", {{"code", "control.not_found"}}}}, 404);
        }
        return done();
    }
    if (path == "/control/requests") {
        json list = json::array();
        // Without a path in the query the filter is empty, which lists every logged request.
        for (const auto& received : received(query.get("path").value_or("")))
            list.push_back(received.toJson());
        return jsonAnswer(list);
    }
    if (path == "/control/faults") return jsonAnswer(pendingFaults());
    if (path == "/control/reports") return jsonAnswer(reports());
    if (path == "/control/accounts") return jsonAnswer(accounts());
    if (path == "/control/cases") return jsonAnswer(cases(query.get("identifier").value_or("")));
    if (path == "/control/progress") return jsonAnswer(progress(query.get("identifier").value_or("")));
    return jsonAnswer({{"error", {{"code", "control.not_found"}}}}, 404);
}

// Reads the store without locking, so the caller must hold _mutex.
int64_t DevServer::accountId(const std::string& identifier) const {
    int64_t id = 0;
    try {
        size_t used = 0;
        id = std::stoll(identifier, &used);
        // stoll stops at the first character that is no digit: "12abc" gives 12 with 2 of 5
        // characters used. The empty reason is not seen, since the catch below replaces it, as it
        // does for text without a number or one out of range.
        if (used != identifier.size()) throw BadRequest("");
    } catch (const std::exception&) {
        throw BadRequest("no account \"" + identifier + "\"");
    }
    if (!_store->account(id)) throw BadRequest("no account \"" + identifier + "\"");
    return id;
}

void DevServer::addFault(const Fault& fault) {
    std::lock_guard lock(_mutex);
    _faults.add(fault);
}

void DevServer::clearFaults() {
    std::lock_guard lock(_mutex);
    _faults.clear();
}

json DevServer::pendingFaults() const {
    std::lock_guard lock(_mutex);
    return _faults.pending();
}

void DevServer::setClientVersion(const std::string& version) {
    std::lock_guard lock(_mutex);
    _settings.clientVersion = version;
}

void DevServer::setMaintenance(const json& window) {
    std::lock_guard lock(_mutex);
    _settings.maintenance = window;
}

void DevServer::clearMaintenance() {
    std::lock_guard lock(_mutex);
    _settings.maintenance.reset();
}

void DevServer::setPollHoldMs(int64_t ms) {
    // With 0 a change poll is answered without waiting. A poll already held keeps the deadline it
    // started with.
    if (ms < 0) throw BadRequest("holdMs is 0 or more");
    std::lock_guard lock(_mutex);
    _settings.pollHoldMs = ms;
}

json DevServer::queueEntries(const std::string& identifier, const std::string& kind, const json& entries) {
    if (kind != "gift" && kind != "claim" && kind != "purchase")
        throw BadRequest("kind is gift, claim or purchase");
    if (!entries.is_array()) throw BadRequest("entries is an array");
    json keys = json::array();
    {
        std::lock_guard lock(_mutex);
        const int64_t account = accountId(identifier);
        // All or nothing: a bad entry rolls back those before it, so [{...}, 5] queues none.
        inTransaction([&] {
            for (const json& entry : entries) {
                if (!entry.is_object()) throw BadRequest("an entry is an object");
                keys.push_back(_store->queueEntry(account, kind, entry));
            }
        });
    }
    // Sent after the lock is released, so a woken poll can take the mutex straight away. The keys
    // follow the order of the entries.
    _wake.notify_all();
    return keys;
}

void DevServer::setProducts(const json& products) {
    // The shape is checked before the lock is taken, so a bad body is refused without touching the
    // store.
    if (!products.is_array()) throw BadRequest("products is an array");
    std::lock_guard lock(_mutex);
    inTransaction([&] { _store->setProducts(products); });
}

void DevServer::setOffers(const json& offers) {
    if (!offers.is_array()) throw BadRequest("offers is an array");
    std::lock_guard lock(_mutex);
    inTransaction([&] { _store->setOffers(offers); });
}

void DevServer::setFriends(const json& friends) {
    if (!friends.is_array()) throw BadRequest("friends is an array");
    std::lock_guard lock(_mutex);
    inTransaction([&] { _store->setFriends(friends); });
}

void DevServer::setProgress(const std::string& identifier, const json& rows) {
    std::lock_guard lock(_mutex);
    const int64_t account = accountId(identifier);
    try {
        inTransaction([&] { _store->replaceProgress(account, rows); });
    } catch (const std::invalid_argument& e) {
        throw BadRequest(e.what());
    }
}

std::vector<ReceivedRequest> DevServer::received(const std::string& path) const {
    std::lock_guard lock(_mutex);
    // An empty path means no filter; otherwise the path must match in full. The result is a copy,
    // so the caller can use it after the lock is gone.
    if (path.empty()) return _received;
    std::vector<ReceivedRequest> out;
    for (const auto& request : _received)
        if (request.path == path) out.push_back(request);
    return out;
}

void DevServer::clearReceived() {
    std::lock_guard lock(_mutex);
    _received.clear();
}

json DevServer::reports() const {
    std::lock_guard lock(_mutex);
    return _store->reports();
}

json DevServer::accounts() const {
    std::lock_guard lock(_mutex);
    json out = json::array();
    for (const auto& account : _store->accounts())
        out.push_back({{"identifier", std::to_string(account.id)},
                       {"auth_key", account.authKey},
                       {"platform", account.platform},
                       {"social", _store->socialOf(account.id)}});
    return out;
}

json DevServer::cases(const std::string& identifier) const {
    std::lock_guard lock(_mutex);
    return _store->cases(accountId(identifier));
}

json DevServer::progress(const std::string& identifier) const {
    std::lock_guard lock(_mutex);
    return _store->rows(accountId(identifier));
}

}  // namespace devserver
