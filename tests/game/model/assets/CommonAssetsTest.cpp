/*
 * Checks how the common assets are requested, built into one model, published through the injector
 * and let go again. A test puts the files it needs under the fixture's directory, and start() then
 * registers a new CommonAssets and turns the loop until it is ready or has an error. The outcome
 * is read from the model's lookups, the injector's mappings, the loader's cache, the failure
 * reports and the count of profile starts. The first test swaps the loader for one that only
 * records, so there the load never ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "RoomScoreFont.h"
#include "UIPackBuilder.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/minigames/MinigameHexagonAssetList.h"
#include "game/asset/common/minigames/MinigamePairAssetList.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/assets/download/CashedResourceList.h"
#include "game/model/assets/download/resources/KeyframeZipResourceItem.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/assets/download/resources/VectorAnimZipResourceItem.h"
#include "game/model/assets/keyframeData/KeyframeLibrary.h"
#include "game/notify/NtfInitUserProfile.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/display/Juggler.h"
#include "support/ContentDir.h"
#include "support/IdleAssets.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The asset loader that only records what the refers ask for and who lets go.
class RecordingAssets : public testsupport::IdleAssets {
public:
    // Has the refer write its requests straight into the list and never answers it, so whoever
    // registers stays in the middle of its load.
    void registerRefer(const std::shared_ptr<IResourceRefer>& refer) override {
        refer->resourceList(requests);
        registered = refer.get();
    }
    // Every call is kept, without a check for repeats, so letting go twice would show as two
    // entries.
    void removeRefer(const std::shared_ptr<IResourceRefer>& refer) override {
        removed.push_back(refer.get());
    }
    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>&,
                                                  const ResourceParam&) override {
        return nullptr;
    }

    std::vector<ResourceParam> requests;
    // By identity: the refer holds the loader.
    const IResourceRefer* registered = nullptr;
    std::vector<const IResourceRefer*> removed;
};

// Adds a juggler and a counter of profile starts to the control fixture, with helpers that write
// project files, start the model and look into the loader's reports and cache.
struct CommonAssetsTest : controltest::ControlFixture {
    platform::display::Juggler juggler;
    // Goes up with each NtfInitUserProfile: 1 means the model was finished once, 0 that it never
    // got that far.
    int starts = 0;

    void SetUp() override {
        ControlFixture::SetUp();
        // Installed as a plain pointer to a member of this fixture, so TearDown has to take it
        // back before the fixture is destroyed.
        TweenAnimationUtils::useJuggler(&juggler);
        in.map<NtfInitUserProfile>().asSingleton();
        // The singleton mapping matters here: the listener hangs on the same instance that
        // CommonAssets later gets from the injector. With an instance per request the counter
        // would stay at 0.
        in.getInstance<NtfInitUserProfile>()->add([this] { ++starts; });
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
    }

    // The storage folder is what the loader addresses as app-storage:, so "common/_project.json"
    // written here is reported as app-storage:/common/_project.json.
    void project(const std::string& file, const std::string& text) { write(dir / "storage" / file, text); }
    // Registers new common assets and turns the loop until they are built or have failed.
    std::shared_ptr<CommonAssets> start() {
        auto common = std::make_shared<CommonAssets>();
        common->inject(in);
        common->register_();
        // Either outcome ends the wait. Running out of time only records a failure and still
        // returns the object, so callers check ready() themselves before they use the model.
        EXPECT_TRUE(until([&] { return common->ready() || !common->error().empty(); }));
        return common;
    }
    // How many reports after the first `from` start with `prefix`, once one has come (or
    // three seconds have passed) and nothing more has for a while.
    int reportsStartingWith(const std::string& prefix, size_t from = 0) {
        // Reads the reports afresh on each call, because more may arrive while the loop turns.
        const auto count = [&] {
            int matching = 0;
            const auto all = reports();
            // rfind with position 0 can only match at the start, which makes it a prefix test. An
            // empty prefix matches every report.
            for (size_t i = from; i < all.size(); ++i) matching += all[i].rfind(prefix, 0) == 0 ? 1 : 0;
            return matching;
        };
        // The result of the wait is dropped on purpose: when no report comes, the count returned
        // is simply 0 and the caller decides whether that is right.
        testsupport::turnUntil(
            *loop, [&] { return count() > 0; }, std::chrono::milliseconds(3000));
        // The condition is never true, so the loop turns for the full 300 ms. A second report of
        // the same failure would arrive in that time and raise the count, which is what gives an
        // expected 1 its meaning.
        testsupport::turnUntil(
            *loop, [] { return false; }, std::chrono::milliseconds(300));
        return count();
    }
    // Looks up by the expanded address, such as app:/common/x1/window_quest.zip. Null means either
    // that nothing is cached there or that the item is of another type.
    template <class Item>
    std::shared_ptr<Item> cached(const std::string& url) const {
        const auto found = assets->cache().find(url);
        return found == assets->cache().end() ? nullptr : std::dynamic_pointer_cast<Item>(found->second);
    }
    // Project files are told apart by the underscore that begins their names, as in
    // common/_project.json and common/_items.json.
    bool cachesAnyProjectFile() const {
        for (const auto& [url, item] : assets->cache())
            if (url.find("common/_") != std::string::npos) return true;
        return false;
    }
};

// The kept addresses as the loader expands them.
std::vector<std::string> keptUrls() {
    std::vector<ResourceParam> kept;
    CashedResourceList::pushToDownloadList(kept);
    std::vector<std::string> urls;
    for (const auto& param : kept) {
        // The 17 below is the length of the placeholder together with its leading x, so the folder
        // x{=$scale_factor} becomes x1. An address without the placeholder passes unchanged.
        std::string url = param.url();
        // The arrow lies in the folder of the scale factor, 1 here.
        if (const auto at = url.find("x{=$scale_factor}"); at != std::string::npos) url.replace(at, 17, "x1");
        urls.push_back(url);
    }
    return urls;
}

}  // namespace

TEST_F(CommonAssetsTest, AsksForTheProjectFileFirstThenEveryKeptPackInItsOrderAndLetsGoOnRemoval) {
    const auto recording = std::make_shared<RecordingAssets>();
    // The recorder has to take the loader's place before inject(), so that the requests made by
    // register_() end up in it.
    in.unmap<Assets>();
    in.map<Assets>().toValue(recording);
    const auto common = std::make_shared<CommonAssets>();
    common->inject(in);
    common->register_();

    // Fatal on a wrong size, since front() and the indexing further down rely on the entries being
    // there.
    ASSERT_EQ(recording->requests.size(), 26u);
    const ResourceParam& first = recording->requests.front();
    EXPECT_EQ(first.url(), "common/_project.json");
    EXPECT_EQ(first.type(), ResourceType::REQUEST_JSON);
    EXPECT_EQ(first.alias(), std::optional<std::string>("project"));
    // Compared by address: the request must refer to the one shared PLATFORM object, not to an
    // equal one.
    EXPECT_EQ(&first.taskType(), &TaskType::PLATFORM);
    EXPECT_FALSE(first.loadInBackground());
    EXPECT_TRUE(first.oneForAll());
    std::vector<ResourceParam> kept;
    CashedResourceList::pushToDownloadList(kept);
    for (size_t i = 0; i < kept.size(); ++i) {
        // The project file holds place 0, so the kept pack i is expected at place i + 1.
        const ResourceParam& asked = recording->requests[i + 1];
        EXPECT_EQ(asked.url(), kept[i].url()) << i;
        EXPECT_EQ(asked.type(), kept[i].type()) << i;
        EXPECT_EQ(asked.alias(), kept[i].alias()) << i;
    }

    // Removed before the load ended: the reference goes, once.
    common->remove();
    // The second call must find nothing left to release; a repeated release would make the
    // recorded list two long.
    common->remove();
    EXPECT_EQ(recording->removed, std::vector<const IResourceRefer*>{recording->registered});
    // The recorder never completed the load, so the profile must not have been started.
    EXPECT_EQ(starts, 0);
}

// The demo game's kept packs, built as the content build makes them, load at a start
// without a failure report; the vector animations convert and the UI packs give their
// "control" clip. Once built, only the project files are let go.
TEST_F(CommonAssetsTest, TheDemoKeptPacksLoadWithoutAReportAndStayWhileTheProjectFilesGo) {
    const fs::path content = testsupport::contentDir();
    for (const auto& url : keptUrls()) {
        // Drops the five characters of "app:/", so app:/common/x1/window_quest.zip becomes
        // common/x1/window_quest.zip, and its description is then looked for as
        // common/x1/window_quest.json.
        const fs::path relative = url.substr(5);
        const std::string description = (relative.parent_path() / relative.stem()).string() + ".json";
        // The folder that holds the description decides the builder: one found under ui is built
        // as a UI pack, and everything else is taken for an animation.
        const auto bytes = fs::exists(content / "ui" / description)
                               ? content::UIPackBuilder::buildFile(content / "ui" / description,
                                                                   content::RoomScoreFont::fontFolders())
                               : content::AnimationBuilder::buildFile(content / "animations" / description);
        write(dir / "app" / relative, std::string(bytes.begin(), bytes.end()));
    }
    fs::copy(content / "project" / "common", dir / "storage" / "common");

    const auto common = start();
    ASSERT_TRUE(common->ready()) << common->error();
    EXPECT_EQ(starts, 1);
    EXPECT_NE(common->caseAssetList()->getCase("case_1"), nullptr);

    for (const auto& url : keptUrls()) {
        SCOPED_TRACE(url);
        const auto item = cached<ResourceItem>(url);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->hasError()) << item->error();
        // The item's type picks the check. Whatever is neither a UI pack nor a vector animation
        // has to be a keyframe zip, so an item of an unexpected type fails in the last branch.
        if (const auto ui = std::dynamic_pointer_cast<UIResourceItem>(item)) {
            ASSERT_NE(ui->library(), nullptr);
            // The shared skins are items for the controls, not a control of their own; the
            // quest and store windows' item is their window.
            const std::string clip =
                url == "app:/common/x1/interface_elems.zip" ? "btn_green"
                : url == "app:/common/x1/window_quest.zip" || url == "app:/common/x1/window_store.zip"
                    ? "window"
                    : "control";
            EXPECT_NE(ui->library()->createClip(clip), nullptr);
        } else if (const auto vector = std::dynamic_pointer_cast<VectorAnimZipResourceItem>(item)) {
            // A vector animation finishes converting after its load has completed, so its library
            // may not be there yet. Waiting for failure as well keeps a bad pack from using up the
            // whole wait.
            EXPECT_TRUE(until([&] { return vector->library() || vector->conversionFailed(); }));
            EXPECT_NE(vector->library(), nullptr);
        } else {
            const auto keyframes = std::dynamic_pointer_cast<KeyframeZipResourceItem>(item);
            ASSERT_NE(keyframes, nullptr);
            ASSERT_NE(keyframes->library(), nullptr);
        }
    }
    // The town as the city map reads it.
    const auto town = cached<KeyframeZipResourceItem>("app:/common/map/no_alpha_map_town.zip");
    const auto map = town->library()->createMovie("Graph_Map");
    EXPECT_NE(map->getChildByName("[bg]"), nullptr);
    // The cast has to succeed before "places" can be looked up, as only a container has children.
    const auto plan = dynamic_cast<platform::display::DisplayObjectContainer*>(map->getChildByName("plan"));
    ASSERT_NE(plan, nullptr);
    EXPECT_NE(plan->getChildByName("places"), nullptr);
    EXPECT_NE(cached<KeyframeZipResourceItem>("app:/common/map/map_town_animation.zip")
                  ->library()
                  ->createMovie("MapTopAnimation"),
              nullptr);

    EXPECT_NE(cached<UIResourceItem>("app:/common/x1/window_quest.zip"), nullptr);
    EXPECT_FALSE(cachesAnyProjectFile());
    // The empty prefix counts every report. As none is expected, this line waits out the full
    // three seconds and then the quiet time.
    EXPECT_EQ(reportsStartingWith(""), 0);
}

TEST_F(CommonAssetsTest, BuildsTheModelOnceWithItsLookupsValuesAndSkipsKnownSideQuestNames) {
    // The data holds the edge cases checked below: the items come from an included file, where
    // {=$root}/_items leads to common/_items.json; sq_1 is named by both quest sections; and buff
    // is a single object instead of an array, yet is read as one record.
    project("common/_project.json", R"({"data": {"include": ["{=$root}/_items"],
        "case": [{"name": "case_1", "src": "harbour"}],
        "sideQuest": [{"name": "sq_1", "character": "ann"}],
        "characterQuest": [{"name": "sq_1", "character": "bob"}, {"name": "cq_1", "character": "bob"}],
        "minigame": [{"name": "pair_1", "type": "pair"}, {"name": "hex_1", "type": "hexagon"}],
        "bank": [{"name": "gold1", "sku": "ru.orvanta.quennet.gold1"}],
        "buff": {"name": "espresso", "type": "energy_regen"},
        "playRoomScore": {"missclick": {"time": [5, 10, 15]}}}})");
    project("common/_items.json", R"({"data": {"item": [
        {"name": "lamp", "type": "tool"}, {"name": "puzzle_1", "type": "puzzle", "pieces": ["pp_1_1"]},
        {"name": "pp_1_1", "type": "puzzle_piece", "target": "puzzle_1"}, {"name": "dust", "type": "research"},
        {"name": "rope", "type": "tool"}]}})");
    // A kept vector animation that does not convert is reported once and holds nothing up.
    write(dir / "app/common/x1/window_level_up_animated_vanim.zip", "not a zip");

    const auto common = start();
    ASSERT_TRUE(common->ready()) << common->error();
    EXPECT_EQ(starts, 1);
    // The second sq_1, from characterQuest, is passed over, while cq_1 after it is still added.
    EXPECT_EQ(common->sideQuests()->namesList(), (std::vector<std::optional<std::string>>{"sq_1", "cq_1"}));
    // Both lists count both minigames; the type of a record does not keep it out of either.
    EXPECT_EQ(common->minigamePairAssetList()->size(), 2u);
    EXPECT_EQ(common->minigameHexagonAssetList()->size(), 2u);
    EXPECT_EQ(common->getBankAsset("gold1")->sku(), "ru.orvanta.quennet.gold1");
    EXPECT_EQ(common->getBuffAsset("espresso")->type(), "energy_regen");
    EXPECT_EQ(common->getItemAsset("none"), nullptr);
    EXPECT_NE(common->getPuzzleItemAsset("puzzle_1"), nullptr);
    EXPECT_NE(common->getPuzzlePieceItemAsset("pp_1_1"), nullptr);
    EXPECT_NE(common->getResearchItemAsset("dust"), nullptr);
    // A lookup by kind gives null for an item of another kind just as for an unknown name: lamp is
    // a tool, pp_1_1 is a piece and none does not exist.
    for (const char* notOfTheKind : {"lamp", "pp_1_1", "none"}) {
        EXPECT_EQ(common->getPuzzleItemAsset(notOfTheKind), nullptr) << notOfTheKind;
        EXPECT_EQ(common->getResearchItemAsset(notOfTheKind), nullptr) << notOfTheKind;
    }
    EXPECT_EQ(common->getPuzzlePieceItemAsset("puzzle_1"), nullptr);
    // Only three times are given, 5, 10 and 15, so a count of 4 runs past the end and gets the
    // last one.
    EXPECT_EQ(in.getInstance<PlayRoomScoreAsset>()->timePunishment(4), 15);
    // The injector must hand out the very sections held by the records, not copies, so that all
    // users share one object.
    EXPECT_EQ(in.getInstance<ProjectSettingsAsset>(), common->records()->projectSettingsAsset());
    EXPECT_EQ(in.getInstance<UserLevelingAsset>(), common->records()->userLevelingAsset());
    EXPECT_EQ(common->environment(), in.getInstance<Environment>());
    EXPECT_EQ(common->injector(), &in);
    EXPECT_EQ(common->casesList(), nullptr);
    EXPECT_EQ(common->sideQuestsList(), nullptr);

    // A case's items follow the common ones, each group in file order.
    const auto caseAsset = common->caseAssetList()->getCase("case_1");
    // The case brings a new tool, anchor, and a second lamp. The expected list has lamp once and
    // in its common place, so a repeated name adds no further entry.
    common->records()->mergeCase(CaseProjectAssets(
        std::make_shared<AssetEnvironment>("case_1", nullptr), *caseAsset,
        platform::core::Value::fromJson(
            R"({"item": [{"name": "anchor", "type": "tool"}, {"name": "lamp", "type": "tool"}]})"),
        "harbour/_project.json"));
    std::vector<std::string> tools;
    for (const auto& item : common->getItemAssetsByType("tool")) tools.push_back(item->name().value_or(""));
    EXPECT_EQ(tools, (std::vector<std::string>{"lamp", "rope", "anchor"}));

    const std::string vector = "app:/common/x1/window_level_up_animated_vanim.zip";
    const auto item = cached<VectorAnimZipResourceItem>(vector);
    ASSERT_NE(item, nullptr);
    // The model was ready although this conversion may still have been running, so its failure is
    // waited for before the reports are counted.
    EXPECT_TRUE(until([&] { return item->conversionFailed(); }));
    EXPECT_EQ(reportsStartingWith("Error load resource " + vector), 1);
}

// A missing file is no error, unlike a broken one: the model becomes ready and the profile starts.
TEST_F(CommonAssetsTest, AMissingProjectFileGivesEmptyListsAndDefaultSectionsAndStartsTheProfile) {
    const auto common = start();
    ASSERT_TRUE(common->ready()) << common->error();
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(common->inventoryAsset()->inventoryItemList()->empty());
    // No file gave this value, so 30 is the default of the settings section.
    EXPECT_EQ(in.getInstance<ProjectSettingsAsset>()->adRewardEnergy(), 30);
}

TEST_F(CommonAssetsTest, ABrokenFileOrRecordIsReportedStartsNothingAndLetsGoOfTheFile) {
    struct Case {
        const char* text;
        const char* report;
    };
    // The two texts fail at different stages. The first is not valid JSON and is reported as a
    // failed load; the second parses, but its buffs share the name "a" and fail when the section
    // is built.
    for (const Case& c :
         {Case{R"({"data": {"item": [}})", "Error load resource app-storage:/common/_project.json"},
          Case{R"({"data": {"buff": [{"name": "a"}, {"name": "a"}]}})",
               "Project file common/_project.json: section buff: AssetStorage"}}) {
        SCOPED_TRACE(c.text);
        project("common/_project.json", c.text);
        // Reports pile up over both rounds, so only those after this point belong to the current
        // one.
        const size_t before = reports().size();
        const auto common = start();
        EXPECT_FALSE(common->ready());
        // The model's own error names the project file in both rounds, even where the report comes
        // from the loader.
        EXPECT_EQ(common->error().rfind("Project file common/_project.json", 0), 0u) << common->error();
        EXPECT_EQ(common->getBuffAsset("a"), nullptr);
        // Nothing may be published from a failed build, so the sections must not be mapped at all.
        EXPECT_FALSE(in.hasMapping<ProjectSettingsAsset>());
        EXPECT_FALSE(in.hasMapping<UserLevelingAsset>());
        // Letting go of the file also matters to this loop, as the next round writes another text
        // to the same address and has to see it read anew.
        EXPECT_FALSE(cachesAnyProjectFile());
        EXPECT_EQ(reportsStartingWith(c.report, before), 1);
    }
    EXPECT_EQ(starts, 0);
}
