/*
 * Exercises the loader that turns requests into shared, cached items and calls each requester, a
 * refer, once its items are done. A request either joins a suitable item cached under its full
 * address or creates a new item with a task, and at most three tasks run at a time while the
 * others wait. Many tests install a manual factory first, whose tasks finish only when told to, so
 * that the order of loads is under control. The rest use real files and turn the event loop until
 * the refer is called. Removing a refer releases its items.
 */
#include <algorithm>

#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/notify/NtfAssetsLoadProgress.h"
#include "game/utils/async/AsyncTask.h"

using namespace game;
using loadertest::ManualTask;
using loadertest::TestRefer;

namespace {

using AssetsImplTest = loadertest::LoaderFixture;

// Lists the tasks running now, in the order they were created and not in the order they were
// started.
std::vector<std::string> startedUrls(const loadertest::ManualFactory& factory) {
    std::vector<std::string> out;
    for (const auto& task : factory.tasks)
        if (task->started && !task->completed()) out.push_back(task->url().url());
    return out;
}

TEST_F(AssetsImplTest, AtMostThreeRunForegroundFirstInCreationOrderThenBackgroundOldestFirst) {
    // The manual factory has to be in place before the first request, since tasks are made as
    // requests come in.
    const auto factory = manual();
    const auto refer = std::make_shared<TestRefer>();
    const struct {
        const char* url;
        bool background;
    } requests[] = {{"a", false}, {"b", true}, {"c", false}, {"bg1", true}, {"bg2", true}, {"d", false}};
    for (const auto& r : requests)
        assets->getResourceItem(refer, ResourceParam(r.url, ResourceType::BYTES, std::nullopt, r.background));
    // The background request "b" starts at once because a slot is free; the preference for
    // foreground work matters only among tasks that have to wait.
    EXPECT_EQ(startedUrls(*factory), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(assets->isWorking());
    EXPECT_TRUE(assets->triggerValue());
    // The total counts waiting and background requests too, not just the three that run.
    EXPECT_EQ(assets->currentProgressTotal(), 6);

    std::vector<std::string> order;
    size_t most = 0;
    // Each pass ends the earliest created running task and notes what started in its place. Ending
    // "a" lets in "d" ahead of the older "bg1"; ending "b" then lets in "bg1", and ending "c" lets
    // in "bg2". The next task starts inside finish(), so no turn of the loop is needed between the
    // steps.
    while (true) {
        const auto running = std::find_if(factory->tasks.begin(), factory->tasks.end(),
                                          [](const auto& t) { return t->started && !t->completed(); });
        if (running == factory->tasks.end()) break;
        most = std::max(most, startedUrls(*factory).size());
        (*running)->finish("x");
        for (const auto& url : startedUrls(*factory))
            if (std::find(order.begin(), order.end(), url) == order.end()) order.push_back(url);
        // Windows wait only for foreground work.
        const bool foregroundLeft =
            std::any_of(factory->tasks.begin(), factory->tasks.end(),
                        [](const auto& t) { return !t->isLoadingInBackground() && !t->completed(); });
        EXPECT_EQ(assets->triggerValue(), foregroundLeft);
    }
    EXPECT_EQ(most, 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "d", "bg1", "bg2"}));
    EXPECT_FALSE(assets->isWorking());
    EXPECT_EQ(assets->currentProgressTotal(), 0) << "the counters belong to one working period";
}

