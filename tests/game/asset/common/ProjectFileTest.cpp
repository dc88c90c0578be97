#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/cases/CaseAssetList.h"
#include "game/asset/common/cases/QuestAssetList.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/levels/UserLevelingAsset.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/asset/common/project/CommonProjectAssets.h"
#include "game/asset/common/project/ProjectFile.h"
#include "game/asset/common/project/ProjectFileLoader.h"
#include "game/asset/common/room/RoomAsset.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/asset/common/sideQuests/SideQuestsAssetList.h"
#include "game/model/assets/download/RequestJsonResourceItem.h"
#include "game/utils/trigger/Trigger.h"
#include "platform/core/ValueObject.h"
#include "platform/mvc/Injector.h"
#include "support/DeliveredItems.h"
#include "support/ProjectFolder.h"
#include "support/TempDir.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// An asset loader over files held in memory; it answers when told to, as the real
// one answers on a later turn of the loop.
class MemoryAssets : public Assets {
public:
    std::map<std::string, std::string> files;
    std::vector<std::string> asked;

    void registerRefer(const std::shared_ptr<IResourceRefer>& refer) override { _waiting.push_back(refer); }
    void removeRefer(const std::shared_ptr<IResourceRefer>& refer) override {
        std::erase(_waiting, refer);
        ++removed;
    }
    // Answers every request waiting now; returns whether there were any.
    bool answer() {
        const auto waiting = std::move(_waiting);
        _waiting.clear();
        for (const auto& refer : waiting) {
            std::vector<ResourceParam> list;
            refer->resourceList(list);
            IResourceRefer::Items items;
            for (const auto& param : list) {
                asked.push_back(param.url());
                const auto it = files.find(param.url());
                items[param.alias().value_or(param.url())] = _items.make<RequestJsonResourceItem>(
                    "app-storage:/" + param.url(), param.type(),
                    it == files.end() ? std::nullopt : std::optional<std::string>(it->second));
            }
            refer->resourcesComplete(items);
        }
        return !waiting.empty();
    }
    int removed = 0;

    std::shared_ptr<ResourceItem> getResourceItem(const std::shared_ptr<IResourceRefer>&,
                                                  const ResourceParam&) override {
        return nullptr;
    }
    bool isWorking() const override { return false; }
    bool isBackgroundWorking() const override { return false; }
    double currentProgressTotal() const override { return 0; }
    double currentProgress() override { return 0; }
    Trigger& trigger() override { return _trigger; }
    bool triggerValue() const override { return false; }
    TriggerSignal& triggerSignal() override { return _trigger.triggerSignal(); }

private:
    std::vector<std::shared_ptr<IResourceRefer>> _waiting;
    testsupport::DeliveredItems _items;
    Trigger _trigger;
};

struct ProjectLoad : ::testing::Test {
    std::shared_ptr<MemoryAssets> assets = std::make_shared<MemoryAssets>();
    std::optional<ProjectFileLoader::Result> result;

    ProjectFileLoader::Result load(const std::string& address = ProjectFile::COMMON_FILE,
                                   const std::string& caseFolder = "") {
        const auto loader = std::make_shared<ProjectFileLoader>(assets);
        loader->load(address, caseFolder, [this](const ProjectFileLoader::Result& r) { result = r; });
        while (assets->answer()) {
        }
        EXPECT_TRUE(result.has_value());
        return result.value_or(ProjectFileLoader::Result{Value::object(), "never answered"});
    }
};

std::string envelope(const std::string& data) {
    return R"({"data": )" + data + "}";
}

}  // namespace

TEST_F(ProjectLoad, IncludedArraysFollowTheIncludingFilesOwnAndOtherValuesReplaceWhole) {
    assets->files["common/_project.json"] = envelope(R"({"include": ["{=$root}/_items", "common/_more"],
        "item": [{"name": "lamp"}], "settings": {"craftAdCount": 7, "adRewardEnergy": 40}, "bank": {"name": "b1"}})");
    assets->files["common/_items.json"] =
        envelope(R"({"include": ["common/_deep"], "item": [{"name": "vase"}],
        "settings": {"craftAdCount": 9}})");
    assets->files["common/_deep.json"] = envelope(R"({"item": [{"name": "clock"}]})");
    assets->files["common/_more.json"] =
        envelope(R"({"item": [{"name": "rope"}], "bank": [{"name": "b2"}]})");
    const auto r = load();
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_FALSE(r.payload.asObject().has("include"));
    const CommonProjectAssets common(scope(), r.payload);
    EXPECT_EQ(common.inventoryAsset()->inventoryItemList()->namesList(),
              (std::vector<std::optional<std::string>>{"lamp", "vase", "clock", "rope"}));
    // The included `settings` replaces the including one whole: its energy is the default.
    EXPECT_EQ(common.projectSettingsAsset()->craftAdCount(), 9);
    EXPECT_EQ(common.projectSettingsAsset()->adRewardEnergy(), 30);
    // A single entry is no array, so the included array replaces it.
    EXPECT_EQ(common.bankAssetList()->namesList(), (std::vector<std::optional<std::string>>{"b2"}));
    EXPECT_EQ(assets->removed, 4);
}

