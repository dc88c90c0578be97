#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/research/Researches.h"
#include "game/view/room/screen/ApplicationScreenFixture.h"
#include "platform/native/EventJournal.h"
#include "platform/native/OfferWallSdk.h"

namespace game {
class CaseProfile;
class CraftItem;
class GameLocation;
class LaboratoryScreenView;
class PlayRoomProfile;
class NtfCraftRemoved;
class NtfCraftStarted;
class OfferWallController;
}  // namespace game

namespace labtest {

// The researches as the test sets them: each added one is announced, a ready one is taken.
struct TestResearches final : game::Researches {
    std::shared_ptr<game::NtfCraftStarted> started;
    std::shared_ptr<game::NtfCraftRemoved> removed;
    std::vector<std::shared_ptr<game::CraftBlueprintItemAsset>> blueprints;
    std::vector<std::shared_ptr<game::CraftItem>> active;
    std::vector<std::string> taken;

    void startCraft(const std::shared_ptr<game::CraftBlueprintItemAsset>&) override {}
    bool removeCraft(const std::shared_ptr<game::CraftItem>& research) override;
    std::vector<double> remainingTimes(const std::string&) const override { return {}; }
    std::vector<std::shared_ptr<game::CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string& location) const override;
    std::vector<std::shared_ptr<game::CraftItem>> getActiveResearchesForLab(
        const std::string&) const override {
        return active;
    }
};

// The harbour laboratory on its screen, as the application view shows it: the demo's
// laboratory pack and room picture, the laboratory's views mapped to their mediators as the
// game maps them, researches the test sets, and the offer wall's sandbox, not connected
// until the test connects it.
struct LaboratoryFixture : roomscreentest::ApplicationScreenFixture {
    LaboratoryFixture();
    ~LaboratoryFixture() override;
    std::shared_ptr<TestResearches> researches = std::make_shared<TestResearches>();
    std::shared_ptr<game::CaseProfile> harbour;
    std::shared_ptr<game::PlayRoomProfile> labRoom;
    std::shared_ptr<game::GameLocation> lab;
    std::vector<std::string> closedRooms;
    int noCrafts = 0;
    int mapRequests = 0;
    platform::native::EventJournal journal{clock, ""};
    platform::native::OfferWallSdk offerWallSdk{journal};
    std::shared_ptr<game::OfferWallController> offerWall;
    // Whether SetUp maps the video panel to its mediator (a benchmark maps its own).
    bool mapAdPanel = true;

    void SetUp() override;
    void TearDown() override;

    // A research of the blueprint, started `agoMs` before now.
    std::shared_ptr<game::CraftItem> research(const std::string& blueprint, double agoMs = 0);
    // The laboratory opened, played until its slots, top bar and cards are in.
    std::shared_ptr<game::LaboratoryScreenView> openLaboratory();
    std::shared_ptr<game::LaboratoryScreenView> laboratory() const;
};

}  // namespace labtest
