/*
 * Sets up the player state with a collections model and connects the two collection notifications
 * to their commands, so that dispatching one runs the real command. Listeners turn what comes out
 * into plain text and purchase lists, which tests read after each action. SetUp ends by clearing
 * the logged cases, so a test starts with an empty log.
 */
#include "CollectionsFixture.h"

namespace collectionstest {

CollectionsFixture::CollectionsFixture() = default;
CollectionsFixture::~CollectionsFixture() = default;

void CollectionsFixture::SetUp() {
    // Set before the base SetUp, and taken from a member, so a derived fixture can point
    // projectText at its own text first.
    project = projectText;
    ProfileFixture::SetUp();
    in.map<game::NtfShowCollectionProgress>().asSingleton();
    in.map<game::NtfTryCompleteCollection>().asSingleton();
    in.map<game::NtfCollectionCompleted>().asSingleton();
    in.map<game::NtfBuyButtonClicked>().asSingleton();
    in.map<game::Collections>().asSingleton();
    // handIn and the announcement of finds depend on these two bindings: without them the
    // notifications would be heard but no command would run.
    wiring.commands->map<game::NtfShowCollectionProgress, game::ShowCollectionProgress>();
    wiring.commands->map<game::NtfTryCompleteCollection, game::TryCompleteCollection>();
    start();
    record();
    listening.push_back(in.getInstance<game::NtfShowCollectionProgress>()->add(
        [this](const std::shared_ptr<game::CollectionAsset>& collection,
               const std::shared_ptr<game::InventoryItemAsset>& item) {
            notices.push_back(*collection->id() + " " + *item->id());
        }));
    listening.push_back(in.getInstance<game::NtfCollectionCompleted>()->add(
        [this](const std::string& id) { notices.push_back("completed " + id); }));
    listening.push_back(in.getInstance<game::NtfBuyButtonClicked>()->add(
        [this](const std::vector<std::shared_ptr<game::InventoryItemIml>>& list, bool ask,
               const std::shared_ptr<game::TutorialStep>& step, const platform::core::Value&) {
            // These checks run inside the listener, so they hold for purchase requests in every
            // test that uses this fixture.
            EXPECT_TRUE(ask);
            EXPECT_EQ(step, nullptr);
            purchases.push_back(list);
        }));
    clearCases();
}

auto CollectionsFixture::collections() -> std::shared_ptr<game::Collections> {
    return in.getInstance<game::Collections>();
}

auto CollectionsFixture::asset(const std::string& id) -> std::shared_ptr<game::CollectionAsset> {
    return collections()->getCollectionAsset(id);
}

void CollectionsFixture::handIn(const std::string& id) {
    // An id without a collection dispatches a null asset, since asset() returns null for it.
    in.getInstance<game::NtfTryCompleteCollection>()->dispatch(asset(id));
}

void CollectionsFixture::give(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) items()->addItem(id, 1, true);
}

auto CollectionsFixture::takeNotices() -> std::vector<std::string> {
    return std::exchange(notices, {});
}

auto CollectionsFixture::popUps() -> std::vector<std::string> {
    std::vector<std::string> out;
    auto& stage = displayList->stage();
    // Children of other view types cast to null and are skipped; the result keeps the stage's
    // child order.
    for (int i = 0; i < stage.numChildren(); ++i)
        if (auto view = std::dynamic_pointer_cast<game::CollectionProgressView>(stage.getChildAt(i)))
            out.push_back(*view->collectionAsset()->id() + " " + *view->newItem()->id());
    return out;
}

}  // namespace collectionstest
