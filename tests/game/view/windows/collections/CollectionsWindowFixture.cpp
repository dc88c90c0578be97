/*
 * Builds the world in which the collections windows run and offers helpers to open the window and
 * find its cards. SetUp goes from the ground up: storage and wiring, signals and models, content
 * packs, common data, the map screen, then mediators and pictures. TearDown takes this apart from
 * the top. The card helpers keep nothing: each call reads the window's scroll list again, so they
 * show its state at that moment. Tests open the window with open() and wait with allCards() before
 * they use a card.
 */
#include "CollectionsWindowFixture.h"

namespace collectionwindowtest {

CollectionsWindowFixture::CollectionsWindowFixture() = default;
CollectionsWindowFixture::~CollectionsWindowFixture() = default;

void CollectionsWindowFixture::SetUp() {
    WindowFixture::SetUp();
    // Needs the folder and clock that the base SetUp provides. Only a raw pointer is installed, so
    // the registry has to outlive everything that reads local stores; TearDown frees it last.
    registry = std::make_unique<platform::runtime::LocalStoreRegistry>(dir / "storage", clock);
    platform::runtime::LocalStoreRegistry::install(registry.get());
    // A shared pointer with an empty owner: the injector can hand out the display list, but it
    // does not delete it, as it is a member of the fixture.
    in.map<platform::display::DisplayList>().toValue(std::shared_ptr<platform::display::DisplayList>(
        std::shared_ptr<platform::display::DisplayList>(), &display));
    // Creates the command map that is used further down, so no command can be mapped before this.
    wiring.wire(in, clock);
    // The slot pictures are image resources, which find their atlases here.
    in.map<game::NtfAtlasItemRemoved>().asSingleton();
    in.map<game::Atlases>().asSingleton();
    in.getInstance<game::Atlases>()->register_();
    in.map<game::NtfShowCollectionProgress>().asSingleton();
    in.map<game::NtfTryCompleteCollection>().asSingleton();
    in.map<game::NtfCollectionCompleted>().asSingleton();
    in.map<game::NtfBuyButtonClicked>().asSingleton();
    in.map<game::NtfCollectionScroll>().asSingleton();
    in.map<game::NtfAnimateCollectionCollect>().asSingleton();
    in.map<game::NtfAnimateCollectComplete>().asSingleton();
    in.map<game::NtfUserWishesChanged>().asSingleton();
    in.map<game::Collections>().asSingleton();
    in.map<game::UserWishes>().asSingleton();
    // The fixture's own object, so tests can change the quests that the views see.
    in.map<game::CollectionQuests>().toValue(quests);
    in.map<game::NtfShowMeHowElementUI>().asSingleton();
    in.map<game::NtfRequestToDisposeShowMeHow>().asSingleton();
    in.map<game::NtfScrollToMapViewItemRequested>().asSingleton();
    in.map<game::NtfGenerateDropItem>().asSingleton();
    // A fixed seed makes each run draw the same numbers; a generator that is already mapped is
    // kept.
    if (!in.hasMapping<platform::core::Random>())
        in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>(5));
    in.map<game::ItemsFindController>().asSingleton();
    // Just this command is mapped. NtfAnimateCollectionCollect gets none here, only the listener
    // below, so a test that wants the real show maps its command itself.
    wiring.commands->map<game::NtfTryCompleteCollection, game::TryCompleteCollection>();
    // Before the common data: its kept packs are read once, at its start.
    for (const char* name :
         {"window_collections", "window_collection_info", "window_collection_complete", "interface_elems"}) {
        // The packs are made from the JSON sources in the content folder, so the tests see the
        // same layouts.
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/" + name + ".json");
        installPack(std::string("common/x1/") + name + ".zip", json::parse(file));
    }
    in.map<game::CommonAssets>().asSingleton();
    const auto common = in.getInstance<game::CommonAssets>();
    common->remove();
    // Hands over the project data as a finished request instead of waiting for a load, which is
    // why ready() can be checked in the very next line.
    common->resourcesComplete(
        {{game::CommonAssets::PROJECT_ALIAS,
          delivered.make<game::RequestJsonResourceItem>("app-storage:/common/_project.json",
                                                        game::ResourceType::REQUEST_JSON, project)}});
    ASSERT_TRUE(common->ready()) << common->error();
    // The tasks are reached through a static call, so those of an earlier test in the same process
    // could still be there.
    game::Statistics::clearAllTasks();
    // The collections window may be shown over the map but not over every location, so the map has
    // to be current before a window is added.
    enterMap();
    // Mapped before open() adds the first view, so that each view finds its mediator.
    mediators->map<game::CollectionWindowView>().toMediator<game::CollectionWindowMediator>();
    mediators->map<game::CollectionView>().toMediator<game::CollectionMediator>();
    mediators->map<game::CollectionItemView>().toMediator<game::CollectionItemMediator>();
    mediators->map<game::CollectionInfoWindowView>().toMediator<game::CollectionInfoWindowMediator>();
    mediators->map<game::CollectionCompletedWindowView>()
        .toMediator<game::CollectionCompletedWindowMediator>();
    mediators->map<game::CollectionRewardView>().toMediator<game::CollectionRewardMediator>();
    mediators->map<game::CollectionWishPanelView>().toMediator<game::CollectionWishPanelMediator>();
    mediators->map<game::CollectionWishPanelItemView>().toMediator<game::CollectionsWishPanelItemMediator>();
    // Plain squares stand in for the item pictures, so that the slots have something to load.
    for (const char* name :
         {"soft", "hard", "pearl_1", "pearl_2", "pearls", "salt", "bomb", "laser", "tea", "lamp_1", "lamp_2",
          "lamp_3", "lamp_4", "lamp_5", "lamps", "clocks", "maps", "map_1"})
        picture(std::string("items/") + name + ".png");
    picture("common/items/unknow_item.png");
    mediators->map<game::AnimatedWindowView>().toMediator<game::AnimatedWindowMediator>();
    for (const char* name : {"special_offer_panel", "collections_button"}) {
        const std::string file = std::string("common/x1/") + name + "_animated_vanim";
        // The animations are built from their JSON sources at run time and stored as packs in the
        // app folder.
        const auto bytes = content::AnimationBuilder::buildFile(
            std::filesystem::path(testsupport::contentDir()) / ("animations/" + file + ".json"));
        const auto path = dir / "app" / (file + ".zip");
        std::filesystem::create_directories(path.parent_path());
        // Binary mode, or some platforms would change line-end bytes inside the pack.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    listening.push_back(in.getInstance<game::NtfAnimateCollectionCollect>()->add(
        [this](const std::shared_ptr<game::CollectionAsset>& collection,
               const std::shared_ptr<game::CollectionItemView>& reward,
               const std::vector<std::shared_ptr<game::CollectionItemView>>& slots) {
            // One line per show: the collection, the reward or "-" if there is none, then the
            // slots in order. Collection c without a reward and with slots a and b gives "c - a
            // b".
            std::string line = *collection->id() + " " + (reward ? reward->itemId() : "-");
            for (const auto& slot : slots) line += " " + slot->itemId();
            animations.push_back(line);
        }));
}

