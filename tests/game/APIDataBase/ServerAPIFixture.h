#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "game/APIDataBase/ErrorReportSender.h"
#include "game/APIDataBase/ProtocolFixture.h"
#include "game/APIDataBase/ServerAPI.h"
#include "game/APIDataBase/ServerReportContext.h"
#include "game/model/data/Statistics.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/gifts/GiftsController.h"
#include "game/model/metrics/FBStatController.h"
#include "game/model/metrics/TrelvoController.h"
#include "game/model/social/FriendsController.h"
#include "game/model/social/SocialController.h"
#include "game/model/specialOffer/SpecialOffers.h"
#include "game/notify/NtfAddClaims.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfConnectionLost.h"
#include "game/notify/NtfPurchaseFail.h"
#include "game/notify/NtfResetStorage.h"
#include "game/notify/NtfSelectAccount.h"
#include "game/notify/NtfWriteProgressToStorage.h"
#include "platform/display/NativeStage.h"
#include "platform/mvc/Injector.h"
#include "platform/native/AppEventsSdk.h"
#include "platform/native/AttributionSdk.h"
#include "platform/native/EventJournal.h"
#include "platform/native/GamesServicesSdk.h"

namespace protocoltest {

// The game-server client wired as the game wires it, against the loopback server: its
// collaborators in an injector, the change log connected to it, and every notification
// it sends recorded.
struct ServerAPIFixture : ProtocolFixture {
    std::shared_ptr<platform::mvc::Injector> injector;
    game::ServerReportContext reportContext;
    std::shared_ptr<game::ErrorReportSender> reports;
    platform::native::EventJournal journal{clock, ""};
    platform::native::GamesServicesSdk gamesServices{loop, journal};
    platform::native::AppEventsSdk appEvents{journal};
    platform::native::AttributionSdk attribution{journal};
    platform::display::NativeStage nativeStage{1334, 750, false};
    game::TrelvoController trelvo{gamesServices, attribution, nativeStage};
    game::FBStatController fbStat{appEvents};
    std::shared_ptr<game::UserMetricsTableRecord> metrics;
    std::shared_ptr<game::ServerAPI> api;
    int restarts = 0;

    // What the client told the game.
    int ready = 0;
    std::vector<std::string> lost;
    int resets = 0;
    std::vector<platform::core::Value> choices;
    std::vector<platform::core::Value> claims;
    std::vector<platform::core::Value> progressWrites;
    std::vector<platform::core::Value> credits;
    int purchaseFails = 0;

    explicit ServerAPIFixture(bool keepAlive = false) : ProtocolFixture(keepAlive) {}

    void SetUp() override {
        ProtocolFixture::SetUp();
        game::ServerAPI::resetClassState();
        game::Statistics::init();
        wire();
    }

    void TearDown() override {
        api.reset();
        game::Statistics::disconnect();
        game::ServerAPI::resetClassState();
        ProtocolFixture::TearDown();
    }

    // A new context: a fresh injector and client over the same store and process state.
    void wire() {
        using namespace game;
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
        metrics = std::make_shared<UserMetricsTableRecord>(TableSource(), DataTableType::USER_METRICS,
                                                           std::vector<platform::core::Value>{"me"});
        metrics->setValueFromServer("first_start", false);
        in.map<UserMetricsTableRecord>().toValue(metrics);

        in.getInstance<NtfConnectionLost>()->add(
            [this](const std::string& reason, const std::function<void()>&, const std::optional<double>&) {
                lost.push_back(reason);
            });
        in.getInstance<NtfResetStorage>()->add([this] { ++resets; });
        in.getInstance<NtfSelectAccount>()->add(
            [this](const platform::core::Value& v) { choices.push_back(v); });
        in.getInstance<NtfAddClaims>()->add([this](const platform::core::Value& v) { claims.push_back(v); });
        in.getInstance<NtfWriteProgressToStorage>()->add(
            [this](const platform::core::Value& v) { progressWrites.push_back(v); });
        in.getInstance<NtfAddInAppItem>()->add(
            [this](const platform::core::Value& v) { credits.push_back(v); });
        in.getInstance<NtfPurchaseFail>()->add([this] { ++purchaseFails; });

        api = in.instantiate<ServerAPI>();
        api->setHardRestart([this] { ++restarts; });
        game::ServerAPI::playerReadySignal().removeAll();
        game::ServerAPI::playerReadySignal().add([this] { ++ready; });
        game::Statistics::connect(api.get(), reports.get(), &clock);
    }

