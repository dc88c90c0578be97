#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "AnimationBuilder.h"
#include "game/model/assets/atlas/Atlases.h"
#include "game/model/assets/download/KeyframeDescriptionFixture.h"
#include "game/model/assets/keyframeData/keyframeClip/KeyframeClip.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIButton.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIImage.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UIScaleGrid.h"
#include "game/model/assets/keyframeData/keyframeClip/UIItems/UITextField.h"
#include "game/model/binding/UIBinding.h"
#include "game/notify/NtfAtlasItemRemoved.h"
#include "game/view/utils/IUIControlViewOLD.h"
#include "game/view/utils/UIControlMediatorOLD.h"
#include "platform/display/DisplayList.h"
#include "platform/display/NativeStage.h"
#include "platform/display/Sprite.h"
#include "platform/display/StageViewTree.h"
#include "platform/mvc/MediatorMap.h"
#include "platform/render/HeadlessSurface.h"
#include "support/ContentDir.h"
#include "support/PngBytes.h"

using namespace game;
namespace kd = game::keyframeData;
using Phase = platform::runtime::PointerEvent::Phase;

namespace {

// What the mediators saw, shared through the injector.
struct MediatorLog {
    int completed = 0;
    std::vector<const IUIControlViewOLD*> clickedViews;
    std::vector<bool> descriptionHeldAtDestroyControl;
};

// A view that shows the movie of the clip it is given.
class PanelView : public platform::display::Sprite, public IUIControlViewOLD {
public:
    void setControlClip(std::shared_ptr<KeyframeClip> value) override {
        clip = std::move(value);
        ++clips;
        if (clip->movie()) addChild(clip->movie());
    }
    std::shared_ptr<KeyframeClip> clip;
    int clips = 0;
};

class PanelMediator : public UIControlMediatorOLD {
public:
    PanelMediator() : UIControlMediatorOLD("app:/kf/panel.xml", "panel") {}
    void inject(platform::mvc::Injector& in) {
        UIControlMediatorOLD::inject(in);
        in.fill(_log);
    }
    void declareBindings(BindingDeclarations& table) const override {
        UIControlMediatorOLD::declareBindings(table);
        table.binding("btn_onClick", &PanelMediator::btn_onClick);
    }
    void btn_onClick(kd::UIButton*) { _log->clickedViews.push_back(view().get()); }

protected:
    std::shared_ptr<KeyframeClip> controlClipBefore(std::shared_ptr<KeyframeClip> clip,
                                                    KeyframeResourceItem& resource) override {
        _description = std::static_pointer_cast<KeyframeResourceItem>(resource.shared_from_this());
        return clip;
    }
    void completed() override {
        ++_log->completed;
        UIControlMediatorOLD::completed();
    }
    void destroyControl() override {
        _log->descriptionHeldAtDestroyControl.push_back(!_description->removed());
        UIControlMediatorOLD::destroyControl();
    }

    std::shared_ptr<MediatorLog> _log;
    std::shared_ptr<KeyframeResourceItem> _description;
};

// A power-up entry of the room's bottom menu: the clip's movie, its amount, picture and
// remaining time, and a use button.
class PowerUpEntryView : public platform::display::Sprite, public IUIControlViewOLD {
public:
    void setControlClip(std::shared_ptr<KeyframeClip> value) override {
        clip = std::move(value);
        amount = std::dynamic_pointer_cast<kd::UITextField>(clip->getUIItem("tf_amount"));
        image = std::dynamic_pointer_cast<kd::UIImage>(clip->getUIItem("image"));
        remainingTime = std::dynamic_pointer_cast<kd::UITextField>(clip->getUIItem("tf_remaining_time"));
        if (clip->movie()) addChild(clip->movie());
    }
    std::shared_ptr<KeyframeClip> clip;
    std::shared_ptr<kd::UITextField> amount;
    std::shared_ptr<kd::UIImage> image;
    std::shared_ptr<kd::UITextField> remainingTime;
};

class PowerUpEntryMediator : public UIControlMediatorOLD {
public:
    static inline const std::string PICTURE = "app:/images/power_up.png";