TEST_F(AssetsImplTest, AnEmptyListCompletesAtOnceAndARemovedReferIsNeverCalled) {
    const auto empty = std::make_shared<TestRefer>();
    // With nothing to wait for, the refer is called inside registerRefer, before any turn, so a
    // caller must be ready for that.
    assets->registerRefer(empty);
    EXPECT_EQ(empty->calls, 1);
    EXPECT_TRUE(empty->received.empty());

    const auto factory = manual();
    std::vector<ResourceParam> five;
    for (const char* url : {"1", "2", "3", "4", "5"}) five.emplace_back(url, ResourceType::BYTES);
    const auto early = std::make_shared<TestRefer>(five);
    assets->registerRefer(early);
    // Five requests less the three slots leave two waiting.
    EXPECT_EQ(assets->waitingCount(), 2u);
    assets->removeRefer(early);
    EXPECT_EQ(assets->waitingCount(), 0u) << "the tasks not started are dropped";
    // The items leave the cache at once, even those whose tasks are still running.
    EXPECT_TRUE(assets->cache().empty());
    // The running ones run to their end unheeded.
    for (const auto& task : factory->tasks)
        if (task->started) task->finish("late");
    // Turning gives a call to the removed refer the time to show up.
    turns();
    EXPECT_EQ(early->calls, 0);
    // All five tasks were created at registration but only three ever start: the slots freed by
    // finish() must not revive the two that were dropped.
    EXPECT_EQ(factory->tasks.size(), 5u);
    EXPECT_EQ(
        std::count_if(factory->tasks.begin(), factory->tasks.end(), [](const auto& t) { return t->started; }),
        3);
    EXPECT_FALSE(assets->isWorking());
}

// An item is found by its full address and then has to suit the class asked for; one that does not
// is replaced in the cache but goes on serving the refer that holds it.
TEST_F(AssetsImplTest, ItemsAreSharedByAddressAndClassAndAnotherClassReplacesTheCacheEntry) {
    const auto factory = manual();
    const auto first =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{"common/a.json", ResourceType::BYTES}});
    const auto second = std::make_shared<TestRefer>(
        std::vector<ResourceParam>{{"common/a.json", ResourceType::REQUEST_JSON, "json"}});
    assets->registerRefer(first);
    assets->registerRefer(second);
    ASSERT_EQ(factory->tasks.size(), 2u) << "another class is another item with its own load";
    const std::string full = "app-storage:/common/a.json";
    const auto jsonItem = assets->cache().at(full);
    EXPECT_NE(std::dynamic_pointer_cast<RequestJsonResourceItem>(jsonItem), nullptr);

    // The first item goes with its refer; the second stays cached under the address.
    assets->removeRefer(first);
    // Releasing the first item must not clear the entry by address alone, because the entry now
    // belongs to the second item.
    ASSERT_EQ(assets->cache().count(full), 1u);
    EXPECT_EQ(assets->cache().at(full), jsonItem);

    // A bytes request takes whatever item the address has, without a new load.
    const auto bytes =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{"common/a.json", ResourceType::BYTES}});
    // Any item counts as a BYTES item, so this request is met by the JSON one; the reverse is not
    // true, which is why the second refer caused a load.
    EXPECT_EQ(assets->getResourceItem(bytes, {"common/a.json", ResourceType::BYTES}), jsonItem);
    EXPECT_EQ(factory->tasks.size(), 2u);
    // The two are second and bytes. The latter was never registered: getResourceItem is enough to
    // attach a refer to an item.
    EXPECT_EQ(jsonItem->refersCount(), 2);
}

