/*
 * Sets up a player on the map with special offers configured and a fake store, and gives the tests
 * ways to open an offer's window, touch it and read what it reported. SetUp edits the project's
 * texts before the base reads them, then maps the payments, notes and mediators and enters the
 * map. A test takes an offer from running(), hands it to open(), and acts through tapAt() or
 * touchPath(). Taps in the window reach the same fake store that the tests inspect, and
 * windowCases() reads the reports back from the local store.
 */
#include "SpecialOfferWindowFixture.h"

#include "game/GlobalConst.h"
#include "game/asset/common/specialOffer/SpecialOfferAssetList.h"
#include "game/model/assets/CommonAssets.h"
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"
#include "game/model/screens/CurrentScreen.h"
#include "game/model/screens/LocationType.h"
#include "game/model/social/SocialController.h"
#include "game/model/specialOffer/SpecialOffer.h"
#include "game/notify/NtfAddInAppItem.h"
#include "game/notify/NtfApplyPurchase.h"
#include "game/notify/NtfPreloaderCompleted.h"
#include "game/notify/NtfShowItemInfo.h"
#include "game/notify/NtfShowNextActiveOffer.h"
#include "game/view/windows/specialOffer/SpecialOfferItemMediator.h"
#include "game/view/windows/specialOffer/SpecialOfferItemView.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowMediator.h"
#include "game/view/windows/specialOffer/SpecialOfferWindowView.h"
#include "platform/display/Stage.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/LocalStore.h"

