/*
 * Runs the version info window through the real window list, against a versions.json that each
 * test writes before opening the window. show() adds the window, waits until its clip and the clip
 * of every entry are in, and lets the slide finish. The tests then gather the entries from the
 * display tree, in display order, and check their titles, sizes and positions, or close the window
 * by its button.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UIScrollArea.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/view/windows/WindowFixture.h"
#include "game/view/windows/version/VersionEntryMediator.h"
#include "game/view/windows/version/VersionEntryView.h"
#include "game/view/windows/version/WindowVersionInfoMediator.h"
#include "game/view/windows/version/WindowVersionInfoView.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/ScrollContainer.h"
#include "support/ContentDir.h"

using namespace game;
using namespace windowtest;
using platform::display::DisplayObjectContainer;

namespace {

// The game's own version window pack, with the version list of each test in the data root.
struct VersionWindowTest : WindowFixture {
    void SetUp() override {
        WindowFixture::SetUp();
        mediators->map<WindowVersionInfoView>().toMediator<WindowVersionInfoMediator>();
        mediators->map<CurrentVersionView>().toMediator<CurrentVersionMediator>();
        mediators->map<PreviousVersionView>().toMediator<PreviousVersionMediator>();
        std::ifstream file(testsupport::contentDir() + "/ui/common/x1/window_version_info.json");
        installPack("common/x1/window_version_info.zip", json::parse(file));
    }

    void versions(const std::string& text) { write(dir / "storage" / "common" / "versions.json", text); }

    // The window shown and every entry filled.
    std::shared_ptr<WindowVersionInfoView> show() {
        auto window = std::make_shared<WindowVersionInfoView>();
        windows->addWindow(window);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value.
        EXPECT_TRUE(loaded(*window));
        EXPECT_TRUE(until([&] {
            for (VersionEntryView* entry : entries(*window))
                if (!entry->rootClip()) return false;
            // With no entries yet the loop above finds nothing to wait for, so an empty list must
            // count as not ready.
            return !entries(*window).empty();
        }));
        // One second is longer than the slide-in, so positions are final when a test reads them.
        advance(1);
        return window;
    }
    // The entries in display order, found anywhere below the window.
    static void collect(DisplayObjectContainer& container, std::vector<VersionEntryView*>& out) {
        // The search is depth first and doesn't go down into an entry once it is found. The
        // pointers are borrowed from the tree and hold only while the window keeps its entries.
        for (int i = 0; i < container.numChildren(); ++i) {
            platform::display::DisplayObject* child = container.getChildAt(i).get();
            if (auto* entry = dynamic_cast<VersionEntryView*>(child))
                out.push_back(entry);
            else if (auto* inner = dynamic_cast<DisplayObjectContainer*>(child))
                collect(*inner, out);
        }
    }
    static std::vector<VersionEntryView*> entries(WindowVersionInfoView& window) {
        std::vector<VersionEntryView*> out;
        collect(window, out);
        return out;
    }
    // Needs the entry's clip, which show() waits for.
    static std::string title(VersionEntryView& entry) {
        return dynamic_cast<UITextField*>(entry.rootClip()->getChildByName("title"))->text();
    }
};

}  // namespace

TEST_F(VersionWindowTest, TheCurrentEntryComesFirstThenThePreviousOnesInFileOrder) {
    struct Case {
        std::string file;
        std::vector<std::string> titles;
    };
    // The current version is expected even for an empty object, so it doesn't come from this file.
    // A missing "data" or "previous" counts as an empty list, and the number 7 is left out while
    // the string before it stays. The titles are text keys followed by the version, as no texts
    // are loaded.
    const Case cases[] = {
        {R"({"data": {"previous": ["1.1.50", "1.1.49"]}})",
         {"window_version_info/version/current 1.1.51", "window_version_info/version/previous 1.1.50",
          "window_version_info/version/previous 1.1.49"}},
        {R"({"data": {"previous": []}})", {"window_version_info/version/current 1.1.51"}},
        {R"({"data": {}})", {"window_version_info/version/current 1.1.51"}},
        {R"({})", {"window_version_info/version/current 1.1.51"}},
        {R"({"data": {"previous": ["1.1.50", 7]}})",
         {"window_version_info/version/current 1.1.51", "window_version_info/version/previous 1.1.50"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        versions(c.file);
        const auto window = show();
        std::vector<std::string> titles;
        for (VersionEntryView* entry : entries(*window)) titles.push_back(title(*entry));
        EXPECT_EQ(titles, c.titles);
        // An ordinary window waits while another is open, so each row's window must go before the
        // next row opens its own.
        windows->removeWindow(window);
        window->dispose();
    }
}

TEST_F(VersionWindowTest, AnEntryGrowsByItsNotesGrowthAndTheEntriesBelowMoveDown) {
    // Without texts the notes show their key: a long version makes a long key that wraps.
    const std::string longVersion(240, '9');
    versions(R"({"data": {"previous": [")" + longVersion + R"(", "1.1.49"]}})");
    const auto window = show();
    const auto shown = entries(*window);
    // Stops the test here on a wrong count, since the lines below index three entries.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_FLOAT_EQ(shown[0]->height(), VersionEntryView::BASE_HEIGHT);
    EXPECT_FLOAT_EQ(shown[0]->width(), VersionEntryView::WIDTH);
    EXPECT_GT(shown[1]->height(), VersionEntryView::BASE_HEIGHT);
    EXPECT_FLOAT_EQ(shown[2]->height(), VersionEntryView::BASE_HEIGHT);
    // Each entry starts exactly where the one above ends, so the extra height of the long entry
    // moves the last one down by the same amount.
    EXPECT_FLOAT_EQ(shown[1]->y(), shown[0]->y() + shown[0]->height());
    EXPECT_FLOAT_EQ(shown[2]->y(), shown[1]->y() + shown[1]->height());
}

TEST_F(VersionWindowTest, TheCloseButtonClicksAndClosesTheWindow) {
    versions(R"({"data": {"previous": []}})");
    const auto window = show();
    auto* close = dynamic_cast<UIButton*>(window->rootClip()->getChildByName("btn_close"));
    ASSERT_NE(close, nullptr);
    close->onClick().dispatch(close);
    advance(1);
    // The click must be the last sound started, even with the window already gone.
    EXPECT_EQ(sounds().back(), BaseWindowMediator::CLICK_SOUND);
    EXPECT_TRUE(windows->windowsStack().empty());
}
