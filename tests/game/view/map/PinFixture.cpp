/*
 * Sets up case, injector and mediators so that a test can put live pins on the stage, press them
 * and read back what they show or ask for. Locations come from small JSON texts, and pins are then
 * built on those locations. Requests from the pins end up as lines in the shared heard list, while
 * counted presses are read from the local store. Both locations and pins are kept by the fixture
 * until teardown.
 */
#include "PinFixture.h"

namespace pintest {

PinFixture::PinFixture() = default;
PinFixture::~PinFixture() = default;

void PinFixture::SetUp() {
    // Before the common assets, which load the pins' pack with the map's.
    std::ifstream file(std::filesystem::path(testsupport::contentDir()) / "ui/common/x1/loca_pins.json");
    installPack("common/x1/loca_pins.zip", windowtest::json::parse(file));
    RoomFlowFixture::SetUp();
    // Each entry is a separate instantiation of the mapping helper, called in turn on the same
    // injector.
    for (auto mapped :
         {&mapOnce<NtfCaseLoaded>, &mapOnce<NtfCaseCompleted>, &mapOnce<NtfRequestDeferredAssets>,
          &mapOnce<NtfQuestTaskRequest>, &mapOnce<NtfLocationRequest>, &mapOnce<NtfPlayRoomProfileRequest>,
          &mapOnce<NtfLocationReadyToOpen>, &mapOnce<NtfPlaRoomProfileUnlock>, &mapOnce<NtfNotHOGRoomOpened>,
          &mapOnce<NtfShowMeHowHide>, &mapOnce<NtfResearchCompleted>})
        mapped(in);
    in.map<Researches>().toValue(std::static_pointer_cast<Researches>(researches));
    harbour =
        std::make_shared<CaseProfile>(std::make_shared<CaseItem>(common->caseAssetList()->getCase("case_1")),
                                      std::make_shared<PlayerReadyLatch>(), [] {});
    in.injectInto(harbour);
    in.map<CaseProfile>().toValue(harbour);
    mediators->map<PinPlacementView>().toMediator<PinPlacementMediator>();
    mediators->map<LocationPinView>().toMediator<LocationPinMediator>();
    // The prefix tells the two requests apart: a press on an ordinary pin is heard as "enter
    // quay", one on a laboratory as "laboratory harbour_lab".
    listening.push_back(in.getInstance<NtfRoomOpenedPowerUps>()->add(
        [this](const auto& room) { heard.push_back("enter " + room->roomName()); }));
    listening.push_back(in.getInstance<NtfNotHOGRoomOpened>()->add(
        [this](const auto& room) { heard.push_back("laboratory " + room->roomName()); }));
    enterLocation(LocationType::MAP);
}

void PinFixture::TearDown() {
    // Pins go first, while the locations they were built on are still registered; the base
    // fixture's services are torn down last.
    for (const auto& pin : pins) pin->removeFromParent(true);
    pins.clear();
    for (const auto& location : locations) location->remove();
    locations.clear();
    rooms.clear();
    RoomFlowFixture::TearDown();
}

auto PinFixture::location(const std::string& name, bool active, const std::string& modes, bool lab)
    -> std::shared_ptr<GameLocation> {
    // The modes text is pasted in unescaped, so it must be one or more comma-separated JSON
    // objects. Room and location get the same name, and the location's roomProfile list refers to
    // the room by it.
    rooms.push_back(room(R"({"name": ")" + name +
                         R"(", "roomSkillLevel": [{"name": "1", "enterCost": 5, "gameMode": [)" + modes +
                         "]}]}"));
    const auto asset = std::make_shared<GameLocationAsset>(
        std::make_shared<AssetEnvironment>("case_1", nullptr),
        platform::core::Value::fromJson(R"({"name": ")" + name + R"(", "roomProfile": [")" + name + "\"]" +
                                        (lab ? R"(, "character": "inspector_vera")" : "") + "}"),
        GameLocationAsset::Location{platform::core::Value("case_1")});
    auto made = std::make_shared<GameLocation>(asset);
    in.injectInto(made);
    // Injection has to come before registration, and the open or locked state is set on the
    // registered location.
    made->register_();
    made->activate(active);
    locations.push_back(made);
    return made;
}

auto PinFixture::pin(const std::shared_ptr<GameLocation>& of) -> std::shared_ptr<PinPlacementView> {
    auto view = std::make_shared<PinPlacementView>(of);
    // The map shows case pins at half their size.
    view->setScale(0.5f);
    view->setPosition(300, 300);
    display.stage().addChild(view);
    pins.push_back(view);
    // The item arrives asynchronously. A timeout is recorded as a failure but does not stop the
    // test, so the returned view may still have no background.
    EXPECT_TRUE(until([&] { return view->bg() != nullptr; })) << "the pin's item";
    loop->turn();
    return view;
}

auto PinFixture::container(DisplayObject* object) -> DisplayObjectContainer* {
    return dynamic_cast<DisplayObjectContainer*>(object);
}

auto PinFixture::backgrounds(const PinPlacementView& view) -> Lines {
    Lines names;
    // A pin whose item has not loaded yields an empty list instead of a null dereference.
    for (int i = 0; view.bg() && i < view.bg()->numChildren(); ++i)
        if (view.bg()->getChildAt(i)->visible()) names.push_back(view.bg()->getChildAt(i)->name());
    return names;
}

auto PinFixture::icons(DisplayObjectContainer* panel) -> Lines {
    Lines names;
    for (int i = 0; panel && i < panel->numChildren(); ++i)
        if (const auto* icon = dynamic_cast<LocationPinView*>(panel->getChildAt(i).get()))
            names.push_back(icon->libraryItemName());
    return names;
}

auto PinFixture::lights(const PinPlacementView& view) -> Lines {
    Lines sources;
    for (int i = 0; view.animationLayer() && i < view.animationLayer()->numChildren(); ++i)
        if (const auto* light = dynamic_cast<AnimatedWindowView*>(view.animationLayer()->getChildAt(i).get()))
            // A vector animation's holder marks its pack's address.
            sources.push_back(light->source().substr(0, light->source().rfind(".zip") + 4));
    // Cuts after the last ".zip", so "a.zip/b" becomes "a.zip".
    return sources;
}

void PinFixture::drag(PinPlacementView& view, platform::display::Point from, platform::display::Point to) {
    // Both phases go straight to the view without a hit test, so the end point may lie outside the
    // pin.
    for (const auto& [phase, at] : {std::pair{TouchPhase::Began, from}, std::pair{TouchPhase::Ended, to}}) {
        auto finger = std::make_shared<Touch>(1);
        finger->setPhase(phase);
        finger->setPosition(at.x, at.y);
        finger->setTarget(view.sharedSelf());
        TouchEvent event({finger}, false, false);
        view.dispatchEvent(event);
    }
}

void PinFixture::press(PinPlacementView& view) {
    drag(view, {300, 300}, {300, 300});
}

auto PinFixture::pressed() -> Lines {
    Lines ids;
    // Before anything has been counted there is no list, and the result is empty. Repeated presses
    // give repeated ids, in log order.
    const auto actions = registry->open("rur3")->get("statistic").get("actions");
    if (actions.isList())
        for (const platform::core::Value& entry : actions.asList())
            if (entry.get("context").get("@type").toText() == PinPlacementMediator::PRESSED_CASE)
                ids.push_back(entry.get("context").get("location_id").toText());
    return ids;
}

void PinFixture::closeWindows() {
    windows->closeAllWindows();
    advance(1);
    loop->turn();
}

}  // namespace pintest
