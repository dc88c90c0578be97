/*
 * Builds a player room that tests can open, tap and play forward, on top of the HUD fixture. SetUp
 * writes packs, skins and the background into the data root and maps the injections and mediators
 * the room relies on. A test then calls startDecor, which starts the player state and creates the
 * decor controller, and after it openRoom, which stages the view and turns the loop until the room
 * reports ready. The lookups skin and coffee walk the display tree that results, and give null
 * while no room is open.
 */
#include "PlayerRoomFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AnimationBuilder.h"
#include "game/application/PlayerRoomConfig.h"
#include "game/asset/common/playerRoom/DecorAsset.h"
#include "game/model/ScreenSize.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/localNotification/LocalNotifiControllerImp.h"
#include "game/model/playerRoom/Decor.h"
#include "game/model/playerRoom/DecorController.h"
#include "game/model/playerRoom/DecorWindows.h"
#include "game/notify/NtfAnimatedObjectReady.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/notify/NtfDecorIndicatorChanged.h"
#include "game/notify/NtfDecorNewUpgradeAvailable.h"
#include "game/notify/NtfDecorSelected.h"
#include "game/notify/NtfDecorSkinReady.h"
#include "game/notify/NtfDecorUpgradeComplete.h"
#include "game/notify/NtfDecorUpgradeDismissed.h"
#include "game/notify/NtfDecorUpgradeStarted.h"
#include "game/notify/NtfGenerateDropItem.h"
#include "game/notify/NtfUserProfileHealthChanged.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "game/view/hint/HinterMediator.h"
#include "game/view/hint/HinterView.h"
#include "game/view/playerRoom/CoffeeMediator.h"
#include "game/view/playerRoom/CoffeeView.h"
#include "game/view/playerRoom/PlayerRoomMediator.h"
#include "game/view/playerRoom/PlayerRoomView.h"
#include "game/view/playerRoom/StarsPanelMediator.h"
#include "game/view/playerRoom/StarsPanelView.h"
#include "game/view/playerRoom/decor/DecorClockMediator.h"
#include "game/view/playerRoom/decor/DecorClockView.h"
#include "game/view/playerRoom/decor/DecorMediator.h"
#include "game/view/playerRoom/decor/DecorView.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorMediator.h"
#include "game/view/playerRoom/decor/PlayerRoomDecorView.h"
#include "game/view/playerRoom/windows/PlayerRoomDecorWindows.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoMediator.h"
#include "game/view/playerRoom/windows/PlayerRoomInfoView.h"
#include "platform/core/Log.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