    PowerUpEntryMediator() : UIControlMediatorOLD("common/control_power_up.xml") {}
    void inject(platform::mvc::Injector& in) {
        UIControlMediatorOLD::inject(in);
        in.fill(_log);
    }
    void declareBindings(BindingDeclarations& table) const override {
        UIControlMediatorOLD::declareBindings(table);
        table.binding("btn_use_onClick", &PowerUpEntryMediator::btn_use_onClick);
    }
    void btn_use_onClick(kd::UIButton*) { _log->clickedViews.push_back(view().get()); }

protected:
    void updateView() override {
        const auto entry = std::dynamic_pointer_cast<PowerUpEntryView>(view());
        if (!entry || !entry->amount || !entry->image || !entry->remainingTime) return;
        entry->amount->setText("3");
        entry->image->setImageSrc(PICTURE);
        entry->remainingTime->setText("04:07");
        ++_log->completed;
    }

    std::shared_ptr<MediatorLog> _log;
};

struct UIControlMediatorOLDTest : keyframedescriptiontest::KeyframeDescriptionFixture {
    std::shared_ptr<MediatorLog> log = std::make_shared<MediatorLog>();
    platform::display::NativeStage native{400, 300, false};
    platform::display::DisplayList& display = native.startDisplayList(400, 300, 0x000000);
    std::unique_ptr<platform::display::StageViewTree> tree;
    std::unique_ptr<platform::mvc::MediatorMap> mediators;

    void SetUp() override {
        KeyframeDescriptionFixture::SetUp();
        in.map<MediatorLog>().toValue(log);
        tree = std::make_unique<platform::display::StageViewTree>(display.stagePtr());
        mediators = std::make_unique<platform::mvc::MediatorMap>(in);
        mediators->watch(*tree);
        mediators->map<PanelView>().toMediator<PanelMediator>();
        mediators->map<PowerUpEntryView>().toMediator<PowerUpEntryMediator>();
        writePack("app", "kf/panel.zip");
        write(dir / "app/kf/panel.xml", keyframedescriptiontest::description("app:/kf/panel.zip"));
    }
    void TearDown() override {
        mediators.reset();
        tree.reset();
        native.disposeDisplayList();
        KeyframeDescriptionFixture::TearDown();
    }

