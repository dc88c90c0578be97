/*
 * Checks how project files are read from a storage folder, merged with the files they include and
 * turned into asset records. The ProjectLoad tests write JSON into a temporary folder, load it
 * through a ProjectFolder and look at the merged payload, the error text and whether the loaded
 * files were let go. The tests on CommonProjectAssets hand it a payload directly and compare the
 * sections it builds or the failure it raises. The remaining ones join both halves, from files on
 * disk to finished records.
 */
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
#include "game/model/assets/download/AssetsImpl.h"
#include "platform/core/ValueObject.h"
#include "platform/mvc/Injector.h"
#include "support/ProjectFolder.h"
#include "support/TempDir.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

// The project files of a storage folder, loaded as the game loads them.
struct ProjectLoad : ::testing::Test {
    // Declared before the ProjectFolder because members are built in declaration order and that
    // one takes this path. They are destroyed in reverse, so the ProjectFolder goes first.
    testsupport::TempDir dir;
    testsupport::ProjectFolder folder{dir.path()};

    // Writing a name again replaces its text, which lets one test try several contents for the
    // same file. The stream is a temporary, closed before the helper returns, so a load started
    // right after finds the whole text.
    void file(const std::string& relative, const std::string& text) {
        fs::create_directories((dir / relative).parent_path());
        std::ofstream(dir / relative, std::ios::binary) << text;
    }
    // Whether every file loaded has been let go of.
    bool released() {
        // The cast is unchecked: it relies on the injector answering Assets with an AssetsImpl,
        // through which the cache is reached.
        const auto loader = std::static_pointer_cast<AssetsImpl>(folder.injector().getInstance<Assets>());
        return loader->cache().empty();
    }
};

// The argument is pasted in as it stands, so it must itself be JSON text: "{}" becomes {"data":
// {}}.
std::string envelope(const std::string& data) {
    return R"({"data": )" + data + "}";
}

}  // namespace

TEST_F(ProjectLoad, IncludedArraysFollowTheIncludingFilesOwnAndOtherValuesReplaceWhole) {
    // The root template stands for common here, so the first include means common/_items. Include
    // names carry no extension; the file behind this one is common/_items.json.
    file("common/_project.json", envelope(R"({"include": ["{=$root}/_items", "common/_more"],
        "item": [{"name": "lamp"}], "settings": {"craftAdCount": 7, "adRewardEnergy": 40}, "bank": {"name": "b1"}})"));
    file("common/_items.json", envelope(R"({"include": ["common/_deep"], "item": [{"name": "vase"}],
        "settings": {"craftAdCount": 9}})"));
    file("common/_deep.json", envelope(R"({"item": [{"name": "clock"}]})"));
    file("common/_more.json", envelope(R"({"item": [{"name": "rope"}], "bank": [{"name": "b2"}]})"));
    const auto r = folder.result(ProjectFile::COMMON_FILE);
    ASSERT_TRUE(r.ok()) << r.error;
    // The include list directs the merge and is not part of its result.
    EXPECT_FALSE(r.payload.asObject().has("include"));
    const CommonProjectAssets common(scope(), r.payload);
    // The merge goes depth first: lamp is the file's own, vase comes from _items, clock from
    // _deep, which _items includes, and only then rope from _more.
    EXPECT_EQ(common.inventoryAsset()->inventoryItemList()->namesList(),
              (std::vector<std::optional<std::string>>{"lamp", "vase", "clock", "rope"}));
    // The included `settings` replaces the including one whole: its energy is the default.
    EXPECT_EQ(common.projectSettingsAsset()->craftAdCount(), 9);
    // A value of 40 here would mean that the two settings objects had been joined key by key.
    EXPECT_EQ(common.projectSettingsAsset()->adRewardEnergy(), 30);
    // A single entry is no array, so the included array replaces it.
    EXPECT_EQ(common.bankAssetList()->namesList(), (std::vector<std::optional<std::string>>{"b2"}));
    EXPECT_TRUE(released());
}