namespace playerroomtest {

namespace fs = std::filesystem;
using namespace game;

namespace {

// The path is taken relative to the content folder. A missing file gives a stream with nothing to
// read, so the parse fails here and not later in a test.
json contentJson(const fs::path& relative) {
    std::ifstream file(fs::path(testsupport::contentDir()) / relative);
    return json::parse(file);
}

// Creates the parent folders first, since an output stream does not make them. The stream is a
// temporary, so the file is flushed and closed by the time the function returns.
void writeBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Leaves a mapping made by the base fixture alone, so that whoever already holds that singleton
// and the room's code share one instance.
template <class N>
void mapOnce(platform::mvc::Injector& in) {
    if (!in.hasMapping<N>()) in.map<N>().asSingleton();
}

}  // namespace

PlayerRoomFixture::PlayerRoomFixture() = default;
PlayerRoomFixture::~PlayerRoomFixture() = default;

// The order counts: the base fixture provides the injector, mediator map, clock and data folder
// used below, and the mediators must be mapped before openRoom puts a view on the stage.
void PlayerRoomFixture::SetUp() {
    HudFixture::SetUp();
    if (HasFatalFailure()) return;
    for (const char* pack :
         {"player_room", "decor_clock", "window_comfort_info", "window_decor", "window_decor_upgrade",
          "window_decor_list", "window_decor_complete", "window_decor_upgrade_max"})
        installPack(std::string("common/x1/") + pack + ".zip",
                    contentJson(std::string("ui/common/x1/") + pack + ".json"));
    // What the decor windows use: the shared skins, the hint bubble, the bank they open, and
    // the loader's pictures.
    for (const char* pack : {"interface_elems", "control_hinter", "window_bank"})
        installPack(std::string("common/x1/") + pack + ".zip",
                    contentJson(std::string("ui/common/x1/") + pack + ".json"));
    mapOnce<NtfAnimatedObjectReady>(in);
    mediators->map<HinterView>().toMediator<HinterMediator>();
    mapOnce<NtfAtlasItemRemoved>(in);
    // Registration goes with the mapping: when the base fixture has mapped the atlases, neither
    // step is repeated.
    if (!in.hasMapping<Atlases>()) {
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
    }
    // Each skin description becomes a pack of the same base name, so decor_item_armchair0.json
    // ends up as decor_item_armchair0.zip, the name removeSkin takes.
    const fs::path skins = fs::path(testsupport::contentDir()) / "ui/storage/decor/decor_skins";
    for (const auto& entry : fs::directory_iterator(skins)) {
        std::ifstream file(entry.path());
        writeBytes(dir / "storage/decor/decor_skins" / entry.path().filename().replace_extension(".zip"),
                   packBytes(json::parse(file)));
    }
    // The background is built as an animation, not packed from an interface description as the
    // skins are.
    writeBytes(dir / "storage/common/x1/player_room_back.zip",
               content::AnimationBuilder::buildFile(fs::path(testsupport::contentDir()) /
                                                    "animations/storage/common/x1/player_room_back.json"));
    // Every instance of mapOnce has the same signature, so their addresses can stand in one list
    // and be called in turn.
    for (auto mapped :
         {&mapOnce<NtfDecorIndicatorChanged>, &mapOnce<NtfDecorNewUpgradeAvailable>,
          &mapOnce<NtfDecorUpgradeStarted>, &mapOnce<NtfDecorUpgradeComplete>,
          &mapOnce<NtfDecorUpgradeDismissed>, &mapOnce<NtfDecorSkinReady>, &mapOnce<NtfDecorSelected>,
          &mapOnce<NtfGenerateDropItem>, &mapOnce<NtfUserProfileHealthChanged>, &mapOnce<ActorInjector>})
        mapped(in);
    // The design screen: scales 1, a ratio of 1.78.
    const auto size = std::make_shared<ScreenSize>();
    // The object is made here and not by the injector, so it gets its dependencies by hand before
    // resize. It then replaces the earlier mapping, and whatever asks for the screen size
    // afterwards sees 1334 by 750.
    in.injectInto(size);
    in.unmap<ScreenSize>();
    in.map<ScreenSize>().toValue(size);
    size->resize(1334, 750);
    sdk = std::make_shared<platform::native::LocalNotificationsSdk>(journal, clock);
    in.map<platform::native::LocalNotificationsSdk>().toValue(sdk);
    in.map<LocalNotifiController>().toSingleton<LocalNotifiControllerImp>();
    in.map<DecorWindows>().toSingleton<PlayerRoomDecorWindows>();
    PlayerRoomConfig::mapMediators(*mediators);
    platform::core::Log::setSink([this](platform::core::LogLevel level, const std::string& line) {
        // Searching backwards from position 0 can match only at the start, so a line that merely
        // contains "decor:" further on is not kept.
        if (line.rfind("decor:", 0) == 0) decorLog.push_back(line);
        if (level >= platform::core::LogLevel::Warning) std::cerr << line << "\n";
    });
}

void PlayerRoomFixture::TearDown() {
    // The sink captures this fixture, so it goes first; lines logged during the rest of the
    // teardown no longer reach decorLog.
    platform::core::Log::setSink(nullptr);
    listening.clear();
    closeRoom();
    // The controller is mapped by startDecor alone, so a test that stopped before that has nothing
    // to remove. It goes while the injector of the base fixture still stands.
    if (in.hasMapping<DecorController>()) in.getInstance<DecorController>()->remove();
    HudFixture::TearDown();
}

void PlayerRoomFixture::startDecor(const json& decorItems, int level) {
    json more = {
        {"priceForOneHourDecorUpgrade", 6},
        {"comfortLevel",
         json::array({{{"name", "1"}, {"comfortCount", 10}, {"coffeeEnergy", 100}, {"coffeeTimer", 60}},
                      {{"name", "2"}, {"comfortCount", 25}, {"coffeeEnergy", 120}, {"coffeeTimer", 50}},
                      {{"name", "3"}, {"comfortCount", 40}}})}};
    // A null argument leaves the key out altogether, so the start data then brings no pieces from
    // here.
    if (!decorItems.is_null()) more["decorItem"] = decorItems;
    start("quest", "1.2", level, more);
    if (HasFatalFailure()) return;
    in.map<DecorController>().asSingleton();
    // The instance is asked for and dropped on purpose: this creates the controller now, before a
    // view or a test needs it.
    in.getInstance<DecorController>();
}

DecorController& PlayerRoomFixture::decor() {
    return *in.getInstance<DecorController>();
}

std::shared_ptr<Decor> PlayerRoomFixture::piece(const std::string& name) {
    // The range is evaluated before the loop variable comes into scope, so decor() here still
    // names the method. An unknown name gives null.
    for (const auto& decor : decor().decors())
        if (decor->asset()->id() == name) return decor;
    return nullptr;
}

// The ready counter runs on over several openings, so the loop compares it with its value at the
// start and not with 1. On a timeout it simply returns; the caller has to check contentReady.
void PlayerRoomFixture::openRoom(double ms) {
    room = std::make_shared<PlayerRoomView>();
    // Connected before the view joins the stage, so a report made while it is being added is
    // counted too. The counter rises before onReady runs.
    ready = room->contentReady().add([this](IScreenContent*) {
        ++contentReady;
        if (onReady) onReady();
    });
    display.stage().addChild(room);
    const int before = contentReady;
    // At 10 ms a turn the default 3000 ms allows at most 300 turns.
    for (double passed = 0; passed < ms && contentReady == before; passed += 10) {
        clock.advance(10);
        loop->turn();
        // Pack reads finish on real time.
        if (contentReady == before) until([&] { return contentReady > before; });
    }
}

// Can be called again with no room open, as TearDown does after a test has closed it. The
// connection is cut first, so taking the view down cannot count as another ready report.
void PlayerRoomFixture::closeRoom() {
    ready.reset();
    if (!room) return;
    display.stage().removeChild(room.get());
    room->dispose();
    room.reset();
}

// The placement panel and the skin inside it carry the same name, hence the two lookups by piece.
// Null also stands for a piece without a placement or with an empty one.
DecorView* PlayerRoomFixture::skin(const std::string& piece) const {
    const auto& panel = room ? room->decor() : nullptr;
    auto* place = panel
                      ? dynamic_cast<platform::display::DisplayObjectContainer*>(panel->getChildByName(piece))
                      : nullptr;
    return place ? dynamic_cast<DecorView*>(place->getChildByName(piece)) : nullptr;
}

int PlayerRoomFixture::played(const std::string& sound) const {
    return static_cast<int>(std::count(sounds().begin(), sounds().end(), sound));
}

void PlayerRoomFixture::play(double seconds) {
    const double step = 1.0 / 60;
    for (double passed = 0; passed < seconds; passed += step) {
        // The clock takes whole milliseconds, so a frame moves it by 16 while the tweens get the
        // full 1/60 s. Over one second the clock gains about 960 ms.
        clock.advance(static_cast<int64_t>(step * 1000));
        loop->turn();
        advance(step);
    }
}

// Dispatches straight to the object without a hit test, so it reaches objects that are covered or
// off screen. The object must be owned by a shared pointer, because the touch takes its shared
// self as target.
void PlayerRoomFixture::tap(platform::display::DisplayObject& object) {
    for (const auto phase : {platform::display::TouchPhase::Began, platform::display::TouchPhase::Ended}) {
        auto finger = std::make_shared<platform::display::Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setTarget(object.sharedSelf());
        platform::display::TouchEvent event({finger}, false, false);
        object.dispatchEvent(event);
    }
}

UIControlView* PlayerRoomFixture::coffee() const {
    const auto& panel = room ? room->decor() : nullptr;
    auto* place = panel ? dynamic_cast<platform::display::DisplayObjectContainer*>(
                              panel->getChildByName(PlayerRoomDecorView::COFFEE_PLACEMENT))
                        : nullptr;
    return place ? dynamic_cast<UIControlView*>(place->getChildByName("coffee")) : nullptr;
}

// Call it after SetUp, which writes the packs, and before the room loads the skin. A name that
// matches no file is passed over silently.
void PlayerRoomFixture::removeSkin(const std::string& file) {
    fs::remove(dir / "storage/decor/decor_skins" / file);
}

}  // namespace playerroomtest