    template <class View>
    std::shared_ptr<View> staged(std::shared_ptr<View> view, float x = 0) {
        view->setX(x);
        display.stage().addChild(view);
        return view;
    }
    template <class Done>
    bool until(Done done) {
        return testsupport::turnUntil(*loop, done);
    }
    void tap(float x, float y) {
        for (const Phase phase : {Phase::Down, Phase::Up}) {
            native.handleInput(platform::runtime::PointerEvent{phase, 0, x, y});
            display.advanceTime(1.0 / 60);
        }
    }
    static std::shared_ptr<kd::UIButton> button(const std::shared_ptr<KeyframeClip>& clip, const char* name) {
        return clip ? std::dynamic_pointer_cast<kd::UIButton>(clip->getUIItem(name)) : nullptr;
    }
};

using Pixel = std::array<int, 4>;

Pixel pixelAt(platform::render::Painter& painter, int x, int y) {
    const auto bytes = painter.readPixels(x, y, 1, 1);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

::testing::AssertionResult near(const Pixel& actual, const Pixel& expected) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(actual[i] - expected[i]) > 3)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ", " << actual[3]
                   << ") is not (" << expected[0] << ", " << expected[1] << ", " << expected[2] << ", "
                   << expected[3] << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST_F(UIControlMediatorOLDTest, AMediatorDestroyedBeforeItsDescriptionArrivesBuildsNothing) {
    const auto view = staged(std::make_shared<PanelView>());
    display.stage().removeChild(view.get());
    // The description still loads, for another refer.
    ASSERT_NE(loaded(request("app:/kf/panel.xml")), nullptr);
    loop->turn();
    EXPECT_EQ(view->clips, 0);
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_EQ(log->completed, 0);
    EXPECT_TRUE(log->descriptionHeldAtDestroyControl.empty()) << "no control to tear down";
}

TEST_F(UIControlMediatorOLDTest, TwoViewsOfOneDescriptionGetAClipEachBoundToTheirOwnMediator) {
    const auto left = staged(std::make_shared<PanelView>());
    const auto right = staged(std::make_shared<PanelView>(), 200);
    ASSERT_TRUE(until([&] { return left->clip && right->clip; }));
    EXPECT_EQ(log->completed, 2);
    EXPECT_NE(left->clip, right->clip);
    ASSERT_NE(left->clip->movie(), nullptr);
    EXPECT_NE(left->clip->movie(), right->clip->movie());
    EXPECT_EQ(left->clip->movie()->parent(), left.get());

    // The button of the right view: its movie's "btn" at (100, 100), 40 x 30.
    tap(310, 110);
    ASSERT_EQ(log->clickedViews.size(), 1u);
    EXPECT_EQ(log->clickedViews[0], static_cast<const IUIControlViewOLD*>(right.get()));
    tap(110, 110);
    ASSERT_EQ(log->clickedViews.size(), 2u);
    EXPECT_EQ(log->clickedViews[1], static_cast<const IUIControlViewOLD*>(left.get()));
}

TEST_F(UIControlMediatorOLDTest, DestroyingTheControlUnmapsTheBindingFirstAndLeavesTheClipWithTheView) {
    const auto view = staged(std::make_shared<PanelView>());
    ASSERT_TRUE(until([&] { return view->clip != nullptr; }));
    const auto btn = button(view->clip, "btn");
    ASSERT_NE(btn, nullptr);
    btn->onClick().dispatch(btn.get());
    EXPECT_EQ(log->clickedViews.size(), 1u);

    display.stage().removeChild(view.get());
    EXPECT_EQ(log->descriptionHeldAtDestroyControl, std::vector<bool>{true})
        << "the control goes before the description is let go";
    btn->onClick().dispatch(btn.get());
    EXPECT_EQ(log->clickedViews.size(), 1u) << "the handler is no longer bound";
    EXPECT_EQ(view->clip->getUIItem("btn"), btn) << "the clip keeps its items";
    ASSERT_NE(view->clip->movie(), nullptr);
    EXPECT_EQ(view->clip->movie()->parent(), view.get());
}

// The demo content: the description and the keyframe zip of the common pack, as the
// game unpacks them into its data root.
TEST_F(UIControlMediatorOLDTest, TheDemoPowerUpEntryShowsItsPictureInsideItsImageBounds) {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(testsupport::contentDir()) / "animations/storage/common";
    fs::create_directories(dir / "storage/common");
    fs::copy_file(source / "control_power_up.xml", dir / "storage/common/control_power_up.xml");
    const auto zip = content::AnimationBuilder::buildFile(source / "control_power_up.json");
    write(dir / "storage/common/control_power_up.zip", std::string(zip.begin(), zip.end()));
    write(dir / "app/images/power_up.png", testsupport::pngBytes(16, 16, 0xFF00FFFF));
    // Pictures go into the shared atlases.
    in.map<NtfAtlasItemRemoved>().asSingleton();
    in.map<Atlases>().asSingleton();
    in.getInstance<Atlases>()->register_();

    const auto entry = staged(std::make_shared<PowerUpEntryView>(), 50);
    entry->setY(40);
    ASSERT_TRUE(until([&] { return entry->clip != nullptr; }));
    ASSERT_NE(entry->amount, nullptr);
    ASSERT_NE(entry->image, nullptr);
    ASSERT_NE(entry->remainingTime, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<kd::UIScaleGrid>(entry->clip->getUIItem("bg")), nullptr);
    ASSERT_EQ(log->completed, 1);
    EXPECT_EQ(entry->amount->text(), "3");
    EXPECT_EQ(entry->remainingTime->text(), "04:07");
    ASSERT_TRUE(until([&] { return entry->image->picture() != nullptr; }));

    platform::render::HeadlessSurface surface(400, 300);
    display.render(surface.painter());
    platform::render::Painter& p = surface.painter();
    // "image" sits at (10, 10) of the movie, its "image_bounds" at (5, 5), 80 x 80: on the
    // stage, (65, 55) to (145, 135).
    constexpr Pixel PICTURE{255, 0, 255, 255}, PANEL{0x1d, 0x35, 0x57, 255};
    for (const auto& [x, y] :
         std::vector<std::array<int, 2>>{{66, 56}, {144, 56}, {105, 95}, {66, 134}, {144, 134}})
        EXPECT_TRUE(near(pixelAt(p, x, y), PICTURE)) << x << ", " << y;
    // Outside the bounds the image shows nothing, not even its own backing.
    for (const auto& [x, y] : std::vector<std::array<int, 2>>{{63, 95}, {147, 95}, {105, 53}, {105, 138}})
        EXPECT_TRUE(near(pixelAt(p, x, y), PANEL)) << x << ", " << y;

    // The use button, at (10, 106) of the movie and 130 x 26, is bound to the mediator.
    tap(120, 158);
    EXPECT_EQ(log->clickedViews.size(), 1u);
}
