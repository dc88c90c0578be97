#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CollectionsWindowFixture.h"
#include "game/asset/common/collections/CollectionAsset.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIImage.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/uiElements/UITextInput.h"
#include "game/view/windows/collections/CollectionInfoWindowView.h"
#include "platform/display/Touch.h"
#include "platform/display/TouchEvent.h"

using namespace game;
using namespace collectionwindowtest;
using platform::display::DisplayObjectContainer;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

struct CollectionsWindowTest : CollectionsWindowFixture {
    std::shared_ptr<CollectionAsset> asset(const std::string& id) {
        return in.getInstance<Collections>()->getCollectionAsset(id);
    }
};

}  // namespace

TEST_F(CollectionsWindowTest, TheSortPutsHigherWeightsFirstAndStoryBeforeOtherOnATie) {
    struct Case {
        std::vector<std::pair<std::string, int>> list;
        std::vector<std::string> sorted;
    };
    for (const Case& c : {
             Case{{{"clocks", 30}, {"lamps", 40}}, {"lamps", "clocks"}},
             Case{{{"clocks", 30}, {"pearls", 30}}, {"pearls", "clocks"}},
             Case{{{"pearls", 30}, {"clocks", 30}}, {"pearls", "clocks"}},
             Case{{{"lamps", 10}, {"clocks", 10}, {"idol", 10}}, {"lamps", "clocks", "idol"}},
             Case{{{"lamps", 0}, {"maps", 100}, {"clocks", 100}}, {"maps", "clocks", "lamps"}},
         }) {
        CollectionWindowMediator::Entries entries;
        for (const auto& [id, weight] : c.list)
            entries.push_back(std::make_shared<CollectionWindowEntry>(asset(id), weight));
        CollectionWindowMediator::sortEntries(entries);
        std::vector<std::string> ids;
        for (const auto& entry : entries) ids.push_back(*entry->asset->id());
        EXPECT_EQ(ids, c.sorted);
    }
}

TEST_F(CollectionsWindowTest, EveryCardIsBuiltAfterTheOneBeforeHasItsPicturesAndEverySlotShowsOne) {
    give({"pearl_1", "lamp_1", "lamp_2"});
    open();
    ASSERT_TRUE(allCards(4)) << cards().size() << " cards built";
    for (const auto& made : cards()) {
        SCOPED_TRACE(*made->collection()->id());
        EXPECT_TRUE(made->loaded());
        for (const char* name : {"itemSlot0", "reward", "activator0"}) {
            auto* panel = child<DisplayObjectContainer>(made->rootClip().get(), name);
            if (!panel) continue;
            auto* image = child<UIImage>(panel, "item");
            ASSERT_NE(image, nullptr) << name;
            ASSERT_NE(image->imageContainer(), nullptr) << name;
            EXPECT_EQ(image->imageContainer()->numChildren(), 1) << name << " shows " << image->imageSrc();
        }
    }
}
