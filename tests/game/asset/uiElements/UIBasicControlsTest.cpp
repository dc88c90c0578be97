/*
 * Describes small UI packs in JSON, turns them into clips through the fixture and checks the
 * controls found in them: how a scalable panel lays out its items, and which parts a panel, a
 * label and an icon take from their clips. The packs for the layout tests come from rowPack. The
 * last test works on bare display objects and needs no pack, so it stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PackControlFixture.h"
#include "game/asset/uiElements/CompositionSprite.h"
#include "game/asset/uiElements/UIIcon.h"
#include "game/asset/uiElements/UILabel.h"
#include "game/asset/uiElements/UIPanel.h"
#include "game/asset/uiElements/UIScalablePanel.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "platform/core/Error.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

using namespace game;
using namespace controlstest;

namespace {

// Boxes of the given widths (10 high), each a panel; "scale_fit" where given.
json rowPack(const std::vector<std::pair<int, const char*>>& boxes) {
    json textures = json::object();
    json items = json::array();
    // This marker gives the row its width of 200, from which the expected positions are worked
    // out.
    json row = json::array({shape("panel_bounds", 0, 0, 200, 10)});
    float x = 0;
    int n = 0;
    for (const auto& [width, fit] : boxes) {
        // The tests find the boxes by these names: box0, box1 and so on, in the order given.
        const std::string name = "box" + std::to_string(n++);
        textures[name] = picture(width, 10, "#336699");
        items.push_back(uipacktest::bitmap(name + ".png", name));
        items.push_back(uipacktest::clip(name + "_art", json::array({instance("pic", name + ".png")})));
        json props = json::array({{{"name", "ui_type"}, {"value", "panel"}}});
        // A null fit adds no property at all, which leaves the box at its own fixed width.
        if (fit) props.push_back({{"name", "scale_fit"}, {"value", fit}});
        row.push_back(instance(name, name + "_art", {{"x", x}, {"property", props}}));
        // Boxes are authored 100 apart, so expected positions such as 50 and 90 can only come from
        // the panel's layout.
        x += 100;
    }
    items.push_back(uipacktest::clip("row", row));
    // The row sits inside "control", the item clipOf creates by default, so the tests can fetch
    // the panel as a named child.
    items.push_back(
        uipacktest::clip("control", json::array({instance("row", "row", withType("scalable_panel"))})));
    return uipacktest::pack(items, textures);
}

class UIBasicControlsTest : public PackControlFixture {};

}  // namespace

TEST_F(UIBasicControlsTest, AScalablePanelCentresFixedItemsAndSharesTheFreeWidthByScaleFit) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> boxes;  // width, scale_fit
        std::vector<float> widths, xs;
    };
    // Fixed boxes of 40 and 60 leave 100 of the 200 free, half of it in front, so they start at 50
    // and 90. With one fixed box of 40 the other 160 is split by shares 1 and 3 into 40 and 120,
    // and the authored width of 8 no longer matters. In the last case 1.9 and 3.2 are cut to 1 and
    // 3, and "wide" counts as 0, so that box stays at 40.
    const std::vector<Case> cases = {
        {"fixed widths only", {{40, nullptr}, {60, nullptr}}, {40, 60}, {50, 90}},
        {"one fixed, shares 1 and 3", {{40, nullptr}, {8, "1"}, {8, "3"}}, {40, 40, 120}, {0, 40, 80}},
        {"cut fractions, and texts that are no share count 0",
         {{40, "wide"}, {8, "1.9"}, {8, "3.2"}},
         {40, 40, 120},
         {0, 40, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = clipOf(rowPack(c.boxes));
        auto* panel = control<UIScalablePanel>(clip, "row");
        ASSERT_NE(panel, nullptr);
        EXPECT_FLOAT_EQ(panel->width(), 200) << "the panel_bounds width";
        ASSERT_EQ(panel->items().size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            auto* box = panel->getChildByName("box" + std::to_string(i));
            EXPECT_FLOAT_EQ(box->width(), c.widths[i]) << i;
            EXPECT_FLOAT_EQ(box->x(), c.xs[i]) << i;
        }
    }
}

TEST_F(UIBasicControlsTest, AScalablePanelLaysOutAgainWhenItemsGoOrItsSizeChanges) {
    const auto clip = clipOf(rowPack({{40, nullptr}, {60, nullptr}}));
    auto* panel = control<UIScalablePanel>(clip, "row");
    ASSERT_NE(panel, nullptr);
    // The shared pointer keeps the box alive while it is outside the panel, so that it can be
    // added back.
    auto first = panel->getChildByName("box0")->sharedSelf();
    auto* second = panel->getChildByName("box1");
    panel->removeChild(first);
    EXPECT_EQ(panel->items().size(), 1u);
    EXPECT_FLOAT_EQ(second->x(), 70) << "(200 - 60) / 2";
    panel->addChild(first);
    EXPECT_EQ(panel->items().size(), 2u);
    // The boxes take 100 together again, so the row starts at 50, now with box1 in front; box0
    // follows at 50 + 60 = 110.
    EXPECT_FLOAT_EQ(second->x(), 50);
    EXPECT_FLOAT_EQ(first->x(), 110) << "appended after the items already laid out";
    panel->setWidth(300);
    // The free width is now 300 - 100 = 200, half of which lies in front of the first item.
    EXPECT_FLOAT_EQ(second->x(), 100);
    panel->setPaddingRight(20);
    EXPECT_FLOAT_EQ(second->x(), 100) << "padding narrows only the shared width";
}

TEST_F(UIBasicControlsTest, PanelLabelAndIconFindTheirParts) {
    const auto description = uipacktest::pack(json::array({
        uipacktest::bitmap("red.png", "red"),
        uipacktest::bitmap("green.png", "green"),
        uipacktest::clip("panel_art",
                         json::array({shape("panel_bounds", 0, 0, 120, 80), shape("bounds", 5, 6, 30, 20),
                                      instance("bg", "red.png")})),
        uipacktest::clip("label_art", json::array({text("text")})),
        uipacktest::clip("icon_art", json::array({instance("soft", "red.png", {{"frame", "soft"}}),
                                                  instance("hard", "green.png", {{"frame", "hard"}})})),
        uipacktest::clip("control", json::array({
                                        instance("panel", "panel_art", withType("panel")),
                                        instance("label", "label_art", withType("label")),
                                        instance("icon", "icon_art", withType("icon")),
                                    })),
    }));
    const auto clip = clipOf(description);
    auto* panel = control<UIPanel>(clip, "panel");
    auto* label = control<UILabel>(clip, "label");
    auto* icon = control<UIIcon>(clip, "icon");
    ASSERT_TRUE(panel && label && icon);

    EXPECT_FLOAT_EQ(panel->width(), 120);
    EXPECT_FLOAT_EQ(panel->height(), 80);
    // The panel's own size comes from panel_bounds, while bg is moved and stretched to the
    // rectangle of the second marker, bounds.
    auto* bg = panel->getChildByName("bg");
    EXPECT_FLOAT_EQ(bg->x(), 5);
    EXPECT_FLOAT_EQ(bg->y(), 6);
    EXPECT_FLOAT_EQ(bg->width(), 30);
    EXPECT_FLOAT_EQ(bg->height(), 20);

    EXPECT_EQ(label->text(), "authored");
    // Setting no text clears the label: it reads back as the empty text, and the authored text
    // does not return.
    label->setText(std::nullopt);
    EXPECT_EQ(label->text(), "");

    // The label chooses the frame of the same name, here one of the two frames authored in
    // icon_art.
    icon->setLabel("soft");
    EXPECT_EQ(icon->label(), "soft");
    EXPECT_EQ(icon->currentFrame(), std::optional<std::string>("soft"));
}

TEST(CompositionSpriteTest, TakesTheClipsPlaceAndKeepsItWhereItWas) {
    auto parent = std::make_shared<platform::display::Sprite>();
    // One quad before the clip and one after it make index 1 meaningful: a sprite merely appended
    // to the parent would land elsewhere.
    parent->addChild(std::make_shared<platform::display::Quad>(5, 5));
    auto clip = parent->addChild(std::make_shared<platform::display::Quad>(10, 10));
    parent->addChild(std::make_shared<platform::display::Quad>(5, 5));
    clip->setName("item");
    clip->setPosition(30, 40);

    const auto sprite = CompositionSprite::create(clip);
    EXPECT_EQ(parent->getChildIndex(sprite.get()), 1);
    EXPECT_EQ(clip->parent(), sprite.get());
    EXPECT_EQ(sprite->name(), "item");
    EXPECT_FALSE(sprite->isMasked);
    // The clip's origin is compared in global coordinates, so it does not matter how the offset is
    // divided between the sprite and the clip.
    const auto global = clip->localToGlobal({0, 0});
    EXPECT_FLOAT_EQ(global.x, 30);
    EXPECT_FLOAT_EQ(global.y, 40);

    // A clip without a parent has no place for the sprite to take, so create must throw.
    auto orphan = std::make_shared<platform::display::Quad>(1, 1);
    EXPECT_THROW(CompositionSprite::create(orphan), platform::core::Error);
}