void CollectionsWindowFixture::TearDown() {
    // Listeners go first, so nothing sent while the window closes reaches the test. The window is
    // removed while its wiring still stands. A test that has already closed it must have reset
    // `window`.
    listening.clear();
    if (window) windows->removeWindow(window);
    window.reset();
    wiring.unwire();
    WindowFixture::TearDown();
    registry.reset();
}

// Brings the game to the map as a player would reach it: project data loaded, location change
// announced, its suspension released, screen reported ready.
void CollectionsWindowFixture::enterMap() {
    const auto screen = in.getInstance<game::CurrentScreen>();
    // The map reads its towns from the common project file.
    const auto file = dir / "storage/common/_project.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << project;
    // The file must be on disk by now, because this signal starts the reading of the towns.
    in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
    ASSERT_TRUE(until([&] { return screen->townAsset() != nullptr; }));
    game::ScreenQueue::Item announced;
    // Connected before the change, to catch its announcement. The lambda refers to a local
    // variable, so the connection must end with this function, which the scoped type sees to.
    platform::mvc::ScopedConnection adding =
        screen->addScreen().add([&](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                    const game::ScreenQueue::Callback&) { announced = item; });
    screen->changeLocation(game::LocationType::MAP);
    // The announcement comes during changeLocation(), so no loop turn is needed. The item arrives
    // suspended, and the screen change waits until it is released.
    ASSERT_TRUE(announced && announced->isSuspended());
    announced->suspender()->release();
    screen->dispatchScreenReady();
}

