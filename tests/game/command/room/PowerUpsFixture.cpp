/*
 * Drives a room play for power-up tests and keeps a log of what the power-ups announce. SetUp
 * subscribes listeners that each append a line to told, in dispatch order. play() rewrites the
 * level, opens the room through its enter window and then empties told, so a test reads only what
 * its own steps caused. The lookups ask the injector on each call, and passMs moves the clock and
 * the loop together.
 */
#include "PowerUpsFixture.h"

namespace poweruptest {

PowerUpsFixture::PowerUpsFixture() = default;
PowerUpsFixture::~PowerUpsFixture() = default;

void PowerUpsFixture::SetUp() {
    RoomFlowFixture::SetUp();
    // The application's notification that the slots hear.
    mapOnce<NtfBuyTransactionTestClass>(in);
    commands->map<NtfApplyItemEffect, ApplyItemEffect>();
    in.map<ILaserMarkerLayer>().toValue(std::static_pointer_cast<ILaserMarkerLayer>(markers));
    listening.push_back(in.getInstance<NtfPlayRoomItemClicked>()->add(
        [this](const auto& item) { told.push_back("click " + item->shortName()); }));
    listening.push_back(in.getInstance<NtfMinigamePairItemMach>()->add(
        [this](const std::string&) { told.push_back("pair match"); }));
    listening.push_back(
        in.getInstance<NtfHexagonItemMach>()->add([this] { told.push_back("hexagon match"); }));
    listening.push_back(in.getInstance<NtfLaserPowerUpActivated>()->add(
        [this](const auto& item) { told.push_back("laser " + item->shortName()); }));
    listening.push_back(in.getInstance<NtfPlayRoomPowerupActivated>()->add(
        [this](const auto& powerUp) { told.push_back("activated " + powerUp->asset()->id().value_or("")); }));
    listening.push_back(in.getInstance<NtfFlashLightPowerUpActivated>()->add(
        [this](double ms) { told.push_back("flash " + std::to_string(static_cast<int>(ms))); }));
}

// The project is read from the content directory and the changed copy goes under dir, so the
// source stays as it was. Only the first skill level of the first room changes, and gameMode
// becomes a list of one, such as [{"name": "pair"}].
void PowerUpsFixture::rewritePier(const std::string& mode, int easy, int medium) {
    std::ifstream file(std::filesystem::path(testsupport::contentDir()) / "project/harbour/_project.json");
    auto project = windowtest::json::parse(file);
    auto& level = project["data"]["room"][0]["roomSkillLevel"][0];
    level["easyCount"] = easy;
    level["mediumCount"] = medium;
    level["gameMode"] = windowtest::json::array({{{"name", mode}}});
    write(dir / "storage/harbour/_project.json", project.dump());
}

// A failed ASSERT in here ends only play(), so a caller that must stop too has to ask
// HasFatalFailure().
void PowerUpsFixture::play(const std::string& mode, int easy, int medium) {
    rewritePier(mode, easy, medium);
    const auto pier = registered(harbourRoom("pier"));
    // A first play is in words whatever the level lists.
    pier->setGameMode(RoomGameModeType::parse(mode));
    enterLocation(LocationType::MAP);
    in.getInstance<NtfRoomOpenedPowerUps>()->dispatch(pier);
    const auto enter = shown<EnterHogWindowView>();
    ASSERT_TRUE(enter);
    click(enter->startButton());
    ASSERT_TRUE(until([&] { return in.hasMapping<RoomController>(); })) << "the pier opens";
    clock.advance(static_cast<int64_t>(DefaultRoomController::FILL_DELAY_MS));
    turns();
    in.getInstance<NtfPlayRoomReady>()->dispatch(opened->info());
    ASSERT_TRUE(in.hasMapping<PowerUPs>());
    told.clear();
}

auto PowerUpsFixture::registry() -> std::shared_ptr<PowerUPs> {
    return in.getInstance<PowerUPs>();
}

auto PowerUpsFixture::items() -> std::shared_ptr<ItemsController> {
    return in.getInstance<ItemsController>();
}

// Null when the mapped controller is of another kind.
auto PowerUpsFixture::controller() -> std::shared_ptr<TimeModeRoomController> {
    return std::dynamic_pointer_cast<TimeModeRoomController>(in.getInstance<RoomController>());
}

// Each 50 ms step gets its own turn of the loop, and a remainder rounds up: 120 passes 150.
void PowerUpsFixture::passMs(int64_t ms) {
    for (int64_t done = 0; done < ms; done += 50) {
        clock.advance(50);
        loop->turn();
    }
}

auto PowerUpsFixture::clicks() const -> int {
    int count = 0;
    for (const auto& line : told) count += line.rfind("click ", 0) == 0;
    return count;
}

auto PowerUpsFixture::searched() const -> std::vector<std::shared_ptr<PlayRoomItemInfo>> {
    return opened->info()->availableItems();
}

}  // namespace poweruptest
