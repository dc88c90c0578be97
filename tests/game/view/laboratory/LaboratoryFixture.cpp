/*
 * Builds a running application with one laboratory location that tests can open and click through.
 * SetUp installs the assets, maps the signals, replaces the research and offer wall models with
 * the test's own, maps views to mediators and registers the location. Tests then add researches
 * and open the laboratory, whose mediators get their Researches from the injector and so work on
 * the same list the test filled. Listeners added at the end of SetUp count what the screen
 * reports, and TearDown releases the location and researches before the base fixture goes.
 */
#include "LaboratoryFixture.h"

#include <algorithm>
#include <fstream>

#include "AnimationBuilder.h"
#include "UIPackBuilder.h"
#include "game/asset/common/gameLocations/GameLocationAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/cases/CaseItem.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/PlayerReadyLatch.h"
#include "game/model/inventory/ItemsController.h"
#include "game/model/location/GameLocation.h"
#include "game/model/metrics/OfferWallController.h"
#include "game/model/research/CraftItem.h"
#include "game/notify/NtfBuyButtonClicked.h"
#include "game/notify/NtfBuyTransactionTestClass.h"
#include "game/notify/NtfCaseCompleted.h"
#include "game/notify/NtfCaseLoaded.h"
#include "game/notify/NtfCraftRemoved.h"
#include "game/notify/NtfCraftStarted.h"
#include "game/notify/NtfInventoryItemAssetAdded.h"
#include "game/notify/NtfInventoryItemAssetRemoved.h"
#include "game/notify/NtfLocationReadyToOpen.h"
#include "game/notify/NtfLocationRequest.h"
#include "game/notify/NtfNoCraftsAvailable.h"
#include "game/notify/NtfNotHOGRoomClosed.h"
#include "game/notify/NtfNotHOGRoomOpened.h"
#include "game/notify/NtfPlaRoomProfileUnlock.h"
#include "game/notify/NtfPlayRoomProfileRequest.h"
#include "game/notify/NtfQuestTaskRequest.h"
#include "game/notify/NtfRequestDeferredAssets.h"
#include "game/notify/NtfResearchCompleted.h"
#include "game/notify/NtfShowMeHowHide.h"
#include "game/view/laboratory/CraftAdMediator.h"
#include "game/view/laboratory/CraftAdView.h"
#include "game/view/laboratory/CraftBlueprintListMediator.h"
#include "game/view/laboratory/CraftBlueprintListView.h"
#include "game/view/laboratory/CraftBlueprintMediator.h"
#include "game/view/laboratory/CraftBlueprintView.h"
#include "game/view/laboratory/CraftSlotMediator.h"
#include "game/view/laboratory/CraftSlotView.h"
#include "game/view/laboratory/CraftTopMenuMediator.h"
#include "game/view/laboratory/CraftTopMenuView.h"
#include "game/view/laboratory/LaboratoryMediator.h"
#include "game/view/laboratory/LaboratoryScreenMediator.h"
#include "game/view/laboratory/LaboratoryScreenView.h"
#include "game/view/laboratory/LaboratoryView.h"