TEST_F(ProjectLoad, ACaseFilesIncludesKnowTheCaseFolderAsRoot) {
    assets->files["harbour/_project.json"] = envelope(R"({"include": ["{=$root}/_rooms"], "room": []})");
    assets->files["harbour/_rooms.json"] = envelope(R"({"room": [{"name": "pier"}]})");
    const auto r = load("harbour/_project.json", "harbour");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.payload.get("room").asList().size(), 1u);
}

TEST_F(ProjectLoad, FilesThatCannotBeHadGiveNothingAndBrokenOnesFailNamingTheFile) {
    EXPECT_TRUE(load().ok());
    EXPECT_TRUE(result->payload.asObject().empty());

    assets->files["common/_project.json"] =
        envelope(R"({"include": ["common/_gone"], "item": {"name": "lamp"}})");
    auto r = load();
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.payload.get("item").get("name").toText(), "lamp");

    const std::vector<std::pair<std::string, std::string>> broken = {
        {"{\"data\": {\"item\": [}", "Project file common/_project.json is not valid JSON: "},
        {"[1, 2]", "Project file common/_project.json must hold one object, not list"},
        {"{\"data\": 5}", "Project file common/_project.json: section data must be an object, not number"},
        {envelope(R"({"include": "common/_x"})"),
         "Project file common/_project.json: section include must be a list of file names, not text"},
        {envelope(R"({"include": ["common/_project"]})"),
         "Project file common/_project.json includes common/_project.json, which includes it"}};
    for (const auto& [text, message] : broken) {
        assets->files["common/_project.json"] = text;
        r = load();
        EXPECT_EQ(r.error.substr(0, message.size()), message) << text;
        EXPECT_TRUE(r.payload.asObject().empty());
    }
    // A broken included file fails the whole load, named.
    assets->files["common/_project.json"] = envelope(R"({"include": ["common/_bad"]})");
    assets->files["common/_bad.json"] = "{oops";
    EXPECT_EQ(load().error.substr(0, 46), "Project file common/_bad.json is not valid JSO");
}

TEST_F(ProjectLoad, ADroppedLoaderNeverAnswers) {
    assets->files["common/_project.json"] = envelope("{}");
    bool answered = false;
    {
        const auto loader = std::make_shared<ProjectFileLoader>(assets);
        loader->load(ProjectFile::COMMON_FILE, "",
                     [&](const ProjectFileLoader::Result&) { answered = true; });
    }
    assets->answer();
    EXPECT_FALSE(answered);
    EXPECT_EQ(assets->removed, 1);
}

TEST(CommonProjectAssets, AnEmptyPayloadGivesEmptyListsAndDefaultSections) {
    const CommonProjectAssets common(scope(), Value::object());
    EXPECT_TRUE(common.caseAssetList()->empty());
    EXPECT_TRUE(common.inventoryAsset()->inventoryItemList()->empty());
    EXPECT_EQ(common.projectSettingsAsset()->adRewardTimer(), 21600000);
    EXPECT_EQ(common.playRoomScoreAsset()->timePunishment(1), 0);
    EXPECT_EQ(common.userLevelingAsset()->expAfterLastLevel(), 200);
}

TEST(CommonProjectAssets, ACharacterQuestNamedLikeASideQuestIsDropped) {
    const CommonProjectAssets common(scope(), json(R"({
        "sideQuest": [{"name": "sq_1", "character": "ann"}],
        "characterQuest": [{"name": "sq_1", "character": "bob"}, {"name": "cq_1", "character": "bob"}]})"));
    EXPECT_EQ(common.sideQuestsAssetList()->namesList(),
              (std::vector<std::optional<std::string>>{"sq_1", "cq_1"}));
}

TEST(CommonProjectAssets, AWrongShapeOrAFailingRecordNamesTheFileAndSection) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"item": "lamp"})",
         "Project file common/_project.json: section item must be an object or a list of "
         "objects, not text"},
        {R"({"buff": [{"name": "b"}, 3]})",
         "Project file common/_project.json: section buff must be an object or a "
         "list of objects, not number"},
        {R"({"settings": [1]})",
         "Project file common/_project.json: section settings must be an object, not list"},
        {R"({"anomaly": [{"name": "x", "type": "fog"}]})",
         "Project file common/_project.json: section anomaly: Value fog not exists in AnomalyStack"},
        {R"({"bank": [{"name": "b"}, {"name": "b"}]})",
         "Project file common/_project.json: section bank: AssetStorage [AssetStorage bank] already contains "
         "item b"}};
    for (const auto& [payload, message] : cases)
        EXPECT_EQ(failureOf([&, payload = payload] { CommonProjectAssets(scope(), json(payload)); }), message)
            << payload;
}