TEST_F(ProjectLoad, ACaseFilesIncludesKnowTheCaseFolderAsRoot) {
    // The file's own room list is empty but still an array, so the included one is appended to it:
    // 0 + 1 gives the single room expected below.
    file("case_12/_project.json", envelope(R"({"include": ["{=$root}/_rooms"], "room": []})"));
    file("case_12/_rooms.json", envelope(R"({"room": [{"name": "pier"}]})"));
    const auto r = folder.result("case_12/_project.json");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.payload.get("room").asList().size(), 1u);
}

TEST_F(ProjectLoad, FilesThatCannotBeHadGiveNothingAndBrokenOnesFailNamingTheFile) {
    // No file has been written yet. A missing top file counts as success with an empty object, so
    // callers cannot tell it from a file without sections by the result's ok flag.
    auto r = folder.result(ProjectFile::COMMON_FILE);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.payload.asObject().empty());

    // An include that cannot be had, or is broken, adds nothing.
    file("common/_project.json",
         envelope(R"({"include": ["common/_gone", "common/_bad"], "item": {"name": "lamp"}})"));
    // The same kind of broken text that fails a load as the top file is passed over when it is
    // only included.
    file("common/_bad.json", "{oops");
    r = folder.result(ProjectFile::COMMON_FILE);
    ASSERT_TRUE(r.ok()) << r.error;
    // The single item stays an object: with nothing to merge into it, it is not wrapped in a list.
    EXPECT_EQ(r.payload.toJson(), R"({"item":{"name":"lamp"}})");

    // Stays on disk through the whole table but matters only to the last row, where the top file
    // includes it and it includes the top file back. Unlike a missing or broken include, such a
    // circle fails the whole load.
    file("common/_loop.json", envelope(R"({"include": ["common/_project"]})"));
    // Each row holds a text for common/_project.json and the start of the error it must give. In
    // the circle rows the file named first is the one whose include closes the circle: the top
    // file itself, then common/_loop.json.
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"{\"data\": {\"item\": [}", "Project file common/_project.json is not JSON: "},
        {"[1, 2]", "Project file common/_project.json must hold one object, not list"},
        {"{\"data\": 5}", "Project file common/_project.json has no \"data\" object (it holds number)"},
        {envelope(R"({"include": "common/_x"})"),
         "Project file common/_project.json: include must be a list of file names, not text"},
        {envelope(R"({"include": ["common/_project"]})"),
         "Project file common/_project.json includes common/_project.json, which includes it"},
        {envelope(R"({"include": ["common/_loop"]})"),
         "Project file common/_loop.json includes common/_project.json, which includes it"}};
    for (const auto& [text, message] : broken) {
        file("common/_project.json", text);
        r = folder.result(ProjectFile::COMMON_FILE);
        // Only the start is compared, because the "is not JSON" message goes on with details of
        // the parse error. An error shorter than the expected text still fails the check.
        EXPECT_EQ(r.error.substr(0, message.size()), message) << text;
        EXPECT_TRUE(r.payload.asObject().empty());
        // A failed load must let go of its files too, even when they include each other.
        EXPECT_TRUE(released()) << text;
    }
}

TEST_F(ProjectLoad, FilesIncludingTheSameOneEachGetItsPayloadWhole) {
    // The shared include is loaded once and merged into each without changing.
    file("common/_project.json",
         envelope(R"({"include": ["common/_shared", "common/_other"], "item": [{"name": "a"}]})"));
    file("common/_other.json", envelope(R"({"include": ["common/_shared"], "item": [{"name": "b"}]})"));
    file("common/_shared.json", envelope(R"({"item": [{"name": "s"}]})"));
    const auto r = folder.result(ProjectFile::COMMON_FILE);
    ASSERT_TRUE(r.ok()) << r.error;
    // The merge does not remove duplicates: s appears once for the direct include and once more
    // through _other, after that file's own b.
    EXPECT_EQ(r.payload.toJson(), R"({"item":[{"name":"a"},{"name":"s"},{"name":"b"},{"name":"s"}]})");
}