namespace labtest {

namespace fs = std::filesystem;
using namespace game;

// Refuses a research that is not in the active list or whose activity() is still true, leaving
// everything as it was. Items are matched by pointer, so another CraftItem of the same blueprint
// does not count.
bool TestResearches::removeCraft(const std::shared_ptr<CraftItem>& research) {
    const auto found = std::find(active.begin(), active.end(), research);
    if (found == active.end() || research->activity()) return false;
    active.erase(found);
    taken.push_back(research->id());
    // Dispatched last, so a listener that reads the researches back already finds this one gone
    // from active and present in taken.
    removed->dispatch(research);
    return true;
}

// Keeps the order of blueprints, and returns an empty list when no blueprint requires the
// location.
std::vector<std::shared_ptr<CraftBlueprintItemAsset>> TestResearches::getResearchesForLab(
    const std::string& location) const {
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> found;
    for (const auto& blueprint : blueprints)
        if (blueprint->requirementLocation() == location) found.push_back(blueprint);
    return found;
}

LaboratoryFixture::LaboratoryFixture() = default;
LaboratoryFixture::~LaboratoryFixture() = default;

void LaboratoryFixture::SetUp() {
    const fs::path content = testsupport::contentDir();
    std::ifstream pack(content / "ui/common/x1/control_craft.json");
    installPack("common/x1/control_craft.zip", windowtest::json::parse(pack));
    ApplicationScreenFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so it has to be checked
    // here before the injector and mediators are used.
    if (HasFatalFailure()) return;
    const auto back =
        content::AnimationBuilder::buildFile(content / "animations/storage/rooms/harbour_lab_back.json");
    // The archive is binary: building the string from a range keeps zero bytes that a C string
    // would cut at.
    write(dir / "storage/rooms/harbour_lab_back.zip", std::string(back.begin(), back.end()));
    // Each entry is a mapOnce instantiation with the same signature, so one loop can run them all.
    // This comes before the first getInstance of these signals below.
    for (auto mapped :
         {&mapOnce<NtfCraftStarted>, &mapOnce<NtfCraftRemoved>, &mapOnce<NtfNoCraftsAvailable>,
          &mapOnce<NtfNotHOGRoomClosed>, &mapOnce<NtfLocationRequest>, &mapOnce<NtfPlayRoomProfileRequest>,
          &mapOnce<NtfLocationReadyToOpen>, &mapOnce<NtfPlaRoomProfileUnlock>, &mapOnce<NtfQuestTaskRequest>,
          &mapOnce<NtfInventoryItemAssetRemoved>, &mapOnce<NtfInventoryItemAssetAdded>,
          &mapOnce<NtfBuyTransactionTestClass>, &mapOnce<NtfBuyButtonClicked>, &mapOnce<NtfCaseLoaded>,
          &mapOnce<NtfCaseCompleted>, &mapOnce<NtfRequestDeferredAssets>, &mapOnce<NtfShowMeHowHide>,
          &mapOnce<NtfResearchCompleted>, &mapOnce<NtfNotHOGRoomOpened>})
        mapped(in);
    researches->started = in.getInstance<NtfCraftStarted>();
    researches->removed = in.getInstance<NtfCraftRemoved>();
    const auto items = in.getInstance<ItemsController>();
    // Records of this type that are not CraftBlueprintItemAsset fail the cast and are left out.
    for (const auto& record : items->getItemAssetsByType("blueprint"))
        if (auto blueprint = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(record))
            researches->blueprints.push_back(blueprint);
    // An existing mapping is removed first, so that the injector hands out the test's researches.
    // The cast gives toValue a pointer of the mapped base type.
    if (in.hasMapping<Researches>()) in.unmap<Researches>();
    in.map<Researches>().toValue(std::static_pointer_cast<Researches>(researches));
    mediators->map<LaboratoryScreenView>().toMediator<LaboratoryScreenMediator>();
    mediators->map<LaboratoryView>().toMediator<LaboratoryMediator>();
    mediators->map<CraftSlotView>().toMediator<CraftSlotMediator>();
    // Read only here, so a derived fixture has to change mapAdPanel before this SetUp runs.
    if (mapAdPanel) mediators->map<CraftAdView>().toMediator<CraftAdMediator>();
    offerWall = std::make_shared<OfferWallController>(offerWallSdk, "key");
    if (in.hasMapping<OfferWallController>()) in.unmap<OfferWallController>();
    in.map<OfferWallController>().toValue(offerWall);
    mediators->map<CraftTopMenuView>().toMediator<CraftTopMenuMediator>();
    mediators->map<CraftCharacterPanelView>().toMediator<CraftCharacterPanelMediator>();
    mediators->map<CraftBlueprintListView>().toMediator<CraftBlueprintListMediator>();
    mediators->map<CraftBlueprintView>().toMediator<CraftBlueprintMediator>();
    harbour =
        std::make_shared<CaseProfile>(std::make_shared<CaseItem>(common->caseAssetList()->getCase("case_1")),
                                      std::make_shared<PlayerReadyLatch>(), [] {});
    in.injectInto(harbour);
    in.map<CaseProfile>().toValue(harbour);
    labRoom = registered(harbourRoom("harbour_lab"));
    // The roomProfile entry repeats the name of the room registered just above, which is also the
    // name closedRooms receives when the laboratory closes.
    const auto asset = std::make_shared<GameLocationAsset>(
        std::make_shared<AssetEnvironment>("case_1", nullptr),
        platform::core::Value::fromJson(
            R"({"name": "harbour_lab", "roomProfile": ["harbour_lab"], "character": "keeper_mira"})"),
        GameLocationAsset::Location{platform::core::Value("case_1")});
    lab = std::make_shared<GameLocation>(asset);
    in.injectInto(lab);
    lab->register_();
    lab->activate(true);
    // The handlers capture this and their connections are kept in listening. A null room is
    // recorded as "none", so a close without a room still shows up in the list.
    listening.push_back(in.getInstance<NtfNotHOGRoomClosed>()->add(
        [this](const auto& room) { closedRooms.push_back(room ? room->roomName() : "none"); }));
    listening.push_back(in.getInstance<NtfNoCraftsAvailable>()->add([this] { ++noCrafts; }));
    appScreens.push_back(in.getInstance<CurrentScreen>()->addScreen().add(
        [this](const ScreenQueue::Item& item, const ScreenData&, const ScreenQueue::Callback&) {
            if (item->type() == LocationType::MAP) ++mapRequests;
        }));
    // Tests start from the map. The counter is reset afterwards so that mapRequests holds only
    // what the test itself causes.
    enterLocation(LocationType::MAP);
    mapRequests = 0;
}

// Also runs when SetUp stopped early, hence the check on lab. The active items were built on the
// event loop, so they are dropped before the base fixture is torn down.
void LaboratoryFixture::TearDown() {
    if (lab) lab->remove();
    lab.reset();
    labRoom.reset();
    researches->active.clear();
    ApplicationScreenFixture::TearDown();
}

// The blueprint id must name a blueprint record, as any other gives the item a null one. With
// agoMs 7,200,000 the start lies two hours before now, while 0 makes start and now equal. The item
// is only appended to active, with no NtfCraftStarted dispatched, and the order of calls is the
// order in which slots are filled.
std::shared_ptr<CraftItem> LaboratoryFixture::research(const std::string& blueprint, double agoMs) {
    const auto record = std::dynamic_pointer_cast<CraftBlueprintItemAsset>(
        in.getInstance<ItemsController>()->getItemAsset(blueprint));
    const auto now = static_cast<double>(clock.nowMs());
    auto made = std::make_shared<CraftItem>(record, TimeWallItem::toInt32(now - agoMs),
                                            TimeWallItem::toInt32(now), *loop);
    researches->active.push_back(made);
    return made;
}

// Null before the application exists and while another screen is active.
std::shared_ptr<LaboratoryScreenView> LaboratoryFixture::laboratory() const {
    return app ? std::dynamic_pointer_cast<LaboratoryScreenView>(app->activeScreen()) : nullptr;
}

std::shared_ptr<LaboratoryScreenView> LaboratoryFixture::openLaboratory() {
    in.getInstance<CurrentScreen>()->changeLocation(LocationType::LABORATORY, ScreenData(lab));
    std::shared_ptr<LaboratoryScreenView> shownLab;
    // EXPECT is used because ASSERT cannot return from a function with a result. After a timeout
    // the last screen found is still returned, possibly null, so callers assert on it. Only slot1
    // is tested for null; the other parts are taken to exist once slot1 has its clip.
    EXPECT_TRUE(until([&] {
        play(0.1);
        shownLab = laboratory();
        return shownLab && shownLab->slot1 && shownLab->slot1->rootClip() && shownLab->slot2->rootClip() &&
               shownLab->topMenu->rootClip() && shownLab->recipeList->laidOut();
    })) << "the laboratory did not open";
    play(1.0);
    return shownLab;
}

}  // namespace labtest