TEST_F(AssetsImplTest, AStoreRequestForACachedReadGetsTheReadItemAndWritesNothing) {
    write(dir / "storage" / "assetsLib.xml", "<packs/>");
    const auto refer = std::make_shared<TestRefer>();
    const auto read = assets->getResourceItem(
        refer, {"assetsLib.xml", ResourceType::BYTES, std::nullopt, false, true, &TaskType::INTERNAL});
    // INTERNAL and INTERNAL_STORE share the storage root, so both requests have the address
    // app-storage:/assetsLib.xml and the store joins the read. Its "<new/>" goes unused, and the
    // file keeps its old text.
    const auto store =
        assets->getResourceItem(refer, XMLResourceParam("assetsLib.xml", ResourceType::BYTES, std::nullopt,
                                                        false, true, &TaskType::INTERNAL_STORE, "<new/>"));
    EXPECT_EQ(read, store);
    // The web type has another root and therefore another full address, so the same relative name
    // gets an item of its own.
    const auto web = assets->getResourceItem(
        refer, {"assetsLib.xml", ResourceType::BYTES, std::nullopt, false, true, &TaskType::WEB});
    EXPECT_NE(web, read);
    EXPECT_EQ(web->fullUrl(), server.url() + "/quennet/assets_production/assetsLib.xml");
    testsupport::turnUntil(*loop, [&] { return read->completed() && web->completed(); });
    EXPECT_EQ(text(read->dynamicData()), "<packs/>");
    std::ifstream file(dir / "storage" / "assetsLib.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "<packs/>");
}

TEST_F(AssetsImplTest, ProgressGoesOutOnlyOffAndroidInTenthsOfTheReportingTask) {
    std::vector<std::pair<double, double>> sent;
    in.getInstance<NtfAssetsLoadProgress>()->add(
        [&](double total, double value) { sent.emplace_back(total, value); });
    // The version is part of each address, so the second pass does not find the items of the first
    // in the cache and really loads.
    for (const char* version :
         {platform::runtime::RuntimeInfo::ANDROID_VERSION, platform::runtime::RuntimeInfo::WEB_VERSION}) {
        platform::runtime::RuntimeInfo::instance().setVersionText(version);
        sent.clear();
        // A new factory for each pass makes tasks[0] and tasks[1] the two tasks of that pass.
        const auto factory = manual();
        const auto refer = std::make_shared<TestRefer>();
        assets->getResourceItem(refer, {std::string("p/") + version, ResourceType::BYTES});
        assets->getResourceItem(refer, {std::string("q/") + version, ResourceType::BYTES});
        factory->tasks[0]->progressTo(0.37);
        factory->tasks[0]->finish("x");
        factory->tasks[1]->progressTo(0.99);
        EXPECT_DOUBLE_EQ(assets->currentProgress(), 1.99) << "completed plus the running tasks' fractions";
        factory->tasks[1]->finish("y");
        // Compared as a std::string, because comparing two char pointers would compare addresses
        // and not text.
        if (version == std::string(platform::runtime::RuntimeInfo::ANDROID_VERSION)) {
            EXPECT_TRUE(sent.empty());
        } else {
            // The first number is the count of requests, 2 throughout. The first step shows the
            // tenths: 0.37 is sent as 3, not as 3.7. The last pair, 2 of 2, marks the end of the
            // work.
            EXPECT_EQ(sent,
                      (std::vector<std::pair<double, double>>{{2, 3}, {2, 1}, {2, 10}, {2, 1.99}, {2, 2}}));
        }
    }
}

TEST_F(AssetsImplTest, ACompletedItemCompletesTokensLaterAndAnErrorIsReportedOnce) {
    write(dir / "storage" / "bad.json", "{not json");
    const auto refer =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{"bad.json", ResourceType::REQUEST_JSON}});
    assets->registerRefer(refer);
    // The refer is called even though the content is bad: a parse error completes the item, so
    // consumers have to ask hasError().
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
    const auto item = refer->received.at("bad.json");
    EXPECT_TRUE(item->hasError());
    EXPECT_EQ(text(item->dynamicData()), "{not json") << "the bytes stay for the consumer to show";

    bool done = false;
    // Both kinds of listener are added after completion and still fire, but on the next turn and
    // never inside the call that adds them. Code after the call can therefore finish its own
    // set-up first.
    item->addCompleteTask(std::make_shared<AsyncTask>([&] { done = true; }));
    std::shared_ptr<ResourceItem> handed;
    item->addComplete([&](const std::shared_ptr<ResourceItem>& i) { handed = i; });
    EXPECT_FALSE(done);
    EXPECT_EQ(handed, nullptr);
    loop->turn();
    EXPECT_TRUE(done);
    EXPECT_EQ(handed, item);

    const auto sent = reports(1);
    EXPECT_EQ(sent, (std::vector<std::string>{"Error load resource app-storage:/bad.json"}));
}