void CollectionsWindowFixture::picture(const std::string& relative) {
    const auto file = dir / "app" / relative;
    std::filesystem::create_directories(file.parent_path());
    // 4 × 4 pixels of four bytes each: 64 bytes of 0xff, a white square.
    platform::render::writePng(file.string(), std::vector<uint8_t>(4 * 4 * 4, 0xff), 4, 4);
}

auto CollectionsWindowFixture::items() -> std::shared_ptr<game::ItemsController> {
    return in.getInstance<game::ItemsController>();
}

// Adds one item per entry; repeat an id to give more of it.
void CollectionsWindowFixture::give(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) items()->addItem(id, 1, true);
}

void CollectionsWindowFixture::open(const std::string& requested) {
    window = std::make_shared<game::CollectionWindowView>(requested);
    windows->addWindow(window);
    ASSERT_TRUE(loaded(*window));
    // Allows at most 120 frames, two seconds, for the opening and stops as soon as the window is
    // ready. The check after the loop tells success from running out of frames.
    for (int i = 0; i < 120 && !window->isWindowReady(); ++i) advance(1.0 / 60);
    ASSERT_TRUE(window->isWindowReady());
}

// Returns null while the list or its scroll container is missing; cards() treats that as an empty
// list. If there were several containers, the last would win.
auto CollectionsWindowFixture::container() -> platform::controls::ScrollContainer* {
    auto* list = part<platform::display::DisplayObjectContainer>("items_list");
    platform::controls::ScrollContainer* found = nullptr;
    for (int i = 0; list && i < list->numChildren(); ++i)
        if (auto* scroll = dynamic_cast<platform::controls::ScrollContainer*>(list->getChildAt(i).get()))
            found = scroll;
    return found;
}

// In display order; children that are not cards are skipped.
auto CollectionsWindowFixture::cards() -> std::vector<std::shared_ptr<game::CollectionView>> {
    std::vector<std::shared_ptr<game::CollectionView>> out;
    auto* list = container();
    for (int i = 0; list && i < list->content().numChildren(); ++i)
        if (auto card = std::dynamic_pointer_cast<game::CollectionView>(list->content().getChildAt(i)))
            out.push_back(card);
    return out;
}

// Waits for exactly `count` cards, but asks only the last one whether it has loaded. The test for
// 0 comes first because back() must not be called on an empty vector. A count of 0 also holds
// before the list exists.
auto CollectionsWindowFixture::allCards(size_t count) -> bool {
    return until([&] {
        const auto built = cards();
        return built.size() == count && (count == 0 || built.back()->loaded());
    });
}

auto CollectionsWindowFixture::cardIds() -> std::vector<std::string> {
    std::vector<std::string> ids;
    for (const auto& card : cards()) ids.push_back(*card->collection()->id());
    return ids;
}

// A hidden card stays in the list, so this can be shorter than cardIds().
auto CollectionsWindowFixture::visibleIds() -> std::vector<std::string> {
    std::vector<std::string> ids;
    for (const auto& card : cards())
        if (card->visible()) ids.push_back(*card->collection()->id());
    return ids;
}

// Null when no card has this id, or when the cards are not built yet; wait with allCards() before
// using the result.
auto CollectionsWindowFixture::card(const std::string& id) -> std::shared_ptr<game::CollectionView> {
    for (const auto& made : cards())
        if (*made->collection()->id() == id) return made;
    return nullptr;
}

}  // namespace collectionwindowtest
