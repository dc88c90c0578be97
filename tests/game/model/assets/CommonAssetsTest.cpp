#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/bank/BankAssetList.h"
#include "game/asset/common/buffs/BuffAssetList.h"
#include "game/asset/common/inventory/InventoryAsset.h"
#include "game/asset/common/settings/PlayRoomScoreAsset.h"
#include "game/asset/common/settings/ProjectSettingsAsset.h"
#include "game/model/assets/CommonAssets.h"
#include "game/notify/NtfInitUserProfile.h"
#include "platform/core/Log.h"
#include "support/ProjectFolder.h"
#include "support/TempDir.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

struct CommonAssetsFixture : ::testing::Test {
    testsupport::TempDir dir;
    std::unique_ptr<testsupport::ProjectFolder> folder;
    std::shared_ptr<NtfInitUserProfile> started = std::make_shared<NtfInitUserProfile>();
    int starts = 0;

    void SetUp() override {
        folder = std::make_unique<testsupport::ProjectFolder>(dir.path());
        folder->injector().map<NtfInitUserProfile>().toValue(started);
        started->add([this] { ++starts; });
    }
    void write(const std::string& file, const std::string& text) {
        fs::create_directories((dir / file).parent_path());
        std::ofstream(dir / file) << text;
    }
    std::shared_ptr<CommonAssets> start() {
        auto assets = std::make_shared<CommonAssets>();
        assets->inject(folder->injector());
        assets->register_();
        folder->turns(5);
        return assets;
    }
};

}  // namespace

TEST_F(CommonAssetsFixture, BuildsTheCommonFileRegistersItsSectionsAndStartsTheProfile) {
    write("common/_project.json", R"({"data": {"include": ["{=$root}/_shop"],
        "item": [{"name": "bomb", "type": "powerUP"}, {"name": "lamp"}],
        "playRoomScore": {"missclick": {"time": [5, 10, 15]}}}})");
    write("common/_shop.json", R"({"data": {"bank": [{"name": "gold1", "sku": "ru.orvanta.quennet.gold1"}],
        "buff": {"name": "espresso", "type": "energy_regen"}}})");
    const auto assets = start();
    ASSERT_TRUE(assets->ready()) << assets->error();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(folder->injector().getInstance<PlayRoomScoreAsset>()->timePunishment(4), 15);
    EXPECT_EQ(folder->injector().getInstance<ProjectSettingsAsset>()->adRewardEnergy(), 30);
    EXPECT_EQ(assets->getBankAsset("gold1")->sku(), "ru.orvanta.quennet.gold1");
    EXPECT_EQ(assets->getBuffAsset("espresso")->type(), "energy_regen");
    EXPECT_EQ(assets->getItemAssetsByType("powerUP").size(), 1u);
    EXPECT_NE(assets->getItemAsset("lamp"), nullptr);
}

TEST_F(CommonAssetsFixture, AMissingFileGivesDefaultsAndABrokenOneNeitherRegistersNorStarts) {
    auto assets = start();
    ASSERT_TRUE(assets->ready());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(assets->inventoryAsset()->inventoryItemList()->empty());

    std::vector<std::string> lines;
    platform::core::Log::setSink(
        [&](platform::core::LogLevel, const std::string& line) { lines.push_back(line); });
    for (const char* text :
         {R"({"data": {"buff": [{"name": "a"}, {"name": "a"}]}})", R"({"data": {"item": [}})"}) {
        folder = std::make_unique<testsupport::ProjectFolder>(dir.path());
        folder->injector().map<NtfInitUserProfile>().toValue(started);
        write("common/_project.json", text);
        assets = start();
        EXPECT_FALSE(assets->ready()) << text;
        EXPECT_EQ(assets->getBuffAsset("a"), nullptr);
        EXPECT_FALSE(folder->injector().hasMapping<ProjectSettingsAsset>());
        EXPECT_EQ(assets->error().rfind("Project file common/_project.json", 0), 0u) << assets->error();
    }
    platform::core::Log::setSink(nullptr);
    EXPECT_EQ(starts, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("section buff"), std::string::npos) << lines.front();
}