TEST_F(ProjectLoad, ADroppedLoaderNeverAnswers) {
    file("common/_project.json", envelope("{}"));
    bool answered = false;
    {
        // The only owner of the loader is this local pointer, so the loader is released when the
        // block ends, before the turns below give the load a chance to finish.
        const auto loader = std::make_shared<ProjectFileLoader>(folder.injector().getInstance<Assets>());
        loader->load(ProjectFile::COMMON_FILE, [&](const ProjectFileLoader::Result&) { answered = true; });
    }
    // Lets pending work run, so that a late answer would show up; without these turns the check
    // below would pass for any loader.
    folder.turns(20);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(released());
}

// Two loads of one file at once share its item; each payload is its taker's own.
TEST_F(ProjectLoad, LoadsOfTheSameFileAtOnceEachGetAPayloadOfTheirOwn) {
    file("common/_project.json", envelope(R"({"include": ["common/_shared"], "item": [{"name": "a"}]})"));
    file("common/_shared.json", envelope(R"({"item": [{"name": "s"}], "settings": {"craftAdCount": 9}})"));
    const auto assets = folder.injector().getInstance<Assets>();
    std::vector<ProjectFileLoader::Result> answers;
    const auto first = std::make_shared<ProjectFileLoader>(assets);
    const auto second = std::make_shared<ProjectFileLoader>(assets);
    // Both loads are started before any turn runs, so they overlap. One after the other, they
    // would not test the sharing of a file in flight.
    for (const auto& loader : {first, second})
        loader->load(ProjectFile::COMMON_FILE,
                     [&](const ProjectFileLoader::Result& r) { answers.push_back(r); });
    folder.turns(50);
    ASSERT_EQ(answers.size(), 2u);
    // Changes the first answer at three places: a new entry in the item list, a key inside the
    // included entry s at index 1, and a key in the settings section. A list or object still
    // shared between the two payloads would show the change in the second answer.
    answers[0].payload.get("item").push(Value::object());
    answers[0].payload.get("item").at(1).set("name", "changed");
    answers[0].payload.get("settings").set("craftAdCount", 1);
    EXPECT_EQ(answers[1].payload.toJson(),
              R"({"item":[{"name":"a"},{"name":"s"}],"settings":{"craftAdCount":9}})");
    EXPECT_TRUE(released());
    // A later load must also give the values from disk, not the edits made to an earlier answer.
    EXPECT_EQ(folder.load(ProjectFile::COMMON_FILE).toJson(),
              R"({"item":[{"name":"a"},{"name":"s"}],"settings":{"craftAdCount":9}})");
}

// The records keep what they read alive: the loader, the asset loader and the payload
// may all be gone.
TEST(ProjectRecords, RecordsOutliveTheLoaderAndTheFilesTheyWereReadFrom) {
    testsupport::TempDir dir;
    // Too long for the buffer a string object keeps inside itself, so its characters live in
    // separate memory. A record that only pointed at the payload's text would be left with freed
    // memory.
    const std::string longName = "a lamp whose name is far longer than a short text";
    fs::create_directories(dir / "common");
    std::ofstream(dir / ProjectFile::COMMON_FILE, std::ios::binary)
        << envelope(R"({"include": ["common/_more"], "item": [{"name": ")" + longName +
                    R"(", "price": 5}], "settings": {"craftAdCount": 7}})");
    std::ofstream(dir / "common/_more.json", std::ios::binary)
        << envelope(R"({"item": [{"name": "rope", "price": 2}]})");
    std::shared_ptr<CommonProjectAssets> common;
    {
        // The ProjectFolder is a local of this block rather than a fixture member, so that it is
        // destroyed before the records are read. Only the CommonProjectAssets pointer leaves the
        // block.
        testsupport::ProjectFolder folder(dir.path());
        common = std::make_shared<CommonProjectAssets>(folder.scope("common"),
                                                       folder.load(ProjectFile::COMMON_FILE));
    }
    EXPECT_EQ(common->inventoryAsset()->inventoryItemList()->namesList(),
              (std::vector<std::optional<std::string>>{longName, "rope"}));
    EXPECT_EQ(common->inventoryAsset()->getItemAsset(longName)->price(), 5);
    EXPECT_EQ(common->inventoryAsset()->getItemAsset("rope")->source().get("name").asText(), "rope");
    EXPECT_EQ(common->projectSettingsAsset()->craftAdCount(), 7);
}