TEST_F(AssetsImplTest, CachedCompletedWindowPacksAreServedInsideRegisterWithTheWholeCache) {
    write(dir / "app" / "common/x1/window_quest.zip", "zip");
    const std::string url = "app:/common/x1/window_quest.zip";
    // The third value is an alias, under which the refer receives the item; without one the key is
    // the address.
    const auto holder =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, ResourceType::BYTES, "pack"}});
    assets->registerRefer(holder);

    // Not completed yet: the refer waits as any other.
    const auto early = std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, ResourceType::BYTES}});
    assets->registerRefer(early);
    EXPECT_EQ(early->calls, 0);
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return holder->calls == 1 && early->calls == 1; }));

    const auto window =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, ResourceType::BYTES, "alias"}});
    assets->registerRefer(window);
    // Called already, with no turn in between, since the pack is on the cached list and has
    // completed.
    EXPECT_EQ(window->calls, 1);
    EXPECT_EQ(window->received.count("alias"), 0u) << "the cache, by full address";
    EXPECT_EQ(window->received.at(url), holder->received.at("pack"));
    // The three are holder, early and window: being served from the cache still attaches the
    // refer.
    EXPECT_EQ(window->received.at(url)->refersCount(), 3);

    // A refer that fails there is reported as on the normal path: message, then stack.
    const auto failing = std::make_shared<TestRefer>(std::vector<ResourceParam>{{url, ResourceType::BYTES}});
    // The failure is raised while the refer is being called, which here happens inside
    // registerRefer, so it must be caught there and not reach the caller.
    failing->failWith = "the window broke";
    EXPECT_NO_THROW(assets->registerRefer(failing));
    // Two reports, message and stack; they travel side by side, so either may land first.
    auto sent = reports(2);
    ASSERT_EQ(sent.size(), 2u);
    if (sent[0] != "the window broke") std::swap(sent[0], sent[1]);
    EXPECT_EQ(sent[0], "the window broke");
    EXPECT_NE(sent[1].find("\n"), std::string::npos) << "the stack trace";

    // The pack is on the cached list: it stays when every refer has gone.
    for (const auto& refer : {holder, early, window, failing}) assets->removeRefer(refer);
    // An item off the list leaves the cache with its last refer; this one has to stay so that the
    // next window can be served at once.
    EXPECT_EQ(assets->cache().count(url), 1u);
    EXPECT_FALSE(assets->cache().at(url)->removed());
}

// Every kind the loader hands out has its item class, and tells its own items from the
// others: an item is its own kind's and the bytes kind's, never another's, so a cached item
// is reused only by a request it suits (the two kinds named "zip" included).
TEST(ResourceTypes, EveryKindBuildsItsOwnItemsAndRecognisesOnlyThose) {
    for (const ResourceType* kind : ResourceType::values()) {
        SCOPED_TRACE(kind->itemClassName());
        ASSERT_TRUE(kind->hasItemClass());
        EXPECT_NO_THROW(kind->checkRequestable());
        // The variables may be null here because the address has no placeholder to fill.
        const AssetUrl url(nullptr, "", "app:/kinds/item.bin");
        const auto item = kind->createItem(url, std::make_shared<ManualTask>(url, *kind, false));
        ASSERT_NE(item, nullptr);
        // Each item is tried against every kind, so a new kind whose check is too wide fails here
        // for the items of the others.
        for (const ResourceType* other : ResourceType::values())
            EXPECT_EQ(other->isInstance(*item), other == kind || other == &ResourceType::BYTES)
                << other->itemClassName();
    }
}

TEST_F(AssetsImplTest, AnEmbeddedAddressBypassesTheFactoriesAndAnUnknownNameCompletesEmpty) {
    const auto factory = manual();
    const auto refer =
        std::make_shared<TestRefer>(std::vector<ResourceParam>{{"@p.png", ResourceType::BYTES}});
    assets->registerRefer(refer);
    // The manual factory would have recorded a task for any ordinary address; none shows that "@"
    // addresses take another path.
    EXPECT_TRUE(factory->tasks.empty());
    ASSERT_TRUE(testsupport::turnUntil(*loop, [&] { return refer->calls == 1; }));
    // An unknown name still completes its item, with null data, so the refer is called and not
    // left waiting.
    EXPECT_TRUE(refer->received.at("@p.png")->dynamicData().isNull());
    EXPECT_EQ(refer->received.at("@p.png")->fullUrl(), "@p.png");
}

}  // namespace