    template <class T>
    static void mapSingleton(platform::mvc::Injector& in) {
        in.map<T>().asSingleton();
    }

    template <class T>
    std::shared_ptr<T> get() {
        return injector->getInstance<T>();
    }

    // The player logged in to a network in this run.
    void socialLogin(const std::string& network, const std::string& playerId,
                     std::vector<std::string> friends = {}) {
        setNetwork(network);
        auto adapter = std::make_shared<game::SocialAdapter>();
        adapter->playerId = playerId;
        adapter->token = "network-token-" + playerId;
        adapter->platformKey = network == game::SocialController::VK_MOBILE ? "vk" : "fb";
        adapter->friends = std::move(friends);
        get<game::SocialController>()->setSocialAdapter(adapter);
    }

    void addFault(const std::string& path, std::function<void(devserver::Fault&)> shape) {
        devserver::Fault fault;
        fault.path = path;
        shape(fault);
        server.addFault(fault);
    }

    std::vector<devserver::ReceivedRequest> received(const std::string& path) {
        return server.received(path);
    }
    std::vector<std::string> paths() {
        std::vector<std::string> out;
        for (const auto& request : server.received()) out.push_back(request.path);
        return out;
    }
    // Where the first request to `path` stands among all received (-1 when none came).
    long firstIndex(const std::string& path) {
        const auto all = paths();
        const auto it = std::find(all.begin(), all.end(), path);
        return it == all.end() ? -1 : static_cast<long>(it - all.begin());
    }
    void waitForRequests(const std::string& path, size_t count) {
        turnUntil([&] { return received(path).size() >= count; });
    }
    // One frame of the game: the virtual clock moves on and the loop turns, as in a run.
    void frame() {
        clock.advance(platform::runtime::EventLoop::FRAME_MS);
        loop.turn();
    }
    // Frames until `done()` holds (or a few seconds of real time have passed).
    void turnUntil(const std::function<bool()>& done) {
        EXPECT_TRUE(testsupport::turnUntil(loop, [&] {
            if (done()) return true;
            clock.advance(platform::runtime::EventLoop::FRAME_MS);
            return false;
        }));
    }
    // Frames for a while so that anything that would still be sent arrives.
    void settle(int frames = 200) {
        for (int i = 0; i < frames; ++i) {
            frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    // The starter's part: the store, the account (created on a first start) and the version.
    void startUp() {
        api->checkServer();
        api->initAPI();
        turnUntil([&] {
            return !game::ServerAPI::requiredClientUpdate().empty() &&
                   (!game::RequestBuilder::user_id().empty() || game::ServerAPI::offline());
        });
    }
    // A first start as a guest, up to the running game session.
    void guestSession() {
        startUp();
        api->loginToServer();
        turnUntil([&] { return game::ServerAPI::playerReady(); });
        waitForRequests("/api/payments.getOffers", 1);
    }

    // A request that nothing answers sets the offline flag (here a purchase's, which also
    // shows the connection loss; that notice is forgotten).
    void goOffline() {
        addFault("/api/payments.applyPurchase", [](devserver::Fault& f) { f.drop = true; });
        api->applyPurchase(platform::core::Value::object());
        turnUntil([&] { return game::ServerAPI::offline(); });
        lost.clear();
    }

    platform::core::Value pendingCases() { return store()->get("statistic").get("actions"); }
    std::vector<std::string> pendingIds() {
        std::vector<std::string> ids;
        const platform::core::Value list = pendingCases();
        if (list.isList())
            for (const platform::core::Value& entry : list.asList()) ids.push_back(entry.get("id").toText());
        return ids;
    }
    // A pending change log of cases with these ids, as earlier runs left it.
    void storePendingCases(const std::vector<std::string>& ids) {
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
    void closeCase(const std::string& type) {
        game::Statistics::startCase(game::StatisticsEvent(type));
        game::Statistics::endCase(type);
    }

    // Virtual times at which requests to `path` reached the server, while `done()` does not hold.
    std::vector<double> arrivalTimes(const std::string& path, size_t count) {
        std::vector<double> times;
        size_t seen = received(path).size();
        turnUntil([&] {
            const size_t now = received(path).size();
            for (; seen < now; ++seen) times.push_back(static_cast<double>(clock.nowMs()));
            return times.size() >= count;
        });
        return times;
    }
};

}  // namespace protocoltest