namespace offerwindowtest {

void SpecialOfferWindowFixture::SetUp() {
    const std::string offers = R"(
      "specialoffer": [)" + offerRecords +
                               R"(],
      "item": [
        {"name": "offer_chest", "type": "chest", "image": "items/chest.png",
         "dropItem": [{"name": "lamp", "count": 3, "chance": 50}, {"name": "gem", "count": 2, "chance": 0},
                      {"name": "coin_a", "count": 5, "chance": 20}]},)";
    // Slips the offers and the chest in front of the project's own items. The inserted text opens
    // the item list again and ends with a comma, so at least one item must follow. If the project
    // had no such opening, find() would give npos and replace() would throw.
    project.replace(project.find("\"item\": ["), std::string("\"item\": [").size(), offers);
    englishTexts += "@window_special_offer\n#timer\ntext:Ends in\n#btn_buy\nlabel:Buy\n";
    packs.push_back("window_special_offer");
    DialogFixture::SetUp();
    payments = std::make_shared<testsupport::FakePayments>();
    // With the discount of 2 in the "harbour" record, this price of 149 leads to an old price of
    // 298.
    payments->addProduct({"sku.harbour", "", "149", "RUB"});
    payments->connect();
    // Mapped as a value under the interface, so whoever asks for payments gets the very object the
    // tests look into.
    in.map<game::IPayments>().toValue(std::static_pointer_cast<game::IPayments>(payments));
    in.map<game::NtfAddInAppItem>().asSingleton();
    in.map<game::NtfApplyPurchase>().asSingleton();
    in.map<game::NtfShowNextActiveOffer>().asSingleton();
    if (!in.hasMapping<game::NtfShowItemInfo>()) in.map<game::NtfShowItemInfo>().asSingleton();
    in.map<game::SocialController>().asSingleton();
    mediators->map<game::SpecialOfferWindowView>().toMediator<game::SpecialOfferWindowMediator>();
    mediators->map<game::SpecialOfferItemView>().toMediator<game::SpecialOfferItemMediator>();
    // Comes after the payments and the notes are mapped, so that the controller can find them.
    in.getInstance<game::SocialController>()->initOnlyPayment();
    nextHeard = in.getInstance<game::NtfShowNextActiveOffer>()->add([this] { ++nextShown; });
    enterMap();
}

// The window shows over the map only.
void SpecialOfferWindowFixture::enterMap() {
    const auto screen = in.getInstance<game::CurrentScreen>();
    in.getInstance<game::NtfPreloaderCompleted>()->dispatch();
    ASSERT_TRUE(until([&] { return screen->townAsset() != nullptr; }));
    game::ScreenQueue::Item announced;
    // Listens for this one change only: the connection ends with the function, and so does the
    // reference to the local `announced`.
    platform::mvc::ScopedConnection adding =
        screen->addScreen().add([&](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                    const game::ScreenQueue::Callback&) { announced = item; });
    screen->changeLocation(game::LocationType::MAP);
    // Checked with no wait in between, so the announcement has to arrive during changeLocation()
    // itself. The item is held back until its suspender is released, and only then is the screen
    // declared ready.
    ASSERT_TRUE(announced && announced->isSuspended());
    announced->suspender()->release();
    screen->dispatchScreenReady();
}

// The listener is dropped before the windows close, so a note sent on closing no longer counts.
// The windows close while the base's injector and stage still exist.
void SpecialOfferWindowFixture::TearDown() {
    nextHeard.reset();
    windows->closeAllWindows();
    commandMap.reset();
    DialogFixture::TearDown();
}

// Builds a new offer on each call, so two calls with one name share the configured asset but not
// their state.
std::shared_ptr<game::SpecialOffer> SpecialOfferWindowFixture::running(const std::string& name,
                                                                       double startedAgoMs) {
    const auto list = in.getInstance<game::CommonAssets>()->specialOfferAssetList();
    auto offer = std::make_shared<game::SpecialOffer>(list->getSpecialOfferAsset(name));
    in.injectInto(offer);
    // With the end at -1 the time left follows from the start and the configured hours: started
    // 82675 seconds ago, a 24-hour offer has 3725 seconds to go, shown as 01:02:05.
    offer->record()->setStart_time(static_cast<double>(clock.nowMs()) - startedAgoMs);
    offer->record()->setEnd_time(-1);
    return offer;
}

std::shared_ptr<game::SpecialOfferWindowView> SpecialOfferWindowFixture::open(
    const std::shared_ptr<game::SpecialOffer>& offer) {
    return show(std::make_shared<game::SpecialOfferWindowView>(offer));
}

void SpecialOfferWindowFixture::tapAt(const game::SpecialOfferWindowView& window, float x, float y) {
    // Looked up once, so both phases go to the same object even if the first one changes what lies
    // under the point. Where nothing is hit, the window's clip takes the touch, so the window must
    // have loaded.
    auto* target = display.stage().hitTest({x, y});
    for (const auto phase : {platform::display::TouchPhase::Began, platform::display::TouchPhase::Ended}) {
        auto finger = std::make_shared<platform::display::Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setPosition(x, y);
        finger->setTarget(target ? target->sharedSelf() : window.rootClip());
        platform::display::TouchEvent event({finger}, false, false);
        (target ? target : window.rootClip().get())->dispatchEvent(event);
    }
}

void SpecialOfferWindowFixture::touchPath(const game::SpecialOfferWindowView& window,
                                          const std::vector<platform::display::Point>& path) {
    if (path.empty()) return;
    auto* target = display.stage().hitTest(path.front());
    for (size_t i = 0; i < path.size(); ++i) {
        using platform::display::TouchPhase;
        // Two points give Began and Ended with no Moved between them; three give one of each. A
        // single point would only begin a touch and never end it.
        const TouchPhase phase = i == 0                 ? TouchPhase::Began
                                 : i + 1 == path.size() ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
        auto finger = std::make_shared<platform::display::Touch>(1);
        finger->setPhase(phase);
        finger->setTapCount(1);
        finger->setPosition(path[i].x, path[i].y);
        finger->setTarget(target ? target->sharedSelf() : window.rootClip());
        platform::display::TouchEvent event({finger}, false, false);
        (target ? target : window.rootClip().get())->dispatchEvent(event);
    }
}

// Gives the states in stored order and clears nothing, so the reports of several windows in one
// test add up. Without a stored list the result is empty.
std::vector<std::string> SpecialOfferWindowFixture::windowCases() {
    std::vector<std::string> states;
    const auto actions = platform::runtime::LocalStoreRegistry::current()
                             .open(game::GlobalConst::STORE_NAME)
                             ->getTracked("statistic")
                             .get("actions");
    if (actions.isList())
        for (const auto& entry : actions.asList())
            if (entry.get("context").get("@type").toText() == "special_offer_window")
                states.push_back(entry.get("context").get("window_state").toText());
    return states;
}

}  // namespace offerwindowtest
