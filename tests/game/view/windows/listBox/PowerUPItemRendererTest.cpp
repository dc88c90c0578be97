/*
 * Tests the list renderer of a power-up against the real keyframe clip loader, from data arriving
 * before the clip to the countdown text. The fixture puts the clip's files into a storage
 * directory, then sets up a stage, a view tree and a mediator map, so that adding a renderer to
 * the stage gives it its mediator and starts the loading. A renderer has no clip, fields or size
 * of its own until its ready signal, so the tests pass it through ready() before they read those.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "AnimationBuilder.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/KeyframeDescriptionFixture.h"
#include "game/model/assets/keyframeData/keyframeClip/IKeyframeClipItemFactory.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "game/model/inventory/IItemInfo.h"
#include "game/model/inventory/IUsableItem.h"
#include "game/model/store/BuyAttemptResult.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/view/windows/listBox/PowerUPItemRendererMediator.h"
#include "game/view/windows/listBox/PowerUPItemRendererView.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"
#include "support/ContentDir.h"

using namespace game;

namespace {

// A power-up as the list shows it: a picture and a count.
class PowerUp : public IItemInfo, public IUsableItem {
public:
    // Only the picture and the amount vary between tests; the other answers are fixed values that
    // satisfy the two interfaces.
    PowerUp(std::string image, int32_t amount) : _image(std::move(image)), _amount(amount) {}
    PropertyChangedSignal& propertyChangedSignal() override { return _changed; }
    std::string imageSource() const override { return _image; }
    std::string displayName() const override { return "Hint"; }
    std::string name() const override { return "hint"; }
    std::string description() const override { return {}; }
    bool exists() const override { return true; }
    std::string currency() const override { return "soft"; }
    int32_t price() const override { return 10; }
    int32_t amount() const override { return _amount; }
    const BuyAttemptResult& attemptResult() const override { return BuyAttemptResult::SUCCESS; }
    // give and take return the amount after the change. Neither dispatches the changed signal, so
    // a renderer would not hear of it from here.
    int32_t give(int32_t count) override { return _amount += count; }
    int32_t take(int32_t count) override { return _amount -= count; }

private:
    PropertyChangedSignal _changed;
    std::string _image;
    int32_t _amount;
};

// The pointer is converted to the item interface before it is wrapped, so the list item is built
// from an IItemInfo and not from the concrete class.
platform::controls::ListItem entry(std::string image, int32_t amount) {
    return platform::controls::ListItem(
        std::shared_ptr<IItemInfo>(std::make_shared<PowerUp>(std::move(image), amount)));
}

// The common pack's power-up library, unpacked as the game does, behind the real loader
// and the mediator map.
struct PowerUPItemRendererTest : keyframedescriptiontest::KeyframeDescriptionFixture {
    // Declared before `display`, which refers to the display list this stage starts; members are
    // initialised in the order of their declaration.
    platform::display::NativeStage native{400, 300, false};
    platform::display::DisplayList& display = native.startDisplayList(400, 300, 0x000000);
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;

    void SetUp() override {
        KeyframeDescriptionFixture::SetUp();
        namespace fs = std::filesystem;
        const fs::path source = fs::path(testsupport::contentDir()) / "animations/storage/common";
        fs::create_directories(dir / "storage/common");
        // The description is copied as it is, while the zip is built from the JSON and written
        // beside it under the same base name.
        fs::copy_file(source / "control_power_up.xml", dir / "storage/common/control_power_up.xml");
        const auto zip = content::AnimationBuilder::buildFile(source / "control_power_up.json");
        // Built from the two iterators, so zero bytes in the archive do not cut the string short.
        write(dir / "storage/common/control_power_up.zip", std::string(zip.begin(), zip.end()));
        // The notification is mapped before Atlases is first created, and Atlases is registered
        // before any renderer asks for a clip.
        in.map<NtfAtlasItemRemoved>().asSingleton();
        in.map<Atlases>().asSingleton();
        in.getInstance<Atlases>()->register_();
        tree = std::make_unique<platform::display::StageViewTree>(display.stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        // The map has to watch the tree and know the pair before a renderer is added; a view added
        // earlier would get no mediator.
        mediators->watch(*tree);
        mediators->map<PowerUPItemRendererView>().toMediator<PowerUPItemRendererMediator>();
    }
    void TearDown() override {
        // Reverse order of set-up: the map watches the tree, and the tree refers to the stage of
        // the display list, so each goes before what it depends on.
        mediators.reset();
        tree.reset();
        native.disposeDisplayList();
        KeyframeDescriptionFixture::TearDown();
    }

    // A renderer on the stage, turned until its mediator reports it ready.
    std::shared_ptr<PowerUPItemRendererView> ready(const std::shared_ptr<PowerUPItemRendererView>& renderer) {
        int readies = 0;
        // Connected before the renderer is added, so that an early signal is not missed. The
        // connection ends with this function, as the lambda refers to a local counter.
        platform::mvc::ScopedConnection heard = renderer->readySignal().add([&] { ++readies; });
        display.stage().addChild(renderer);
        // EXPECT is used because the function returns a value, and a fatal gtest assertion works
        // only in a void function. The loop is turned because the clip arrives later and not
        // within addChild.
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return readies > 0; }));
        EXPECT_EQ(readies, 1);
        return renderer;
    }
};

}  // namespace

TEST_F(PowerUPItemRendererTest, DataBeforeTheClipShowsNothingUntilTheClipComesThenPictureAndAmountAtOnce) {
    const auto renderer = std::make_shared<PowerUPItemRendererView>();
    int changes = 0;
    platform::mvc::ScopedConnection changed = renderer->dataChangedSignal().add([&] { ++changes; });
    // Without a clip there is nothing to measure, so both sides report the UNSIZED mark; after
    // loading, the width is that of the clip's movie.
    EXPECT_EQ(renderer->width(), PowerUPItemRendererView::UNSIZED);
    EXPECT_EQ(renderer->height(), PowerUPItemRendererView::UNSIZED);
    renderer->setData(entry("app:/images/hint.png", 3));
    // The new entry is announced at once, even though no clip exists yet to show it.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(renderer->clip(), nullptr);

    ready(renderer);
    ASSERT_NE(renderer->clip(), nullptr);
    ASSERT_NE(renderer->amountField(), nullptr);
    ASSERT_NE(renderer->image(), nullptr);
    ASSERT_NE(renderer->remainingTimeField(), nullptr);
    EXPECT_EQ(renderer->amountField()->text(), "3");
    EXPECT_EQ(renderer->image()->imageSrc(), "app:/images/hint.png");
    EXPECT_FALSE(renderer->remainingTimeField()->visible());
    EXPECT_EQ(renderer->clip()->movie()->parent(), renderer.get());
    EXPECT_EQ(renderer->width(), renderer->clip()->movie()->width());
    EXPECT_LT(renderer->width(), 1000);
    EXPECT_EQ(changes, 1) << "the clip shows the entry without announcing a new one";
}

TEST_F(PowerUPItemRendererTest, AnEntryWithoutAPictureKeepsTheOldOneAndStillWritesItsAmount) {
    const auto renderer = ready(std::make_shared<PowerUPItemRendererView>());
    renderer->setData(entry("app:/images/hint.png", 2));
    // The two parts are handled separately: an empty picture source leaves the hint picture, while
    // the amount goes from "2" to "0". Zero is written out and not hidden.
    renderer->setData(entry("", 0));
    EXPECT_EQ(renderer->image()->imageSrc(), "app:/images/hint.png");
    EXPECT_EQ(renderer->amountField()->text(), "0");
    // An entry that is no item shows nothing new.
    renderer->setData(platform::controls::ListItem(std::make_shared<std::string>("x")));
    EXPECT_EQ(renderer->amountField()->text(), "0");
}

TEST_F(PowerUPItemRendererTest, TheRemainingTimeReadsMinutesWithinTheHourAndSecondsAndHidesAtZero) {
    const auto renderer = ready(std::make_shared<PowerUPItemRendererView>());
    const auto& field = renderer->remainingTimeField();
    struct Case {
        double ms;
        bool visible;
        const char* text;
    };
    // 247000 ms are 247 s, or 4 min 7 s. 3725000 ms are 62 min 5 s, and the whole hour is dropped,
    // leaving 02:05. Parts of a second are cut, not rounded: 999 ms reads 00:00 but stays visible,
    // because time is still left.
    for (const Case& c : {Case{247000, true, "04:07"}, Case{3725000, true, "02:05"}, Case{999, true, "00:00"},
                          Case{59 * 60000 + 59999, true, "59:59"}}) {
        renderer->showRemainingTime(c.ms);
        EXPECT_EQ(field->visible(), c.visible) << c.ms;
        EXPECT_EQ(field->text(), c.text) << c.ms;
    }
    for (const double ms : {0.0, -5000.0}) {
        // A positive time is shown first, so the field is visible before each check and the hiding
        // comes from the second call. A negative time is treated like zero.
        renderer->showRemainingTime(247000);
        renderer->showRemainingTime(ms);
        EXPECT_FALSE(field->visible()) << ms;
    }
}
