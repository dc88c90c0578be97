/*
 * Checks the fixed set of game modes and the registry that supplies the parts a mode needs. A mode
 * carries a stack mode, a filter and a view port kind, and the registry finds renderers, filters
 * and view ports by those values, so modes that share a value share a factory; controllers are
 * found by the mode itself. Modes and their values are single constants compared by address. Every
 * registry test makes its own registry, so nothing registered in one reaches another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/model/room/RoomGameModeType.h"
#include "game/model/room/roomMode/RoomModeFactories.h"
#include "platform/controls/LinearLayout.h"
#include "platform/core/Error.h"
#include "platform/display/Sprite.h"

using namespace game;
using platform::display::DisplayObjectContainer;
using platform::display::Sprite;

TEST(RoomGameModeType, ModesParseByTheirNamesWithTheirColumns) {
    // The columns are references, so the checks below can compare addresses: parsing must return
    // the very constant, not an equal copy.
    struct Case {
        const char* name;
        const RoomGameModeType& mode;
        const StackMode& stack;
        const RoomModeFilter& filter;
        const ViewPortRoomMode& viewPort;
        bool minigame;
    };
    // A mode's name need not match its stack: words_one_item, night and zoom_mode all use the
    // words stack. Only the two minigame rows have a view port kind of their own, and only they
    // count as minigames.
    const Case cases[] = {
        {"words", RoomGameModeType::WORDS, StackMode::WORDS, RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT,
         false},
        {"mixed_words", RoomGameModeType::MIXED_WORDS, StackMode::MIXED_WORDS, RoomModeFilter::NONE,
         ViewPortRoomMode::DEFAULT, false},
        {"words_one_item", RoomGameModeType::ONE_ITEM, StackMode::WORDS, RoomModeFilter::NONE,
         ViewPortRoomMode::DEFAULT, false},
        {"shadows", RoomGameModeType::SHADOWS, StackMode::SHADOWS, RoomModeFilter::NONE,
         ViewPortRoomMode::DEFAULT, false},
        {"night", RoomGameModeType::NIGHT, StackMode::WORDS, RoomModeFilter::NIGHT, ViewPortRoomMode::DEFAULT,
         false},
        {"words_invisible_ink", RoomGameModeType::WORDS_INVISIBLE_INK, StackMode::WORDS_INVISIBLE_INK,
         RoomModeFilter::NONE, ViewPortRoomMode::DEFAULT, false},
        {"zoom_mode", RoomGameModeType::ZOOM_MODE, StackMode::WORDS, RoomModeFilter::NONE,
         ViewPortRoomMode::DEFAULT, false},
        {"ultraviolet", RoomGameModeType::ULTRAVIOLET, StackMode::WORDS, RoomModeFilter::ULTRAVIOLET,
         ViewPortRoomMode::DEFAULT, false},
        {"minigame_pair", RoomGameModeType::MINIGAME_PAIR, StackMode::WORDS, RoomModeFilter::NONE,
         ViewPortRoomMode::MINIGAME_PAIR, true},
        {"minigame_hexagon", RoomGameModeType::MINIGAME_HEXAGON, StackMode::WORDS, RoomModeFilter::NONE,
         ViewPortRoomMode::MINIGAME_HEXAGON, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoomGameModeType& mode = RoomGameModeType::parse(c.name);
        EXPECT_EQ(&mode, &c.mode);
        EXPECT_EQ(&mode.itemsStackMode(), &c.stack);
        EXPECT_EQ(&mode.roomModeFilter(), &c.filter);
        EXPECT_EQ(&mode.viewPortRoomMode(), &c.viewPort);
        EXPECT_EQ(mode.isMinigame(), c.minigame);
        EXPECT_FALSE(mode.isElasticEdges());
    }
    // No row above uses this view port kind, so its name is parsed separately.
    EXPECT_EQ(&ViewPortRoomMode::parse("double_horizontal"), &ViewPortRoomMode::DOUBLE_HORIZONTAL);
    // An unknown name gives back the fallback when one is passed; without one, as below, the same
    // name throws.
    EXPECT_EQ(RoomGameModeType::parse("hide_and_seek", &RoomGameModeType::WORDS), &RoomGameModeType::WORDS);
    try {
        RoomGameModeType::parse("hide_and_seek");
        // Reached only if the parse returns, so a missing exception fails the test instead of
        // passing unseen.
        FAIL() << "parsed";
    } catch (const platform::core::MessageError& e) {
        EXPECT_EQ(e.message(), "Value hide_and_seek not exists in RoomGameModeType");
    }
}

TEST(RoomModeFactories, RegisteredFactoriesBuildAndMissingOnesNameModeAndFactory) {
    RoomModeFactories factories;
    // Turns a call into its error message, or into an empty text if it did not throw. Other kinds
    // of exception pass through and fail the test.
    const auto failure = [](const auto& call) -> std::string {
        try {
            call();
        } catch (const platform::core::Error& e) {
            return e.message();
        }
        return "";
    };
    // The null profile does no harm here, since the missing factory is reported before anything
    // could use it. Each message names the key of its lookup: the mode for controllers, the kind
    // for view ports.
    EXPECT_EQ(failure([&] { factories.createController(RoomGameModeType::PAIR, nullptr); }),
              "RoomGameModeType pair has no controller factory registered");
    EXPECT_EQ(failure([&] { factories.generateViewPort(RoomGameModeType::MINIGAME_PAIR, nullptr); }),
              "ViewPortRoomMode minigame_pair has no view port factory registered");
    EXPECT_EQ(failure([&] { factories.getRenderer(StackMode::SHADOWS); }),
              "StackMode shadows has no renderer factory registered");
    EXPECT_EQ(failure([&] { factories.createFilter(RoomModeFilter::NIGHT, 100, 50); }),
              "RoomModeFilter night has no filter factory registered");

    int controllers = 0;
    // Counting the calls is enough, so the factory returns an empty pointer and no real controller
    // has to be built.
    factories.registerController(RoomGameModeType::PAIR, [&](std::shared_ptr<PlayRoomProfile>) {
        ++controllers;
        return std::shared_ptr<RoomController>();
    });
    std::string viewPorts;
    factories.registerViewPort(ViewPortRoomMode::DEFAULT, [&](std::shared_ptr<PlayRoomInfo>) {
        viewPorts += "default ";
        return std::shared_ptr<IRoomViewNew>();
    });
    factories.createController(RoomGameModeType::PAIR, nullptr);
    // Every mode whose view port kind is DEFAULT reaches the one factory.
    factories.generateViewPort(RoomGameModeType::NIGHT, nullptr);
    factories.generateViewPort(RoomGameModeType::WORDS, nullptr);
    EXPECT_EQ(controllers, 1);
    EXPECT_EQ(viewPorts, "default default ");
    // The controller registered for pair does not serve words, unlike the view port factory that
    // night and words shared.
    EXPECT_NE(failure([&] { factories.createController(RoomGameModeType::WORDS, nullptr); }), "");
}

TEST(RoomModeFactories, LayoutsAreNewEachTimeWithTheirGaps) {
    RoomModeFactories factories;
    const auto a = factories.getLayout(StackMode::WORDS);
    const auto b = factories.getLayout(StackMode::WORDS);
    // Both layouts are still held, so different addresses really mean two objects and not one
    // address used again.
    EXPECT_NE(a, b);
    const auto words = std::dynamic_pointer_cast<platform::controls::HorizontalLayout>(a);
    const auto shadows = std::dynamic_pointer_cast<platform::controls::HorizontalLayout>(
        factories.getLayout(StackMode::SHADOWS));
    // A cast gives null if the layout is of another kind, and the reads below would then follow a
    // null pointer.
    ASSERT_TRUE(words && shadows);
    EXPECT_FLOAT_EQ(words->gap(), 1);
    EXPECT_FLOAT_EQ(shadows->gap(), 150);
    EXPECT_EQ(shadows->horizontalAlign(), platform::controls::HorizontalAlign::Center);
    EXPECT_EQ(shadows->verticalAlign(), platform::controls::VerticalAlign::Middle);
}

TEST(RoomModeFactories, TheSharedFilterSlotKeepsTheLastLightFilter) {
    RoomModeFactories factories;
    std::string sizes;
    // Makes a factory that notes its kind and size. The kind is captured by value because the
    // inner function outlives this call, while the text it writes to lives as long as the test.
    const auto light = [&](const char* kind) {
        return [&sizes, kind](float w, float h) -> std::shared_ptr<DisplayObjectContainer> {
            // The sizes arrive as floats; without the conversion 1280 would be written as
            // 1280.000000.
            sizes += std::string(kind) + " " + std::to_string(int(w)) + "x" + std::to_string(int(h)) + "; ";
            return std::make_shared<Sprite>();
        };
    };
    factories.registerFilter(RoomModeFilter::NIGHT, light("night"));
    factories.registerFilter(RoomModeFilter::ULTRAVIOLET, light("ultraviolet"));
    // Registering factories fills nothing: the slot stays empty until a filter is created.
    EXPECT_EQ(factories.filter(), nullptr);

    const auto night = factories.createFilter(RoomModeFilter::NIGHT, 1280, 720);
    EXPECT_EQ(factories.filter(), night);
    // The empty filter is new every time and leaves the slot alone.
    const auto none = factories.createFilter(RoomModeFilter::NONE, 1280, 720);
    // Even the mode without a filter gets a real, childless container, so callers have an object
    // to work with. No factory was registered for it.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->numChildren(), 0);
    EXPECT_NE(factories.createFilter(RoomModeFilter::NONE, 1, 1), none);
    EXPECT_EQ(factories.filter(), night);
    // Takes the slot over from night, although the registry still has both factories.
    const auto ultraviolet = factories.createFilter(RoomModeFilter::ULTRAVIOLET, 640, 360);
    EXPECT_EQ(factories.filter(), ultraviolet);
    // One entry per light filter shows that each factory ran once with the size passed in, and
    // that neither ran for the empty filters.
    EXPECT_EQ(sizes, "night 1280x720; ultraviolet 640x360; ");
}
