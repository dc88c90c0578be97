#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../standart/DialogFixture.h"
#include "platform/display/Geometry.h"
#include "platform/mvc/CommandMap.h"
#include "support/FakePayments.h"

namespace game {
class SpecialOffer;
class SpecialOfferWindowView;
}  // namespace game

namespace offerwindowtest {

// The offer window from the game's own pack over the dialogs' player. The chest
// "offer_chest" drops a lamp, a gem (chance 0) and a coin; the offer "harbour" sells it for
// "sku.harbour" (the store's price "149", discount 2), and "nameless" sells a chest the
// catalogue lacks for a product the store does not know.
struct SpecialOfferWindowFixture : dialogtest::DialogFixture {
    std::shared_ptr<testsupport::FakePayments> payments;
    std::unique_ptr<platform::mvc::CommandMap> commandMap;
    // The "specialoffer" records, in place before SetUp.
    std::string offerRecords = R"(
        {"name": "harbour", "discount": 2, "character": "inspector_vera", "itemID": "offer_chest",
         "sku": "sku.harbour", "duration": 24, "onEvent": {"type": "payment"}},
        {"name": "nameless", "discount": 2, "character": "nobody", "itemID": "no_chest",
         "sku": "sku.unknown", "duration": 24, "onEvent": {"type": "payment"}})";
    int nextShown = 0;
    platform::mvc::ScopedConnection nextHeard;

    void SetUp() override;
    void TearDown() override;
    void enterMap();

    // The configured offer, running since `startedAgoMs`.
    std::shared_ptr<game::SpecialOffer> running(const std::string& name, double startedAgoMs = 0);
    std::shared_ptr<game::SpecialOfferWindowView> open(const std::shared_ptr<game::SpecialOffer>& offer);
    // A touch that begins and ends at a point of the stage.
    void tapAt(const game::SpecialOfferWindowView& window, float x, float y);
    // One finger's touch: it begins at the first point, moves through the others and ends
    // at the last, its target the object under the first.
    void touchPath(const game::SpecialOfferWindowView& window,
                   const std::vector<platform::display::Point>& path);
    // The window's pending cases "special_offer_window": their states.
    std::vector<std::string> windowCases();
};

}  // namespace offerwindowtest
