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
#include "game/model/social/LoggedInSocial.h"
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

    void SetUp() override;

    void TearDown() override;

    // A new context: a fresh injector and client over the same store and process state.
    void wire();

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
        std::vector<socialtest::LoggedInSocial::Person> people;
        for (std::string& id : friends) people.push_back({std::move(id), "Friend", "Of " + playerId, ""});
        const auto adapter = socialtest::LoggedInSocial::make(
            network == game::SocialController::VK_MOBILE ? "vk" : "fb", {playerId, "Player", playerId, ""},
            people, "network-token-" + playerId);
        get<game::SocialController>()->setSocialAdapter(adapter);
    }

    void addFault(const std::string& path, const std::function<void(devserver::Fault&)>& shape);

    std::vector<devserver::ReceivedRequest> received(const std::string& path);
    std::vector<std::string> paths();
    // Where the first request to `path` stands among all received (-1 when none came).
    long firstIndex(const std::string& path);
    void waitForRequests(const std::string& path, size_t count);
    // One frame of the game: the virtual clock moves on and the loop turns, as in a run.
    void frame();
    // Frames until `done()` holds (or a few seconds of real time have passed).
    void turnUntil(const std::function<bool()>& done);
    // Frames for a while so that anything that would still be sent arrives.
    void settle(int frames = 200);

    // The starter's part: the store, the account (created on a first start) and the version.
    void startUp();
    // A first start as a guest, up to the running game session.
    void guestSession();

    // A request that nothing answers sets the offline flag (here a purchase's, which also
    // shows the connection loss; that notice is forgotten).
    void goOffline();

    platform::core::Value pendingCases();
    std::vector<std::string> pendingIds();
    // A pending change log of cases with these ids, as earlier runs left it.
    void storePendingCases(const std::vector<std::string>& ids);
    void closeCase(const std::string& type);

    // Virtual times at which requests to `path` reached the server, while `done()` does not hold.
    std::vector<double> arrivalTimes(const std::string& path, size_t count);
};

}  // namespace protocoltest