// The object sections are built even when their key is missing, so their accessors can be followed
// without a null check and answer with default values.
TEST(CommonProjectAssets, AnEmptyPayloadGivesEmptyListsAndDefaultSections) {
    const CommonProjectAssets common(scope(), Value::object());
    EXPECT_TRUE(common.caseAssetList()->empty());
    EXPECT_TRUE(common.inventoryAsset()->inventoryItemList()->empty());
    EXPECT_EQ(common.projectSettingsAsset()->adRewardTimer(), 21600000);
    EXPECT_EQ(common.playRoomScoreAsset()->timePunishment(1), 0);
    EXPECT_EQ(common.userLevelingAsset()->expAfterLastLevel(), 200);
}

// Two quests of one name are a failure within one list, but across these two lists the side quest
// wins quietly. The kept names run side quests first, then the character quests that are new.
TEST(CommonProjectAssets, ACharacterQuestNamedLikeASideQuestIsDropped) {
    const CommonProjectAssets common(scope(), json(R"({
        "sideQuest": [{"name": "sq_1", "character": "ann"}],
        "characterQuest": [{"name": "sq_1", "character": "bob"}, {"name": "cq_1", "character": "bob"}]})"));
    EXPECT_EQ(common.sideQuestsAssetList()->namesList(),
              (std::vector<std::optional<std::string>>{"sq_1", "cq_1"}));
}

TEST(CommonProjectAssets, AWrongShapeOrAFailingRecordNamesTheFileAndSection) {
    // The rows cover a text where records belong, a bad entry after a good one, a list where one
    // object belongs, a record that fails while being read, and a repeated name. In the last two
    // the record's own message follows the section name.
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
    // The payload is captured by an explicit copy because C++17 does not let a lambda capture a
    // structured binding by name alone.
    for (const auto& [payload, message] : cases)
        EXPECT_EQ(failureOf([&, payload = payload] { CommonProjectAssets(scope(), json(payload)); }), message)
            << payload;
}

// Every section from one row on is broken: the failure names that row's section, so no
// later row is read before it.
TEST(CommonProjectAssets, BuildsItsRowsInTheirOrder) {
    // The position in the vector sets the expected order; the row number is only printed when a
    // check fails.
    struct Row {
        int row;
        const char* key;
        const char* shape;  // what the section must be
    };
    const char* const LIST = "an object or a list of objects";
    const char* const ONE = "an object";
    // The numbers have gaps, and 15 stands twice because item and category share a row, with item
    // checked first. A new section must be inserted here at the place where the constructor reads
    // it.
    const std::vector<Row> rows = {{1, "phoneContact", LIST},    {2, "case", LIST},
                                   {3, "event", LIST},           {4, "sideQuest", LIST},
                                   {5, "characterQuest", LIST},  {6, "repeatedQuest", LIST},
                                   {7, "dailyQuest", LIST},      {8, "dialog", LIST},
                                   {9, "subtitles", LIST},       {10, "marathon", ONE},
                                   {11, "stat", LIST},           {12, "tutorial", LIST},
                                   {13, "buff", LIST},           {14, "bank", LIST},
                                   {15, "item", LIST},           {15, "category", LIST},
                                   {16, "collection", LIST},     {17, "snetchen", LIST},
                                   {18, "anomaly", LIST},        {19, "minigame", LIST},
                                   {21, "decorItem", LIST},      {22, "specialoffer", LIST},
                                   {23, "comfortLevel", LIST},   {24, "userLevel", LIST},
                                   {25, "roomSkillLevel", LIST}, {28, "repeatedQuestConfig", ONE},
                                   {30, "playerProfile", ONE},   {31, "playRoomScore", ONE},
                                   {32, "playRoomZoom", ONE},    {33, "settings", ONE},
                                   {34, "roomAdSettings", ONE}};
    for (size_t first = 0; first < rows.size(); ++first) {
        platform::core::Value payload = platform::core::Value::object();
        // A number suits neither shape, so each section set here would fail. With first = 1,
        // phoneContact is left out and passes, and the failure must name case; if event were read
        // earlier, it would be named instead.
        for (size_t i = first; i < rows.size(); ++i) payload.set(rows[i].key, platform::core::Value(7));
        EXPECT_EQ(failureOf([&] { CommonProjectAssets(scope(), payload); }),
                  std::string("Project file common/_project.json: section ") + rows[first].key + " must be " +
                      rows[first].shape + ", not number")
            << "row " << rows[first].row;
    }
}