TEST(CommonProjectAssets, RegistersItsSectionsAndMergesCaseItemsKeepingTheCommonOnes) {
    const CommonProjectAssets common(scope(), json(R"({"case": [{"name": "case_1", "src": "harbour"}],
        "item": [{"name": "lamp", "price": 5}], "collection": [{"name": "shells"}],
        "playRoomScore": {"missclick": {"time": [4]}}})"));
    platform::mvc::Injector in;
    common.registerValues(in);
    EXPECT_EQ(in.getInstance<PlayRoomScoreAsset>(), common.playRoomScoreAsset());
    EXPECT_EQ(in.getInstance<ProjectSettingsAsset>(), common.projectSettingsAsset());

    const auto caseAsset = common.caseAssetList()->getCase("case_1");
    EXPECT_EQ(CaseProjectAssets::fileOf(*caseAsset), "harbour/_project.json");
    const CaseProjectAssets harbour(scope("case_1"), *caseAsset, json(R"({
        "item": [{"name": "lamp", "price": 9}, {"name": "anchor"}],
        "collection": [{"name": "shells", "rewardSoftMoney": 1}, {"name": "knots"}],
        "room": [{"name": "pier"}], "quest": [{"name": "1.1"}]})"),
                                    "harbour/_project.json");
    EXPECT_EQ(texts(harbour.roomAssetStorage()->getRoom("pier")->location()), Strings({"case_1", "pier"}));
    EXPECT_NE(harbour.questAssetList()->getQuest("1.1"), nullptr);
    common.mergeCase(harbour);
    EXPECT_EQ(common.inventoryAsset()->getItemAsset("lamp")->price(), 5);
    EXPECT_NE(common.inventoryAsset()->getItemAsset("anchor"), nullptr);
    EXPECT_EQ(common.collectionAsset()->getCollection("shells")->rewardSoftMoney(), 100);
    EXPECT_EQ(common.collectionAsset()->size(), 2u);
    EXPECT_EQ(failureOf([&] {
                  CaseProjectAssets(scope("case_1"), *caseAsset, json(R"({"room": 4})"),
                                    "harbour/_project.json");
              }),
              "Project file harbour/_project.json: section room must be an object or a list of objects, not "
              "number");
}

TEST(ProjectScopes, TemplatesKnowTheFilesRootCommonOrTheCaseId) {
    testsupport::TempDir dir;
    testsupport::ProjectFolder folder(dir.path());
    fs::create_directories(dir / "common");
    fs::create_directories(dir / "harbour");
    std::ofstream(dir / "common/_project.json")
        << R"({"data": {"case": {"name": "case_1", "src": "harbour"}, "bank": {"name": "b", "image": "{=$root}/b.png"}}})";
    std::ofstream(dir / "harbour/_project.json")
        << R"({"data": {"room": {"name": "pier", "src": "{=$root}/pier.zip"}}})";
    const CommonProjectAssets common(folder.scope("common"), folder.load(ProjectFile::COMMON_FILE));
    EXPECT_EQ(common.bankAssetList()->getBankAsset("b")->image(), "common/b.png");
    const auto caseAsset = common.caseAssetList()->getCase("case_1");
    const CaseProjectAssets harbour(folder.scope("case_1"), *caseAsset,
                                    folder.load(CaseProjectAssets::fileOf(*caseAsset), "harbour"),
                                    CaseProjectAssets::fileOf(*caseAsset));
    EXPECT_EQ(harbour.roomAssetStorage()->getRoom("pier")->src(), "case_1/pier.zip");
}

TEST(ProjectFile, FoldingLeavesTheParsedFilesAsTheyWere) {
    // The loader may hand the same parsed file to a later load.
    const Value including =
        json(R"({"include": ["x"], "item": [{"name": "a"}], "settings": {"craftAdCount": 1}})");
    const Value included =
        json(R"({"item": [{"name": "b"}], "settings": {"craftAdCount": 2}, "include": ["y"]})");
    const Value folded = ProjectFile::fold(including, {included});
    EXPECT_EQ(folded.toJson(), R"({"item":[{"name":"a"},{"name":"b"}],"settings":{"craftAdCount":2}})");
    EXPECT_EQ(including.get("item").asList().size(), 1u);
    EXPECT_TRUE(including.asObject().has("include"));
    EXPECT_EQ(included.get("item").asList().size(), 1u);
}
