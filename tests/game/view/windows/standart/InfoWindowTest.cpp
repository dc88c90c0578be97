/*
 * Shows the info window for different records and kinds, reads back its title, text, picture and
 * count, and checks how two such windows stack. The expected texts come from the PROJECT and TEXTS
 * data of the fixture, so a change there has to be matched in the table here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DialogFixture.h"
#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/asset/common/inventory/ItemKinds.h"
#include "game/asset/uiElements/UIImage.h"

using namespace game;
using namespace dialogtest;

namespace {

struct InfoWindowTest : DialogFixture {
    std::shared_ptr<AssetItem> anomaly(const std::string& name) {
        return in.getInstance<CommonAssets>()->anomalyAssetList()->getAsset(name);
    }
    // The only drop entry of a chest: a record naming an item without being one.
    std::shared_ptr<AssetItem> dropEntry(const std::string& chestName) {
        const auto chest = std::dynamic_pointer_cast<ChestItemAsset>(items->getItemAsset(chestName));
        // The name must belong to a chest with at least one drop, as neither the cast nor front()
        // is checked.
        return chest->dropAssetList()->list().front();
    }
    static std::string image(const InfoWindowView& window) {
        auto* found = part<UIImage>(window, "item_slot/image");
        return found ? found->imageSrc() : "<none>";
    }
    static std::string count(const InfoWindowView& window) {
        auto* field = part<UITextField>(window, "item_slot/count");
        // A missing field and an invisible one both read as "<hidden>", so text left in an
        // invisible field does not count.
        return field && field->visible() ? field->text() : "<hidden>";
    }
};

}  // namespace

TEST_F(InfoWindowTest, EachRecordAndKindShowsItsTitleTextPictureAndCount) {
    struct Case {
        std::string label;
        std::shared_ptr<AssetItem> record;
        std::string kind;
        int count;
        std::string title, description, picture, shownCount;
    };
    // A kind picks the description from the window's own texts, so "claim_added" gives "A gift!",
    // while an empty kind falls back to the item's "Lights the way.". The ghost entry names no
    // known item: title and description stay empty despite its kind, but the count still shows.
    const Case cases[] = {
        {"claim of five", items->getItemAsset("lamp"), "claim_added", 5, "Lamp", "A gift!", "items/lamp.png",
         "x5"},
        {"purchase", items->getItemAsset("lamp"), "purchase_done", -1, "Lamp", "Bought!", "items/lamp.png",
         "<hidden>"},
        {"item, no kind", items->getItemAsset("lamp"), "", -1, "Lamp", "Lights the way.", "items/lamp.png",
         "<hidden>"},
        {"anomaly, no kind", anomaly("frost"), "", -1, "Frost", "", "anomaly/frost.png", "<hidden>"},
        {"drop entry", dropEntry("one_chest"), "", 2, "Lamp", "Lights the way.", "items/lamp.png", "x2"},
        {"entry of no item", dropEntry("ghost_chest"), "claim_added", 3, "", "",
         InfoWindowView::UNKNOWN_IMAGE, "x3"},
        {"no record", nullptr, "", -1, "", "", InfoWindowView::UNKNOWN_IMAGE, "<hidden>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto window = std::make_shared<InfoWindowView>(c.record, c.kind);
        EXPECT_EQ(window->needLocalize(), !c.kind.empty());
        // A count of -1 means the setter is not called at all, which is how the count comes to
        // stay hidden.
        if (c.count >= 0) window->setItemCount(c.count);
        show(window);
        EXPECT_EQ(text(*window, "title_txt"), c.title);
        EXPECT_FALSE(part<UITextField>(*window, "title_txt")->wordWrap());
        EXPECT_EQ(text(*window, "description_txt"), c.description);
        EXPECT_EQ(image(*window), c.picture);
        EXPECT_EQ(count(*window), c.shownCount);
        click(*window, "btn_ok");
        EXPECT_TRUE(clicked());
        // Gives the window time to close, so each case starts from an empty stack.
        advance(0.6);
        EXPECT_TRUE(windows->windowsStack().empty());
    }
}

TEST_F(InfoWindowTest, TwoClaimsStackTwoWindowsTheSecondOnTop) {
    auto first = std::make_shared<InfoWindowView>(items->getItemAsset("lamp"), InfoWindowView::CLAIM_ADDED);
    auto second = std::make_shared<InfoWindowView>(items->getItemAsset("gem"), InfoWindowView::CLAIM_ADDED);
    first->setItemCount(1);
    second->setItemCount(2);
    // Both are added before either has loaded, so their order on the stack must follow the order
    // of adding.
    windows->addWindow(first);
    windows->addWindow(second);
    ASSERT_TRUE(loaded(*first) && loaded(*second));
    advance(1);
    ASSERT_EQ(windows->windowsStack().size(), 2u);
    EXPECT_EQ(windows->windowsStack().back(), second);
    EXPECT_TRUE(second->windowFocused());
    // The first window stays on the stack and only loses the focus.
    EXPECT_FALSE(first->windowFocused());
}
