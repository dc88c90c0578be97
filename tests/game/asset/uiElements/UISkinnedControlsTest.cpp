/*
 * Runs the skinned interface controls against two packs made in memory: one holds the skins, the
 * other a window of bare placeholders. A test builds the window, waits until the skin pack has
 * been handed out, then sends pointer events or changes a balance and reads back which clips,
 * texts and windows result. The skin pack has to be installed before the window is built, because
 * the controls ask for their skins while they are being made. What a test does between building
 * and waiting therefore covers the time before a skin exists, and several tests depend on that
 * gap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PackControlFixture.h"
#include "SkinFixture.h"
#include "game/asset/uiElements/ButtonStateConst.h"
#include "game/asset/uiElements/MoneyPanelControl.h"
#include "game/asset/uiElements/UIBtnTrap.h"
#include "game/asset/uiElements/UIButton.h"
#include "game/asset/uiElements/UICloseButton.h"
#include "game/asset/uiElements/UIGreenButton.h"
#include "game/asset/uiElements/UIMoneyHard.h"
#include "game/asset/uiElements/UIMoneySoft.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/uiElements/UIWindowBackground.h"
#include "game/asset/xmlui/UILibraryItemAsset.h"
#include "game/asset/xmlui/UIPackFixture.h"
#include "game/view/windows/bank/BankWindowView.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

using namespace game;
using namespace controlstest;
using Phase = platform::runtime::PointerEvent::Phase;
using S = ButtonStateConst;

namespace {

const char* const WINDOW_PACK = "common/x1/window_skin_test.zip";

// Turns pairs into the array form that an element's "property" entry takes: {{"shadow", "true"}}
// becomes [{"name": "shadow", "value": "true"}]. Order is kept, and a repeated name would give two
// entries.
json properties(const std::vector<std::pair<std::string, std::string>>& list) {
    json out = json::array();
    for (const auto& [name, value] : list) out.push_back({{"name", name}, {"value", value}});
    return out;
}

// Makes one child per state, named after the state and showing the picture of the same name
// without its underscore: "_over" shows "over.png". The names must not be empty, since substr(1)
// throws on an empty string, and the bitmaps have to be in the same pack.
json stateClips(const std::vector<std::string>& states) {
    json out = json::array();
    for (const auto& state : states) out.push_back(instance(state, state.substr(1) + ".png"));
    return out;
}

// A skin pack of 8 x 8 pictures, one per state, with one gap: the trap skin without a
// shadow has no "_disable". Each background skin names its bottom picture after itself;
// `plusButtons` false leaves the money skins without their plus buttons.
json skinPack(bool plusButtons = true) {
    // The children of a money skin: the text field for the amount and, if wanted, a plus button at
    // x 120. The button's skin is 8 pixels wide, so it covers x 120 to 128 of the counter; the
    // bank test aims its press by these numbers.
    const auto money = [&](const std::string& plus) {
        json elements = json::array({text("currency_value", {{"x", 10}})});
        if (plusButtons) elements.push_back(instance(plus, "plus_skin", withType("button", {{"x", 120}})));
        return elements;
    };
    return uipacktest::pack(json::array({
        uipacktest::bitmap("out.png", "red"),
        uipacktest::bitmap("over.png", "green"),
        uipacktest::bitmap("down.png", "blue"),
        uipacktest::bitmap("disable.png", "blue"),
        uipacktest::clip("btn_green", stateClips({"_out", "_over", "_down", "_disable"})),
        uipacktest::clip("btn_green_shadow", stateClips({"_out", "_over", "_down", "_disable"})),
        uipacktest::clip("btn_trap_shadow", stateClips({"_out", "_over", "_down", "_disable"})),
        uipacktest::clip("btn_trap_no_shadow", stateClips({"_out", "_over", "_down"})),
        uipacktest::clip("btn_close", stateClips({"_out", "_over", "_down"})),
        uipacktest::clip("bg_window",
                         json::array({instance("ribbon", "out.png"), instance("plain_bg", "over.png")})),
        uipacktest::clip("bg_window_alpha",
                         json::array({instance("ribbon", "out.png"), instance("alpha_bg", "down.png")})),
        uipacktest::clip("plus_skin", stateClips({"_out", "_over"})),
        uipacktest::clip("money_hard", money("button_plus_coins")),
        uipacktest::clip("money_soft", money("button_plus_green")),
    }));
}

// The window "window" with one placeholder of every kind, apart from each other; the
// green button's bounds are (5, 5) 120 by 50 inside it, at (100, 100) in the window.
json windowPack() {
    // Pointer positions in the tests follow from these offsets. The green button stands at (100,
    // 100) with bounds from (5, 5), so it covers x 105 to 225 and y 105 to 155: (150, 130) hits
    // it, while (20, 20) hits no placeholder. The controls "close_plain", "hard" and "soft" use
    // the empty clip and so have no bounds.
    return uipacktest::pack(json::array({
        uipacktest::bitmap("icon.png", "red"),
        uipacktest::clip("anim_slot", json::array()),
        uipacktest::clip("empty", json::array()),
        uipacktest::clip("green_placeholder", json::array({
                                                  text("_label", {{"x", 10}, {"width", 60}}),
                                                  text("_price", {{"x", 70}, {"width", 40}}),
                                                  instance("_hard", "icon.png"),
                                                  instance("_soft", "icon.png"),
                                                  instance("_anim", "anim_slot"),
                                                  shape("bounds", 5, 5, 120, 50),
                                              })),
        uipacktest::clip("trap_placeholder",
                         json::array({text("_label", {{"width", 60}}), shape("bounds", 0, 0, 200, 50)})),
        uipacktest::clip("close_placeholder", json::array({shape("bounds", 0, 0, 30, 30)})),
        uipacktest::clip("bg_placeholder", json::array({shape("bounds", 0, 0, 300, 200)})),
        uipacktest::clip(
            "window",
            json::array({
                instance("green", "green_placeholder", withType("btn_green", {{"x", 100}, {"y", 100}})),
                instance(
                    "green_shadow", "green_placeholder",
                    {{"y", 300}, {"property", properties({{"ui_type", "btn_green"}, {"shadow", "true"}})}}),
                instance("trap", "trap_placeholder", withType("btn_trap", {{"x", 400}, {"y", 300}})),
                instance("trap_shadow", "trap_placeholder",
                         {{"x", 700},
                          {"y", 300},
                          {"property", properties({{"ui_type", "btn_trap"}, {"shadow", "true"}})}}),
                instance("close", "close_placeholder", withType("btn_close", {{"x", 400}, {"y", 100}})),
                instance("close_plain", "empty", withType("btn_close", {{"x", 500}, {"y", 100}})),
                instance("bg", "bg_placeholder", withType("bg_window", {{"x", 900}})),
                instance("bg_alpha", "bg_placeholder",
                         {{"x", 900},
                          {"y", 300},
                          {"property", properties({{"ui_type", "bg_window"}, {"alpha", "false"}})}}),
                instance("hard", "empty",
                         {{"y", 600}, {"property", properties({{"ui_type", "hard"}, {"button", "true"}})}}),
                instance("soft", "empty", withType("soft", {{"x", 300}, {"y", 600}})),
            })),
    }));
}

struct SkinnedControlsTest : skintest::SkinFixture {
    // The window built last. build() overwrites this without disposing the window before it, so a
    // test that builds twice disposes the first one itself. The raw pointers from get() own
    // nothing and rely on the window being alive.
    std::shared_ptr<UIClip> window;

    // The base fixture comes up first, then the full skin pack goes in before a test can build a
    // window. A test that needs another pack calls installSkins() again ahead of build().
    void SetUp() override {
        SkinFixture::SetUp();
        installSkins(skinPack());
    }
    // The window goes before the base fixture does, as it still sits on that fixture's stage. It
    // may be null: some tests never call build().
    void TearDown() override {
        if (window) window->dispose();
        window.reset();
        SkinFixture::TearDown();
    }
    // A new window on the stage; its controls have asked for the skins.
    std::shared_ptr<UIClip> build(const json& description = windowPack()) {
        window = library(WINDOW_PACK, description)->createClip("window");
        display.stage().addChild(window);
        return window;
    }
    // Finds a direct child of the window by name and checks its type. A wrong name or type records
    // a failure but does not stop the test, and null is returned.
    template <class T>
    T* get(const std::string& name) const {
        auto* found = dynamic_cast<T*>(window->getChildByName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Waits for two controls to stand for the window's buttons. It needs children named "green"
    // and "close", so it suits windowPack() but not a window with other names. Backgrounds and
    // money counters are not covered; tests that look at those wait for them separately.
    bool buttonsSkinned() {
        return skinned(
            [&] { return get<UIGreenButton>("green")->skin() && get<UICloseButton>("close")->skin(); });
    }
    // Lists the visible state clips in a fixed order. Comparing the result with a one-element list
    // thus also proves that the other states are hidden. A button without a skin gives an empty
    // list, and a state that the skin lacks is passed over.
    static std::vector<std::string> shown(UISkinnedButton& button) {
        std::vector<std::string> names;
        if (!button.skin()) return names;
        for (const char* name : {"_out", "_over", "_down", "_disable"})
            if (auto* child = button.skin()->getChildByName(name); child && child->visible())
                names.push_back(name);
        return names;
    }
    // Whether a report holds the text (the message and its stack arrive in either order).
    bool reported(const std::string& text) {
        const auto sent = reports(2);
        return std::any_of(sent.begin(), sent.end(),
                           [&](const std::string& report) { return report.find(text) != std::string::npos; });
    }
    // Gives the name of the library item the skin was made from. A missing skin and an unnamed
    // item both give an empty string, so a comparison with a real name fails without a null being
    // followed.
    static std::string skinOf(UISkinnedButton& button) {
        return button.skin() ? button.skin()->rootItem()->name().value_or("") : "";
    }
};

}  // namespace

TEST_F(SkinnedControlsTest, EachControlTakesItsSkinItemByItsElementsProperties) {
    build();
    // The backgrounds need a wait of their own, because buttonsSkinned() looks at buttons alone.
    ASSERT_TRUE(skinned([&] { return get<UIWindowBackground>("bg_alpha")->background() != nullptr; }));
    ASSERT_TRUE(buttonsSkinned());
    EXPECT_EQ(skinOf(*get<UIGreenButton>("green")), "btn_green");
    EXPECT_EQ(skinOf(*get<UIGreenButton>("green_shadow")), "btn_green_shadow");
    EXPECT_EQ(skinOf(*get<UIBtnTrap>("trap")), "btn_trap_no_shadow");
    EXPECT_EQ(skinOf(*get<UIBtnTrap>("trap_shadow")), "btn_trap_shadow");
    EXPECT_EQ(skinOf(*get<UICloseButton>("close")), "btn_close");
    EXPECT_EQ(get<UIWindowBackground>("bg")->background()->name(), "plain_bg");
    EXPECT_EQ(get<UIWindowBackground>("bg_alpha")->background()->name(), "alpha_bg")
        << "any alpha value, \"false\" too, takes the alpha skin";
    EXPECT_EQ(get<UIMoneyHard>("hard")->skin()->rootItem()->name(), "money_hard");
    EXPECT_EQ(get<UIMoneySoft>("soft")->skin()->rootItem()->name(), "money_soft");
    // An empty list also shows that the trap skin without "_disable" is accepted without an error
    // report.
    EXPECT_EQ(reports(), std::vector<std::string>{});
}

TEST_F(SkinnedControlsTest, AGreenButtonDisabledBeforeItsSkinShowsDisableOnArrivalAndNeverClicks) {
    build();
    auto* green = get<UIGreenButton>("green");
    int clicks = 0;
    green->onClick().add([&](UIGreenButton* sender) {
        EXPECT_EQ(sender, green);
        ++clicks;
    });
    EXPECT_EQ(green->skin(), nullptr) << "the placeholder only, until the pack is there";
    // This has to come before the wait below, which lets the pack arrive. The button must remember
    // the state and apply it to a skin it does not have yet.
    green->setDisableState(true);
    ASSERT_TRUE(buttonsSkinned());
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_disable"});
    EXPECT_EQ(green->getChildAt(0), green->skin()) << "beneath the caption, price, icons and slot";

    // A whole click is played over the button. While it is disabled, none of the three phases may
    // move it out of its state.
    for (auto phase : {Phase::Hover, Phase::Down, Phase::Up}) {
        pointer(phase, 150, 130);
        EXPECT_EQ(green->currentState(), S::STATE_DISABLE);
    }
    EXPECT_EQ(clicks, 0);

    // The pointer was last over the button, yet enabling it shows "_out" and not "_over"; the
    // hover picture needs a new hover event.
    green->setDisableState(false);
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_out"}) << "re-enabled: out at once";
    pointer(Phase::Down, 150, 130);
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_down"});
    pointer(Phase::Move, 151, 131);
    EXPECT_EQ(green->currentState(), S::STATE_DOWN) << "a move changes nothing";
    // Releasing over the button counts the click and goes back to "_out". "_over" appears with the
    // next hover, even though the pointer never left.
    pointer(Phase::Up, 150, 130);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_out"});
    pointer(Phase::Hover, 150, 130);
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_over"});
    // No event says that the pointer has left; a hover at a point outside the button is what takes
    // it back to "_out".
    pointer(Phase::Hover, 20, 20);
    EXPECT_EQ(shown(*green), std::vector<std::string>{"_out"}) << "the pointer left";
}

TEST_F(SkinnedControlsTest, StateClipsOfGreenAndTrapButtonsAreStretchedOverTheBoundsButTheCrossIsNot) {
    build();
    ASSERT_TRUE(buttonsSkinned());
    // The pictures are 8 by 8, so filling the bounds means a stretch of 15 across and 6.25 down,
    // plus a shift to (5, 5). Hidden states are checked too, since they must already fit when they
    // are switched on.
    for (const char* state : {"_out", "_over", "_down", "_disable"}) {
        SCOPED_TRACE(state);
        auto* clip = get<UIGreenButton>("green")->skin()->getChildByName(state);
        EXPECT_FLOAT_EQ(clip->x(), 5);
        EXPECT_FLOAT_EQ(clip->y(), 5);
        EXPECT_FLOAT_EQ(clip->width(), 120);
        EXPECT_FLOAT_EQ(clip->height(), 50);
    }
    EXPECT_FLOAT_EQ(get<UIBtnTrap>("trap")->skin()->getChildByName("_out")->width(), 200);
    auto* close = get<UICloseButton>("close");
    // The picture keeps its own 8 pixels, while the control as a whole reports the 30 of its
    // placeholder's bounds.
    EXPECT_FLOAT_EQ(close->skin()->getChildByName("_out")->width(), 8);
    EXPECT_EQ(close->getChildAt(-1), close->skin()) << "the cross goes over the placeholder";
    EXPECT_FLOAT_EQ(close->width(), 30) << "the bounds rectangle";
    // "close_plain" gets its own wait, as buttonsSkinned() has looked at "close" and not at this
    // one.
    ASSERT_TRUE(skinned([&] { return get<UICloseButton>("close_plain")->skin() != nullptr; }));
    EXPECT_FLOAT_EQ(get<UICloseButton>("close_plain")->width(), 8) << "no bounds: as shown";
}

TEST_F(SkinnedControlsTest, ATrapSkinWithoutDisableShowsOutWhileDisabled) {
    build();
    auto* plain = get<UIBtnTrap>("trap");
    auto* shadow = get<UIBtnTrap>("trap_shadow");
    ASSERT_TRUE(skinned([&] { return plain->skin() && shadow->skin(); }));
    plain->setDisableState(true);
    shadow->setDisableState(true);
    // State and picture differ here: the button counts as disabled although its skin can show no
    // more than "_out". Code that asks for the state must not infer it from the visible clip.
    EXPECT_EQ(plain->currentState(), S::STATE_DISABLE);
    EXPECT_EQ(shown(*plain), std::vector<std::string>{"_out"});
    EXPECT_EQ(shown(*shadow), std::vector<std::string>{"_disable"});
}

TEST_F(SkinnedControlsTest, ADisabledCloseButtonKeepsItsStatesAndOnlyHoldsTheClick) {
    build();
    auto* close = get<UICloseButton>("close");
    int clicks = 0;
    close->onClick().add([&](UICloseButton*) { ++clicks; });
    close->setDisableState(true);
    ASSERT_TRUE(buttonsSkinned());
    EXPECT_EQ(shown(*close), std::vector<std::string>{"_out"});
    // The button stands at (400, 100), so this point is (4, 4) inside it, within both the 8 by 8
    // picture and the 30 by 30 bounds.
    pointer(Phase::Hover, 404, 104);
    EXPECT_EQ(shown(*close), std::vector<std::string>{"_over"});
    pointer(Phase::Down, 404, 104);
    EXPECT_EQ(shown(*close), std::vector<std::string>{"_down"});
    pointer(Phase::Up, 404, 104);
    EXPECT_EQ(clicks, 0);
    // One click in the end, not two: the click made while disabled is dropped and does not arrive
    // once the button is enabled.
    close->setDisableState(false);
    pointer(Phase::Down, 404, 104);
    pointer(Phase::Up, 404, 104);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SkinnedControlsTest, CaptionPriceCurrencyIconsAndAnimationSlotOfTheGreenAndTrapButtons) {
    build();
    auto* green = get<UIGreenButton>("green");
    auto* trap = get<UIBtnTrap>("trap");
    // There is no wait for the skin in this test. Caption, price, icons and slot belong to the
    // placeholder, so they have to work before the pack arrives.
    green->setLabel("Buy");
    green->setPrice("50");
    EXPECT_EQ(green->label(), "Buy");
    EXPECT_EQ(green->price(), "50");
    EXPECT_FALSE(green->getChildByName("_label")->touchable());
    EXPECT_FALSE(green->getChildByName("_price")->touchable());

    struct Case {
        std::optional<std::string> currency;
        bool hard, soft;
    };
    // The order matters: "soft" straight after "hard" shows that the earlier icon is hidden again.
    // An empty, absent or unknown currency hides both icons.
    for (const auto& c : {Case{"hard", true, false}, Case{"soft", false, true}, Case{"", false, false},
                          Case{std::nullopt, false, false}, Case{"gold", false, false}}) {
        SCOPED_TRACE(c.currency.value_or("(none)"));
        green->setCurrencyIcon(c.currency);
        EXPECT_EQ(green->getChildByName("_hard")->visible(), c.hard);
        EXPECT_EQ(green->getChildByName("_soft")->visible(), c.soft);
    }
    trap->setCurrencyIcon("hard");  // no icons: nothing to do

    auto* slot = green->getChildByName("_anim")->asContainer();
    auto spark = std::make_shared<platform::display::Quad>(4, 4);
    green->addAnimation(spark);
    EXPECT_EQ(spark->parent(), slot);
    green->clearAnimation();
    EXPECT_EQ(slot->numChildren(), 0);
    // The trap placeholder has no "_anim" child, so this call must simply come back without an
    // error.
    trap->addAnimation(std::make_shared<platform::display::Quad>(4, 4));

    auto* label = trap->getChildByName("_label");
    trap->setLabelToCenter();
    // The trap's bounds are 200 wide from x 0. With the label at the 60 given in the placeholder,
    // it lands at (200 - 60) / 2 = 70.
    EXPECT_FLOAT_EQ(label->x(), (200 - label->width()) / 2);
}

TEST_F(SkinnedControlsTest, AWindowBackgroundTakesTheBoundsGivenBeforeAndAfterItsSkin) {
    build();
    auto* bg = get<UIWindowBackground>("bg");
    EXPECT_FLOAT_EQ(bg->width(), 300);
    EXPECT_FLOAT_EQ(bg->height(), 200);
    // Set while there is no picture yet. The control must keep 400 by 250 and use it on arrival in
    // place of the placeholder's 300 by 200.
    bg->setBounds({0, 0, 400, 250});
    EXPECT_FLOAT_EQ(bg->width(), 400);
    EXPECT_EQ(bg->background(), nullptr);
    ASSERT_TRUE(skinned([&] { return bg->background() != nullptr; }));
    const auto& picture = bg->background();
    // The picture is taken out of its skin clip and hangs directly under the control, which is why
    // its sibling "ribbon" is nowhere to be found below.
    EXPECT_EQ(picture->parent(), bg);
    EXPECT_EQ(bg->getChildAt(-1), picture) << "over the placeholder's children";
    EXPECT_EQ(bg->getChildByName("ribbon"), nullptr) << "only the bottom picture of the skin is used";
    EXPECT_FLOAT_EQ(picture->width(), 400);
    EXPECT_FLOAT_EQ(picture->height(), 250);
    // With the picture in place, new bounds resize it at once, without another wait.
    bg->setBounds({0, 0, 120, 90});
    EXPECT_FLOAT_EQ(picture->width(), 120);
    EXPECT_FLOAT_EQ(picture->height(), 90);
    EXPECT_FLOAT_EQ(bg->height(), 90);
}

TEST_F(SkinnedControlsTest, MissingBoundsFailTheBackgroundWhileBuildingAndTheButtonWhenItsSkinArrives) {
    // A window whose single control uses the empty clip as placeholder, so there is no "bounds"
    // shape to read.
    const auto broken = [](const std::string& uiType) {
        return uipacktest::pack(json::array(
            {uipacktest::clip("empty", json::array()),
             uipacktest::clip("window", json::array({instance("broken", "empty", withType(uiType))}))}));
    };
    // A background needs its bounds while it is being made, so the error comes straight out of
    // createClip().
    EXPECT_THROW(library("common/x1/window_no_bounds.zip", broken("bg_window"))->createClip("window"),
                 platform::core::Error);

    build(broken("btn_green"));
    auto* green = get<UIGreenButton>("broken");
    // A button fails later, when the pack is handed to it, so the error turns up as a report.
    // Waiting for skin() would not work here, as it stays null; the checks below show that nothing
    // half-built is left and that the request is closed.
    EXPECT_TRUE(reported("UIGreenButton broken: the placeholder has no bounds"));
    EXPECT_EQ(green->skin(), nullptr);
    EXPECT_EQ(green->numChildren(), 0);
    EXPECT_FALSE(green->skinRequested());
}

TEST_F(SkinnedControlsTest, ThePlusButtonShowsOnlyForButtonTrueAndOpensTheBankOnItsCurrency) {
    build();
    auto* hardCounter = get<UIMoneyHard>("hard");
    auto* softCounter = get<UIMoneySoft>("soft");
    ASSERT_TRUE(skinned([&] { return hardCounter->skin() && softCounter->skin(); }));
    // The fixture's starting balances are 5 hard and 300 soft; the sums in the later money tests
    // start from these.
    EXPECT_EQ(hardCounter->currencyText(), "5");
    EXPECT_EQ(softCounter->currencyText(), "300");
    EXPECT_EQ(hardCounter->getChildAt(-1), hardCounter->skin());
    auto* hardPlus = dynamic_cast<UIButton*>(hardCounter->skin()->getChildByName("button_plus_coins"));
    auto* softPlus = dynamic_cast<UIButton*>(softCounter->skin()->getChildByName("button_plus_green"));
    ASSERT_NE(hardPlus, nullptr);
    ASSERT_NE(softPlus, nullptr);
    EXPECT_TRUE(hardPlus->visible());
    EXPECT_FALSE(softPlus->visible()) << "no \"button\" property";

    // Collects the currencies of the bank windows, first from the stack and then from the queue.
    // Both are searched because a second window may be waiting behind the first. Windows of other
    // types are skipped.
    const auto openBanks = [&] {
        std::vector<std::string> currencies;
        for (const auto* list : {&windows->windowsStack(), &windows->windowQueue()})
            for (const auto& w : *list)
                if (const auto bank = std::dynamic_pointer_cast<BankWindowView>(w))
                    currencies.push_back(bank->currency());
        return currencies;
    };
    // The hard counter stands at (0, 600) and its plus button covers x 120 to 128 and y 600 to
    // 608, so this press falls on the button.
    pointer(Phase::Down, 125, 605);
    pointer(Phase::Up, 125, 605);
    EXPECT_EQ(openBanks(), std::vector<std::string>{"hard"});
    softPlus->onClick().dispatch(softPlus);  // hidden, so only as a binding would hear it
    EXPECT_EQ(openBanks(), (std::vector<std::string>{"hard", "soft"}));
}

TEST_F(SkinnedControlsTest, SpendingHardRewritesTheHardCountersOnlyWhileAMoneyPanelRewritesBoth) {
    build();
    auto* hardCounter = get<UIMoneyHard>("hard");
    auto* softCounter = get<UIMoneySoft>("soft");
    ASSERT_TRUE(skinned([&] { return hardCounter->skin() && softCounter->skin(); }));
    auto* softField = dynamic_cast<UITextField*>(softCounter->skin()->getChildByName("currency_value"));
    // A marker that no balance could produce. If a change of hard currency rewrote the soft
    // counter as well, the text would go back to "300".
    softField->setText("untouched");

    auto panel = std::make_shared<platform::display::Sprite>();
    // Builds the panel by hand: a named part for each currency with a named text field inside.
    // Writing the first element as std::pair fixes the type of the list, so the second can be a
    // plain pair of braces.
    for (const auto& [part, field] : {std::pair{"soft", "soft_txt"}, {"hard", "hard_txt"}}) {
        auto container = std::make_shared<platform::display::Sprite>();
        container->setName(part);
        auto text = std::make_shared<platform::display::TextField>(80, 20);
        text->setName(field);
        container->addChild(text);
        panel->addChild(container);
    }
    const auto textOf = [&](const char* part, const char* field) {
        return dynamic_cast<platform::display::TextField*>(
                   panel->getChildByName(part)->asContainer()->getChildByName(field))
            ->text();
    };
    auto control = std::make_shared<MoneyPanelControl>(panel);
    // Registering the control is enough to fill its fields; both balances are there right
    // afterwards, before anything has changed.
    in.getInstance<ActorInjector>()->registerActor(control);
    EXPECT_EQ(textOf("soft", "soft_txt"), "300");
    EXPECT_EQ(textOf("hard", "hard_txt"), "5");
    // The soft balance does not change in the next step, so "300" in this field afterwards can
    // only come from the panel writing both fields.
    dynamic_cast<platform::display::TextField*>(
        panel->getChildByName("soft")->asContainer()->getChildByName("soft_txt"))
        ->setText("stale");

    // 5 - 8 = -3: spending more than the balance is let through, and the counter shows the
    // negative amount.
    hard->spendHardCurrencyValue(8);
    EXPECT_EQ(hardCounter->currencyText(), "-3") << "a plain decimal, minus sign and all";
    EXPECT_EQ(softField->text(), "untouched");
    EXPECT_EQ(textOf("hard", "hard_txt"), "-3");
    EXPECT_EQ(textOf("soft", "soft_txt"), "300") << "the panel rewrites both";

    // 300 + 1234567 = 1234867.
    soft->appendSoftCurrencyValue(1234567);
    EXPECT_EQ(softField->text(), "1234867") << "no grouping";

    // After destroy() the panel stays at "-3", while the counter in the window still listens and
    // moves on to -3 + 10 = 7.
    control->destroy();
    hard->appendHardCurrencyValue(10);
    EXPECT_EQ(textOf("hard", "hard_txt"), "-3") << "destroyed: no longer listening";
    EXPECT_EQ(hardCounter->currencyText(), "7");
}

TEST_F(SkinnedControlsTest, AMoneyPanelTouchesOnlyThePartsItHasAndShowsThePartOfTheCurrency) {
    auto panel = std::make_shared<platform::display::Sprite>();
    auto hardPart = std::make_shared<platform::display::Sprite>();
    hardPart->setName("hard");
    auto field = std::make_shared<platform::display::TextField>(80, 20);
    field->setName("hard_txt");
    hardPart->addChild(field);
    panel->addChild(hardPart);
    auto control = std::make_shared<MoneyPanelControl>(panel);
    in.getInstance<ActorInjector>()->registerActor(control);
    EXPECT_EQ(field->text(), "5");
    // The count can be zero because this test builds no window; a soft counter in one would listen
    // to the same signal.
    EXPECT_EQ(soft->propertyChangedSignal().listenerCount(), 0u) << "no soft part: soft is not followed";
    hard->appendHardCurrencyValue(2);
    EXPECT_EQ(field->text(), "7");

    // This part is added after the control was registered, and setCurrency() still finds it. It
    // has no text field, as nothing but its visibility is checked.
    auto softPart = std::make_shared<platform::display::Sprite>();
    softPart->setName("soft");
    panel->addChild(softPart);
    struct Case {
        std::string currency;
        bool soft, hard;
    };
    for (const auto& c : {Case{"soft", true, false}, Case{"hard", false, true}, Case{"gold", false, false}}) {
        SCOPED_TRACE(c.currency);
        control->setCurrency(c.currency);
        EXPECT_EQ(softPart->visible(), c.soft);
        EXPECT_EQ(hardPart->visible(), c.hard);
    }
    control->destroy();
}

TEST_F(SkinnedControlsTest, AMoneySkinWithoutItsPlusButtonFailsItsBindingAndAddsNothing) {
    // Replaces the pack installed by SetUp(). It must come before build(), where the controls ask
    // for their skins.
    installSkins(skinPack(false));
    build();
    auto* counter = get<UIMoneyHard>("hard");
    // The pack arrives on a later turn of the loop.
    EXPECT_TRUE(skinned(
        [&] { return reported("Can'n bind signal game::UIMoneyHard.button_plus_coins_onClick(...)"); }));
    // The skin does have its amount field, but one failed binding drops the whole skin, so no
    // partly working counter appears.
    EXPECT_EQ(counter->skin(), nullptr);
    EXPECT_EQ(counter->numChildren(), 0);
    hard->appendHardCurrencyValue(1);  // nothing is listening
}

TEST_F(SkinnedControlsTest, ControlsDestroyedBeforeThePackArrivesNeverGetASkin) {
    build();
    // These shared pointers keep the controls alive after their window is gone. Otherwise there
    // would be nothing left to inspect, and a skin delivered late would go unnoticed.
    std::vector<std::shared_ptr<platform::display::DisplayObject>> controls;
    for (const char* name : {"green", "trap", "close", "bg", "hard", "soft"})
        controls.push_back(window->getChildByName(name)->sharedSelf());
    // No wait stands between build() and this call, so the controls are disposed while their
    // requests are still open.
    window->dispose();
    window.reset();
    // A later window makes sure the pack has arrived and been handed out.
    build();
    ASSERT_TRUE(buttonsSkinned());
    for (const auto& control : controls) {
        SCOPED_TRACE(control->name());
        EXPECT_EQ(control->asContainer()->numChildren(), 0);
        EXPECT_FALSE(std::dynamic_pointer_cast<InterfaceElemsRefer>(control)->skinRequested());
    }
    // A disposed counter that still listened would react to this change; the empty report list
    // confirms that nothing went wrong.
    hard->appendHardCurrencyValue(1);
    EXPECT_EQ(reports(), std::vector<std::string>{});
}

TEST_F(SkinnedControlsTest, ThePackIsLoadedOnceForEveryControlOfEveryWindow) {
    const auto lib = library(WINDOW_PACK, windowPack());
    // From here on, requests are held as tasks that the test finishes itself, which lets it count
    // them.
    const auto tasks = manual();
    auto first = lib->createClip("window");
    ASSERT_EQ(tasks->tasks.size(), 1u) << "ten controls, one request";
    EXPECT_EQ(tasks->tasks[0]->url().fullUrl(), InterfaceElemsRefer::URL);
    const auto bytes = packBytes(skinPack());
    // The pack is binary and may hold zero bytes, so the string is made from a range and not from
    // a C string.
    tasks->tasks[0]->finish(std::string(bytes.begin(), bytes.end()));
    auto* firstGreen = dynamic_cast<UIGreenButton*>(first->getChildByName("green"));
    ASSERT_TRUE(skinned([&] { return firstGreen->skin() != nullptr; }));

    // This window is made after the pack has arrived. It must get its skins without a new task
    // appearing.
    auto second = lib->createClip("window");
    auto* secondGreen = dynamic_cast<UIGreenButton*>(second->getChildByName("green"));
    ASSERT_TRUE(skinned([&] { return secondGreen->skin() != nullptr; }));
    EXPECT_EQ(tasks->tasks.size(), 1u) << "kept in memory after every control let go";
    EXPECT_NE(firstGreen->skin(), secondGreen->skin()) << "a skin clip of its own";
    // These two windows are local and were never stored in the fixture, so TearDown() would not
    // dispose them.
    first->dispose();
    second->dispose();
}
