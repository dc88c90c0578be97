/*
 * Renders a conversation of two characters without a window and checks the result pixel by pixel.
 * The packs come from the content directory and go through the real loader; the test then makes
 * the calls of a dialogue in order, waits for both figures to load and lets the animations run out
 * before it draws. From the drawn surface it reads single pixels for the plates and the panel, and
 * whole frames for the figures. The speaker is compared with the listener, who uses the same
 * picture, so no exact figure colours are needed.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/interviews/CharacterAsset.h"
#include "game/asset/uiElements/CharacterView.h"
#include "game/asset/uiElements/UICharacterPanel.h"
#include "game/asset/uiElements/UICharactersPanel.h"
#include "game/asset/uiElements/UIDialogPanel.h"
#include "game/asset/uiElements/UINamePanel.h"
#include "game/asset/uiElements/UITextField.h"
#include "game/asset/xmlui/UIClip.h"
#include "game/asset/xmlui/UILibrary.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/resources/UIResourceItem.h"
#include "game/model/interviews/CharacterPosition.h"
#include "game/model/interviews/ISentenceQueue.h"
#include "game/model/interviews/NamePosition.h"
#include "game/utils/TweenAnimationUtils.h"
#include "game/view/utils/ControlFixture.h"
#include "platform/render/HeadlessSurface.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

using Pixel = std::array<int, 3>;

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    // Every channel may be off by up to 4, which allows for rounding in blending. The failure text
    // shows both colours.
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > 4)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ") is not ("
                   << expected[0] << ", " << expected[1] << ", " << expected[2] << ")";
    return ::testing::AssertionSuccess();
}

// Offers a single sentence and is empty once that has been read.
class OneLine : public ISentenceQueue {
public:
    bool hasSentences() const override { return !_read; }
    std::string popSentence() override {
        _read = true;
        return "   Where were you on the night of the storm?";
    }

private:
    bool _read = false;
};

// The colours content/ui/common/x1/control_dialog.json draws.
constexpr Pixel PLATE{0x8e, 0x44, 0xad}, PANEL{0x1b, 0x26, 0x31}, STAGE{0x40, 0x40, 0x40};

// Draws on a screen of its own, 800 x 600 with the background that STAGE names, in place of the
// fixture's display.
struct UIDialogRender : controltest::ControlFixture {
    std::shared_ptr<platform::display::DisplayList> screen =
        std::make_shared<platform::display::DisplayList>(800, 600, 0x404040);

    void SetUp() override {
        ControlFixture::SetUp();
        // The tweens must run on the screen that is rendered, as that is the one whose time the
        // test advances.
        TweenAnimationUtils::useJuggler(&screen->juggler());
        // The descriptions are read from the content directory and installed under the paths the
        // loader will ask for. A missing or malformed description makes the parse throw, so the
        // test fails in SetUp.
        for (const char* pack : {"control_dialog", "character_inspector_vera"}) {
            std::ifstream description(testsupport::contentDir() + "/ui/common/x1/" + pack + ".json");
            installPack(std::string("common/x1/") + pack + ".zip", nlohmann::json::parse(description));
        }
    }
    void TearDown() override {
        TweenAnimationUtils::useJuggler(nullptr);
        ControlFixture::TearDown();
    }
    // Every character gets the same picture source whatever the name, which makes the brightness
    // of the two figures comparable.
    std::shared_ptr<CharacterAsset> character(const std::string& name) {
        return std::make_shared<CharacterAsset>(
            root, platform::core::Value::fromJson(
                      R"({"name": ")" + name +
                      R"(", "characterSource": "app:/common/x1/character_inspector_vera.zip"})"));
    }
};

}  // namespace

// No surfaceless EGL here is a failure of the test, never a skip: the machines have it.
TEST_F(UIDialogRender, TwoFiguresAndTheirNamePlatesStandInPlaceTheListenerDarkened) {
    // The request is a local kept to the end of the test, so the library stays referenced while
    // its clip is in use.
    auto refer = std::make_shared<loadertest::TestRefer>(std::vector<ResourceParam>{
        {"app:/common/x1/control_dialog.zip", ResourceType::UI_LIBRARY, std::nullopt, false, false}});
    assets->registerRefer(refer);
    ASSERT_TRUE(until([&] { return refer->calls == 1; }));
    const auto clip = std::static_pointer_cast<UIResourceItem>(refer->received.begin()->second)
                          ->library()
                          ->createClip("control");
    auto* dialog = dynamic_cast<UIDialogPanel*>(clip->getChildByName("dialog_panel"));
    auto* characters = dynamic_cast<UICharactersPanel*>(clip->getChildByName("characters_panel"));
    ASSERT_TRUE(dialog && characters);
    screen->stage().addChild(clip);

    // The screen mediator's calls for a conversation of two, the left one speaking.
    dialog->changeMsgText(false);
    const auto vera = character("vera");
    const auto marta = character("marta");
    // Order 1 is the left side and 0 the right. Both panels get the same order, so figure and name
    // plate end up on the same side.
    for (const auto& [who, order] : {std::pair{vera, 1}, std::pair{marta, 0}}) {
        characters->addCharacter(who, order);
        dialog->addCharacter(*who, order);
    }
    const CharacterPosition* speaker = characters->bringupCharacter(vera);
    ASSERT_EQ(speaker, &CharacterPosition::LEFT);
    // The side found by the characters panel is passed on by its order, which keeps the active
    // plate with the speaking figure.
    dialog->setIsActive(NamePosition::byOrder(speaker->order()));
    OneLine line;
    EXPECT_TRUE(dialog->readSentences(line));

    // The figures' clips arrive later than their views, and an early picture would show empty
    // frames.
    ASSERT_TRUE(until([&] {
        return characters->viewOf(vera)->clip() != nullptr && characters->viewOf(marta)->clip() != nullptr;
    }));
    // One second of animation, so the slides, the rise of the plates and the darkening have
    // settled before the drawing.
    for (int i = 0; i < 60; ++i) screen->advanceTime(1.0 / 60);

    // The surface has the size of the screen, so pixel coordinates are stage coordinates.
    platform::render::HeadlessSurface surface(800, 600);
    screen->render(surface.painter());
    auto& painter = surface.painter();
    const auto pixel = [&](int x, int y) {
        const auto bytes = painter.readPixels(x, y, 1, 1);
        return Pixel{bytes[0], bytes[1], bytes[2]};
    };
    // The drawn figures stand in their frames (192 x 256 at (50, 100) and (558, 100)), the
    // listener on the right the same picture at half brightness: the painted part of each
    // frame is as large, and its mean colour half the speaker's.
    struct Figure {
        int painted = 0;
        Pixel mean{};
    };
    // Reads one 192 x 256 frame and averages the pixels that differ from the background. Pixels
    // close to the stage colour count as unpainted.
    const auto figureIn = [&](int left) {
        const auto bytes = painter.readPixels(left, 100, 192, 256);
        Figure figure;
        std::array<long, 3> sum{};
        // Four bytes per pixel; the fourth is skipped, as the comparison is by colour alone.
        for (size_t i = 0; i < bytes.size(); i += 4) {
            const Pixel at{bytes[i], bytes[i + 1], bytes[i + 2]};
            if (near(at, STAGE)) continue;
            ++figure.painted;
            for (int c = 0; c < 3; ++c) sum[c] += at[c];
        }
        // An empty frame gives a mean of 0 instead of a division by zero; the check on the painted
        // count reports it.
        for (int c = 0; c < 3; ++c)
            figure.mean[c] = figure.painted ? static_cast<int>(sum[c] / figure.painted) : 0;
        return figure;
    };
    const Figure speaking = figureIn(50);
    const Figure listening = figureIn(558);
    // At least a quarter of the frame, 12288 pixels, has to be painted, which rules out a missing
    // or tiny figure.
    EXPECT_GT(speaking.painted, 192 * 256 / 4) << "the speaker is drawn in her frame";
    EXPECT_NEAR(listening.painted, speaking.painted, speaking.painted / 10.0)
        << "the listener stands in hers";
    // Half the speaker's mean within 12 levels; the margin takes in rounding and pixels left out
    // as background.
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(listening.mean[c], speaking.mean[c] / 2.0, 12)
            << "the listener is darkened, channel " << c;
    // Lies in the gap between the frames, which end at 50 + 192 = 242 and begin at 558.
    EXPECT_TRUE(near(pixel(400, 150), STAGE));
    // The speaker's plate stands with its right edge at two thirds of the 800-wide panel,
    // raised by 5; the listener's is pushed out to start at two thirds, darkened, at 80%.
    EXPECT_TRUE(near(pixel(336, 417), PLATE));
    // Four pixels higher than the plate pixel checked before it, so the two together pin the
    // plate's upper edge.
    EXPECT_TRUE(near(pixel(336, 413), STAGE)) << "above the raised plate";
    // The plate's colour is cut to a fifth and then laid at 80% over the panel. For red that is
    // 142 * 0.2 * 0.8 + 27 * 0.2, about 28; the whole colour is (28, 18, 37).
    const Pixel dark{static_cast<int>(PLATE[0] * 0.2 * 0.8 + PANEL[0] * 0.2),
                     static_cast<int>(PLATE[1] * 0.2 * 0.8 + PANEL[1] * 0.2),
                     static_cast<int>(PLATE[2] * 0.2 * 0.8 + PANEL[2] * 0.2)};
    // Two thirds of 800 is about 533, so x 540 is just inside the listener's plate.
    EXPECT_TRUE(near(pixel(540, 423), dark));
    EXPECT_TRUE(near(pixel(400, 590), PANEL));
    EXPECT_EQ(dialog->messageText()->text(), "   Where were you on the night of the storm?");
    // The clip leaves the stage and is disposed here, while the screen and the loader are still
    // there.
    clip->removeFromParent();
    clip->dispose();
}
