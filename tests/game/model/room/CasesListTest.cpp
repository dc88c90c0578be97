/*
 * Loads small cases written as inline JSON into a case list, opens it, and checks which room
 * profiles its case profiles then answer with. The order counts: the base set-up runs before the
 * list is instantiated from the injector, and the cases are loaded before the opening that makes
 * their profiles. The log is watched as well, since a room left out shows itself there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RoomProfileFixture.h"
#include "game/asset/common/cases/CaseAsset.h"
#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/common/project/CaseProjectAssets.h"
#include "game/model/cases/CaseProfile.h"
#include "game/model/cases/CasesList.h"
#include "platform/core/Log.h"

using namespace game;
using namespace roomtest;
using Strings = std::vector<std::string>;

namespace {

struct CasesListTest : RoomProfileFixture {
    std::shared_ptr<CasesList> cases;

    void SetUp() override {
        RoomProfileFixture::SetUp();
        cases = injector->instantiate<CasesList>();
    }

    // The id doubles as name, source and folder: "case_1" gives the project path
    // "case_1/_project.json".
    void load(const std::string& id, const std::string& project) {
        auto caseAsset = std::make_shared<CaseAsset>(
            recordtest::scope(), recordtest::json(R"({"name": ")" + id + R"(", "src": ")" + id + R"("})"));
        auto records =
            std::make_shared<CaseProjectAssets>(std::make_shared<AssetEnvironment>(id, nullptr), *caseAsset,
                                                recordtest::json(project), id + "/_project.json");
        cases->addLoadedCase(caseAsset, records);
    }

    static Strings names(const std::vector<std::shared_ptr<PlayRoomProfile>>& rooms) {
        Strings out;
        for (const auto& room : rooms) out.push_back(room->roomName());
        return out;
    }
};

}  // namespace

TEST_F(CasesListTest, OpeningTheCaseRegistersAProfilePerRoomOfEveryLoadedCase) {
    load("case_1", R"({"room": [{"name": "pier"}, {"name": "dock"}], "character": [{"name": "anna"}]})");
    load("case_2", R"({"room": [{"name": "mill"}, {"name": "attic:west"}]})");
    Strings logged;
    // Only the list's own lines are kept, so other logging cannot upset the exact comparison
    // below. The sink holds a reference to a local and must be taken off before the test ends.
    platform::core::Log::setSink([&](platform::core::LogLevel, const std::string& line) {
        if (line.rfind("CasesList", 0) == 0) logged.push_back(line);
    });
    cases->openCurrentCase();
    platform::core::Log::setSink(nullptr);

    ASSERT_EQ(cases->caseProfiles().size(), 2u);
    // A reference into the list's own profiles: do not read it after the second opening, which
    // starts them over.
    const auto& harbour = cases->caseProfiles()[0];
    // Every registered profile answers the request, whichever case asks.
    EXPECT_EQ(names(harbour->rooms()), (Strings{"pier", "dock", "mill"}));
    ASSERT_NE(harbour->getRoom("dock"), nullptr);
    EXPECT_TRUE(harbour->getRoom("dock")->unlocked());
    EXPECT_EQ(harbour->getRoom("attic:west"), nullptr);
    EXPECT_EQ(logged, Strings{"CasesList: room attic:west is left out: its case id or name holds \":\""});
    EXPECT_TRUE(harbour->allActiveTasks().empty());
    ASSERT_NE(cases->getCharacterAsset("anna"), nullptr);
    EXPECT_EQ(cases->getCharacterAsset("boris"), nullptr);

    // Removing a case removes its rooms: they no longer answer.
    harbour->remove();
    // Index 1 still means case_2, because removing a case profile leaves its entry in the list.
    EXPECT_EQ(names(cases->caseProfiles()[1]->rooms()), Strings{"mill"});
    // Opening again starts over without doubles.
    cases->openCurrentCase();
    EXPECT_EQ(names(cases->caseProfiles()[1]->rooms()), (Strings{"pier", "dock", "mill"}));
    cases->remove();
    EXPECT_TRUE(cases->caseProfiles().empty());
}