TEST(CommonProjectAssets, RegistersItsSectionsAndMergesCaseItemsKeepingTheCommonOnes) {
    const CommonProjectAssets common(scope(), json(R"({"case": [{"name": "case_1", "src": "harbour"}],
        "item": [{"name": "lamp", "price": 5}], "collection": [{"name": "shells"}],
        "playRoomScore": {"missclick": {"time": [4]}}})"));
    platform::mvc::Injector in;
    // Registers the leveling section without the project settings, which are mapped only by
    // registerValues. Calling both on one injector is allowed.
    common.registerLevelValues(in);
    EXPECT_EQ(in.getInstance<UserLevelingAsset>(), common.userLevelingAsset());
    EXPECT_FALSE(in.hasMapping<ProjectSettingsAsset>());
    common.registerValues(in);
    EXPECT_EQ(in.getInstance<PlayRoomScoreAsset>(), common.playRoomScoreAsset());
    EXPECT_EQ(in.getInstance<ProjectSettingsAsset>(), common.projectSettingsAsset());

    const auto caseAsset = common.caseAssetList()->getCase("case_1");
    // The path comes from the case's src, not from its name case_1.
    EXPECT_EQ(CaseProjectAssets::fileOf(*caseAsset), "harbour/_project.json");
    const CaseProjectAssets harbour(scope("case_1"), *caseAsset, json(R"({
        "item": [{"name": "lamp", "price": 9}, {"name": "anchor"}],
        "collection": [{"name": "shells", "rewardSoftMoney": 1}, {"name": "knots"}],
        "room": [{"name": "pier"}], "quest": [{"name": "1.1"}]})"),
                                    "harbour/_project.json");
    EXPECT_EQ(texts(harbour.roomAssetStorage()->getRoom("pier")->location()), Strings({"case_1", "pier"}));
    EXPECT_NE(harbour.questAssetList()->getQuest("1.1"), nullptr);
    // The case's entries go into the lists that common already hands out, so they grow although
    // common is const. Names already present are skipped: lamp keeps price 5 instead of 9, and
    // anchor is added.
    common.mergeCase(harbour);
    EXPECT_EQ(common.inventoryAsset()->getItemAsset("lamp")->price(), 5);
    EXPECT_NE(common.inventoryAsset()->getItemAsset("anchor"), nullptr);
    // The common entry gives no reward, so 100 is the default. Even that is kept over the case's
    // explicit 1, because the existing record stays whole.
    EXPECT_EQ(common.collectionAsset()->getCollection("shells")->rewardSoftMoney(), 100);
    EXPECT_EQ(common.collectionAsset()->size(), 2u);
    // Case failures carry the file name passed to the constructor, so it must match the file the
    // payload came from.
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
    // The sections hold single objects instead of lists; each is read as a list of one.
    std::ofstream(dir / "common/_project.json")
        << R"({"data": {"case": {"name": "case_1", "src": "harbour"}, "bank": {"name": "b", "image": "{=$root}/b.png"}}})";
    std::ofstream(dir / "harbour/_project.json")
        << R"({"data": {"room": {"name": "pier", "src": "{=$root}/pier.zip"}}})";
    const CommonProjectAssets common(folder.scope("common"), folder.load(ProjectFile::COMMON_FILE));
    EXPECT_EQ(common.bankAssetList()->getBankAsset("b")->image(), "common/b.png");
    const auto caseAsset = common.caseAssetList()->getCase("case_1");
    const CaseProjectAssets harbour(folder.scope("case_1"), *caseAsset,
                                    folder.load(CaseProjectAssets::fileOf(*caseAsset)),
                                    CaseProjectAssets::fileOf(*caseAsset));
    // The root is the one given to the scope, case_1, although the file lies in the harbour
    // folder.
    EXPECT_EQ(harbour.roomAssetStorage()->getRoom("pier")->src(), "case_1/pier.zip");
}
