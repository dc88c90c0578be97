/*
 * Builds a game-server client around the loopback server for each test and gives the tests small
 * steps to drive and observe it. SetUp() clears the process-wide state and calls wire(), which
 * tests call again to play a restart over the same store. The waiting helpers advance the virtual
 * clock and turn the loop until a condition holds. Assertions then read the counters and lists
 * filled by the listeners from wire(), the server's request log, or the store.
 */
#include "ServerAPIFixture.h"

namespace protocoltest {

void ServerAPIFixture::SetUp() {
    ProtocolFixture::SetUp();
    game::ServerAPI::resetClassState();
    game::Statistics::init();
    wire();
}

void ServerAPIFixture::TearDown() {
    api.reset();
    game::Statistics::disconnect();
    game::ServerAPI::resetClassState();
    ProtocolFixture::TearDown();
}

void ServerAPIFixture::wire() {
    using namespace game;
    // The old client goes before the injector and report sender it was built with are replaced.
    // The recorded counters and lists stay as they are, so a test that wires again clears the ones
    // it reads.
    api.reset();
    injector = std::make_shared<platform::mvc::Injector>();
    auto& in = *injector;
    in.map<platform::mvc::Injector>().toValue(in);
    in.map<platform::runtime::EventLoop>().toValue(loop);
    in.map<platform::core::Clock>().toValue(clock);
    in.map<platform::runtime::WebClient>().toValue(web);
    reports = std::make_shared<ErrorReportSender>(web, reportContext, server.url());
    in.map<ErrorReportSender>().toValue(reports);
    in.map<TrelvoController>().toValue(trelvo);
    in.map<FBStatController>().toValue(fbStat);
    for (auto* mapper :
         {&mapSingleton<NtfConnectionLost>, &mapSingleton<NtfSelectAccount>, &mapSingleton<NtfAddClaims>,
          &mapSingleton<NtfResetStorage>, &mapSingleton<NtfWriteProgressToStorage>,
          &mapSingleton<NtfPurchaseFail>, &mapSingleton<NtfAddInAppItem>, &mapSingleton<SocialController>,
          &mapSingleton<FriendsController>, &mapSingleton<GiftsController>, &mapSingleton<SpecialOffers>})
        mapper(in);
    // The first-start flag is off, so the player counts as a returning one; a test that needs a
    // new player turns it on through metrics.
    metrics = std::make_shared<UserMetricsTableRecord>(TableSource(), DataTableType::USER_METRICS,
                                                       std::vector<platform::core::Value>{"me"});
    metrics->setValueFromServer("first_start", false);
    in.map<UserMetricsTableRecord>().toValue(metrics);

    in.getInstance<NtfConnectionLost>()->add(
        [this](const std::string& reason, const std::function<void()>&, const std::optional<double>&) {
            lost.push_back(reason);
        });
    in.getInstance<NtfResetStorage>()->add([this] { ++resets; });
    in.getInstance<NtfSelectAccount>()->add([this](const platform::core::Value& v) { choices.push_back(v); });
    in.getInstance<NtfAddClaims>()->add([this](const platform::core::Value& v) { claims.push_back(v); });
    in.getInstance<NtfWriteProgressToStorage>()->add(
        [this](const platform::core::Value& v) { progressWrites.push_back(v); });
    in.getInstance<NtfAddInAppItem>()->add([this](const platform::core::Value& v) { credits.push_back(v); });
    in.getInstance<NtfPurchaseFail>()->add([this] { ++purchaseFails; });

    api = in.instantiate<ServerAPI>();
    api->setHardRestart([this] { ++restarts; });
    // The signal belongs to the class and not to the client, so a listener left from an earlier
    // wire() would count one session start twice.
    game::ServerAPI::playerReadySignal().removeAll();
    game::ServerAPI::playerReadySignal().add([this] { ++ready; });
    // Statistics gets plain pointers, so it is connected again whenever api and reports have been
    // replaced.
    game::Statistics::connect(api.get(), reports.get(), &clock);
}

void ServerAPIFixture::addFault(const std::string& path,
                                const std::function<void(devserver::Fault&)>& shape) {
    devserver::Fault fault;
    fault.path = path;
    shape(fault);
    server.addFault(fault);
}

auto ServerAPIFixture::received(const std::string& path) -> std::vector<devserver::ReceivedRequest> {
    return server.received(path);
}

auto ServerAPIFixture::paths() -> std::vector<std::string> {
    std::vector<std::string> out;
    for (const auto& request : server.received()) out.push_back(request.path);
    return out;
}

auto ServerAPIFixture::firstIndex(const std::string& path) -> long {
    const auto all = paths();
    const auto it = std::find(all.begin(), all.end(), path);
    return it == all.end() ? -1 : static_cast<long>(it - all.begin());
}

void ServerAPIFixture::waitForRequests(const std::string& path, size_t count) {
    turnUntil([&] { return received(path).size() >= count; });
}

void ServerAPIFixture::frame() {
    clock.advance(platform::runtime::EventLoop::FRAME_MS);
    loop.turn();
}

void ServerAPIFixture::turnUntil(const std::function<bool()>& done) {
    // The qualified name is needed, since a plain turnUntil would be this method itself. The
    // condition is checked before the clock moves, so no time is added once it holds. A timeout
    // marks the test as failed but lets it run on.
    EXPECT_TRUE(testsupport::turnUntil(loop, [&] {
        if (done()) return true;
        clock.advance(platform::runtime::EventLoop::FRAME_MS);
        return false;
    }));
}

void ServerAPIFixture::settle(int frames) {
    for (int i = 0; i < frames; ++i) {
        frame();
        // The pause gives the server real time to work, which the virtual clock does not: 200
        // frames wait at least 40 ms.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

void ServerAPIFixture::startUp() {
    api->checkServer();
    api->initAPI();
    turnUntil([&] {
        return !game::ServerAPI::requiredClientUpdate().empty() &&
               (!game::RequestBuilder::user_id().empty() || game::ServerAPI::offline());
    });
}

void ServerAPIFixture::guestSession() {
    startUp();
    api->loginToServer();
    turnUntil([&] { return game::ServerAPI::playerReady(); });
    // Waiting for the offers keeps this session's late request out of a log that a test clears
    // next.
    waitForRequests("/api/payments.getOffers", 1);
}

void ServerAPIFixture::goOffline() {
    addFault("/api/payments.applyPurchase", [](devserver::Fault& f) { f.drop = true; });
    api->applyPurchase(platform::core::Value::object());
    turnUntil([&] { return game::ServerAPI::offline(); });
    lost.clear();
}

auto ServerAPIFixture::pendingCases() -> platform::core::Value {
    return store()->get("statistic").get("actions");
}

auto ServerAPIFixture::pendingIds() -> std::vector<std::string> {
    std::vector<std::string> ids;
    const platform::core::Value list = pendingCases();
    // Without a stored log the value is no list and the result is empty, the same as after an
    // upload.
    if (list.isList())
        for (const platform::core::Value& entry : list.asList()) ids.push_back(entry.get("id").toText());
    return ids;
}

void ServerAPIFixture::storePendingCases(const std::vector<std::string>& ids) {
    // A test that wants Statistics to pick this log up calls Statistics::init() afterwards.
    platform::core::Value list = platform::core::Value::list();
    for (const std::string& id : ids) {
        platform::core::Value entry = platform::core::Value::object();
        entry.set("id", id);
        entry.set("timestamp", 1);
        platform::core::Value context = platform::core::Value::object();
        context.set("@type", "level_up");
        entry.set("context", context);
        entry.set("actions", platform::core::Value::list());
        list.push(entry);
    }
    store()->getTracked("statistic").set("actions", list);
    store()->markChanged("statistic");
}

void ServerAPIFixture::closeCase(const std::string& type) {
    game::Statistics::startCase(game::StatisticsEvent(type));
    game::Statistics::endCase(type);
}

auto ServerAPIFixture::arrivalTimes(const std::string& path, size_t count) -> std::vector<double> {
    std::vector<double> times;
    // Requests already received are skipped: with 2 there and a count of 3, the wait ends at the
    // fifth. Requests that arrive between two checks share one time, and the result may then hold
    // more than count entries.
    size_t seen = received(path).size();
    turnUntil([&] {
        const size_t now = received(path).size();
        for (; seen < now; ++seen) times.push_back(static_cast<double>(clock.nowMs()));
        return times.size() >= count;
    });
    return times;
}

}  // namespace protocoltest
