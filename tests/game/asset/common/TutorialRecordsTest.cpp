/*
 * Parses small JSON tutorial lists through TutorialAssetList and checks the records that come out:
 * triggers, step ids and flags, pairs of condition and highlight, and dialog lines. The shared
 * COMMON text feeds most checks, while onlyStep wraps a single entry for the edge cases. Both
 * helpers build a fresh list per call and hand back a shared step, whose pairs are then opened by
 * index through state. Bad input is expected to fail while the list is being built, with the exact
 * message text compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/tutorials/ConditionActionAsset.h"
#include "game/asset/common/tutorials/ConditionStackAsset.h"
#include "game/asset/common/tutorials/ItemHighliteAsset.h"
#include "game/asset/common/tutorials/TutorialAssetList.h"
#include "game/asset/common/tutorials/TutorialStepAssetList.h"
#include "game/asset/common/tutorials/UIHighlightAsset.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/tutorials/ConditionType.h"
#include "game/model/tutorials/HighLightType.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// A complete pair whose condition carries an id, which the check on the condition's location texts
// needs.
const char* const ACTION =
    R"({"condition": {"type": "action", "id": "btn"}, "highlight": {"type": "ui", "id": "btn"}})";

// Mixes the shapes the parser has to take: completionState and stepDialog come both as an array
// and as a single object, location both as an object and as plain text, and the flags both as a
// boolean and as text. The expected values in the tests are read from here, so a changed entry has
// to be matched there.
const char* const COMMON = R"({"tutorial": [
    {"name": "intro", "step": [
        {"id": "s1", "exposition": 1500, "saveAfterComplete": true, "hintMessage": "tap",
         "completionState": [
            {"condition": {"type": "stack", "index": 2, "tutorEvent": "tutor_zoom",
                           "location": {"type": "screen", "value": "play_room"}},
             "highlight": {"type": "item", "id": ["lamp", "{=$root}_vase"], "message": "find"}},
            {"condition": {"type": "dialog"}, "highlight": {"type": "dialog"}}],
         "stepDialog": [{"name": "1", "field": "intro", "character": "marta", "message": "m1"},
                        {"name": "2", "message": "m2"}]},
        {"name": "s2", "autoRun": false, "lockScreen": "false",
         "completionState": {"condition": {"type": "click_screen", "name": "ignored", "location": "shop"},
                             "highlight": {"type": "ui", "id": "buy"}},
         "stepDialog": {"name": "2"}}]},
    {"name": "levels", "onEvent": {"type": "level", "status": "completed", "value": 5}},
    {"name": "novalue", "onEvent": {"type": "quest"}}]})";

// Takes the full step id, with the tutorial name in front: s1 is asked for as intro_s1, and no
// match gives null. The tutorial itself must exist in COMMON, because getCase gives null for an
// unknown name and its result is dereferenced at once.
std::shared_ptr<TutorialStepAsset> step(const std::string& tutorial, const std::string& id) {
    // The list is local to this call, so the returned shared pointer is what keeps the step alive
    // afterwards.
    const TutorialAssetList tutorials(scope(), json(COMMON));
    for (const auto& record : tutorials.getCase(tutorial)->tutorialSteps()->list())
        if (record->id() == id) return std::dynamic_pointer_cast<TutorialStepAsset>(record);
    return nullptr;
}

// The tutorial "t" with one step built from `entry`.
std::shared_ptr<TutorialStepAsset> onlyStep(const std::string& entry) {
    // The entry becomes the value of "step" as it stands, so an array of steps works as well as
    // one object; the duplicate id check relies on this.
    const TutorialAssetList tutorials(scope(), json(R"({"tutorial": {"name": "t", "step": )" + entry + "}}"));
    return std::dynamic_pointer_cast<TutorialStepAsset>(
        tutorials.getCase("t")->tutorialSteps()->list().at(0));
}

// Index 0 also serves a completionState written as a single object, which is stored as a list of
// one pair.
std::shared_ptr<CompletionStateAsset> state(const std::shared_ptr<TutorialStepAsset>& step,
                                            size_t index = 0) {
    return std::dynamic_pointer_cast<CompletionStateAsset>(step->completionSteps()->list().at(index));
}

}  // namespace

// Covers a tutorial without a trigger, one with a complete trigger and one whose trigger lacks its
// value. The number 5 in the JSON is expected back as the text "5".
TEST(TutorialRecords, TriggersDefaultToTheFirstQuestStarting) {
    const TutorialAssetList tutorials(scope(), json(COMMON));
    const struct {
        const char* id;
        const EventType& type;
        const EventStatus& status;
        const char* value;
    } cases[] = {
        {"intro", EventType::QUEST, EventStatus::STARTED, "1"},
        {"levels", EventType::LEVEL, EventStatus::COMPLETED, "5"},
        // A trigger without a value waits, like one without a trigger, for the first quest.
        {"novalue", EventType::QUEST, EventStatus::STARTED, "1"},
    };
    // Types and statuses are compared by address, so a trigger has to refer to the shared constant
    // itself; an equal copy would fail.
    for (const auto& c : cases) {
        const auto& trigger = tutorials.getCase(c.id)->eventParams();
        EXPECT_EQ(&trigger.event(), &c.type) << c.id;
        EXPECT_EQ(&trigger.status(), &c.status) << c.id;
        EXPECT_EQ(trigger.targetID(), c.value) << c.id;
    }
    EXPECT_EQ(tutorials.getCase("none"), nullptr);
    // Only the constructor runs here, so an unknown type must fail during parsing and not wait
    // until the trigger is read.
    EXPECT_EQ(failureOf([] {
                  TutorialAssetList(scope(),
                                    json(R"({"tutorial": {"name": "t", "onEvent": {"type": "x"}}})"));
              }),
              "Value x not exists in EventType");
}

// A record id joins the tutorial name and the step's own id with an underscore, whether that id
// comes from the id key (s1) or from the name (s2).
TEST(TutorialRecords, StepIdsAndFlags) {
    const TutorialAssetList tutorials(scope(), json(COMMON));
    const auto steps = tutorials.getCase("intro")->tutorialSteps();
    EXPECT_EQ(steps->namesList(), (std::vector<std::optional<std::string>>{"intro_s1", "intro_s2"}));

    const auto first = step("intro", "intro_s1");
    EXPECT_EQ(first->tutorId(), "intro");
    EXPECT_EQ(first->exposition(), 1500);
    EXPECT_TRUE(first->saveAfterComplete());
    EXPECT_EQ(first->hintMessage(), "tap");
    // This step leaves out both flags, and both default to true, unlike saveAfterComplete, which
    // is false when absent.
    EXPECT_TRUE(first->autoRun());
    EXPECT_TRUE(first->lockScreen());
    const auto second = step("intro", "intro_s2");
    EXPECT_TRUE(second->autoRun());  // the boolean false counts as absent
    EXPECT_FALSE(second->lockScreen());
    EXPECT_FALSE(second->saveAfterComplete());
    EXPECT_EQ(second->exposition(), 0);
    EXPECT_EQ(second->hintMessage(), "");

    // The `id` key wins over the record id; without it the record id is the step id.
    EXPECT_EQ(onlyStep(R"({"name": "a", "id": "b"})")->id(), "t_b");
    EXPECT_EQ(onlyStep(R"({"name": "a"})")->id(), "t_a");
    // A step built outside a tutorial belongs to "default".
    const TutorialStepAsset loose(scope(), json(R"({"id": "x"})"));
    EXPECT_EQ(loose.tutorId(), "default");
    EXPECT_EQ(loose.id(), "default_x");

    // The boolean false counts as absent (true); the text "false" turns the flag off.
    const struct {
        const char* value;
        bool on;
    } flags[] = {
        {"false", true}, {R"("false")", false}, {"true", true}, {R"("true")", true}, {R"("no")", false}};
    for (const auto& c : flags) {
        const auto s = onlyStep(std::string(R"({"id": "x", "autoRun": )") + c.value + R"(, "lockScreen": )" +
                                c.value + "}");
        EXPECT_EQ(s->autoRun(), c.on) << c.value;
        EXPECT_EQ(s->lockScreen(), c.on) << c.value;
    }

    // The second step has its own name, but its id key wins, so both steps become t_x and the
    // storage refuses the second.
    EXPECT_EQ(failureOf([] { onlyStep(R"([{"id": "x"}, {"name": "y", "id": "x"}])"); }),
              "AssetStorage [AssetStorage step] already contains item t_x");
}

// The type text picks the class of each half, which the casts check, and the type constant tells
// apart conditions that share a class.
TEST(TutorialRecords, CompletionStatesPairAConditionWithAHighlight) {
    const auto first = step("intro", "intro_s1");
    const auto stack = state(first);
    const auto condition = std::dynamic_pointer_cast<ConditionStackAsset>(stack->conditionAsset());
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(&condition->type(), &ConditionType::STACK);
    EXPECT_EQ(condition->index(), 2);
    EXPECT_EQ(condition->tutorEvent(), "tutor_zoom");
    EXPECT_EQ(condition->locaType(), "screen");
    EXPECT_EQ(condition->locationId(), "play_room");
    // Without an id key the condition id is the empty text, which is also the last of the location
    // texts. Those hold the authored s1, not the record id intro_s1.
    EXPECT_EQ(condition->id(), "");
    EXPECT_EQ(texts(condition->location()), (Strings{"intro", "s1", ""}));  // built with the step's location
    const auto items = std::dynamic_pointer_cast<ItemHighliteAsset>(stack->higliteAsset());
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(&items->type(), &HighLightType::ITEM);
    // The placeholder in the second id is replaced while parsing: {=$root}_vase comes out as
    // common_vase.
    EXPECT_EQ(items->items(), (Strings{"lamp", "common_vase"}));
    EXPECT_EQ(items->id(), "lamp");  // the first target is the record id
    EXPECT_EQ(items->message(), "find");

    const auto dialog = state(first, 1);
    EXPECT_NE(std::dynamic_pointer_cast<ConditionActionAsset>(dialog->conditionAsset()), nullptr);
    EXPECT_EQ(&dialog->conditionAsset()->type(), &ConditionType::DIALOG);
    const HighliteAsset& plainHighlight = *dialog->higliteAsset();
    // typeid through the reference gives the exact runtime class, so a subclass fails here, where
    // a dynamic cast would let it through.
    EXPECT_EQ(typeid(plainHighlight), typeid(HighliteAsset));
    // A condition without a location runs in the window "" ; a highlight without ids has no targets.
    EXPECT_EQ(dialog->conditionAsset()->locaType(), "window");
    EXPECT_EQ(dialog->conditionAsset()->locationId(), "");
    EXPECT_EQ(dialog->conditionAsset()->tutorEvent(), "tutor_click");
    EXPECT_TRUE(dialog->higliteAsset()->items().empty());
    // A highlight without ids has no id at all, whereas a condition without one has the empty
    // text.
    EXPECT_EQ(dialog->higliteAsset()->id(), std::nullopt);
    EXPECT_EQ(dialog->higliteAsset()->message(), "");

    const auto click = state(step("intro", "intro_s2"));
    EXPECT_EQ(&click->conditionAsset()->type(), &ConditionType::CLICK_SCREEN);
    EXPECT_EQ(click->conditionAsset()->id(), "");  // the `name` key is no condition id
    EXPECT_EQ(click->conditionAsset()->locaType(), "window");
    // A location given as plain text is taken as the value, and its type falls back to window.
    EXPECT_EQ(click->conditionAsset()->locationId(), "shop");
    EXPECT_NE(std::dynamic_pointer_cast<UIHighlightAsset>(click->higliteAsset()), nullptr);
    EXPECT_EQ(click->higliteAsset()->id(), "buy");

    const auto action = state(onlyStep(std::string(R"({"id": "x", "completionState": )") + ACTION + "}"));
    EXPECT_EQ(action->conditionAsset()->id(), "btn");
    EXPECT_EQ(texts(action->conditionAsset()->location()), (Strings{"t", "x", "btn"}));
    // A location object without a type falls back to window in the same way.
    const auto window = state(onlyStep(R"({"id": "x", "completionState": {"condition": {"type": "action",
        "location": {"value": "bank"}}, "highlight": {"type": "ui"}}})"));
    EXPECT_EQ(window->conditionAsset()->locaType(), "window");
    EXPECT_EQ(window->conditionAsset()->locationId(), "bank");

    // A missing half is read as an empty type, hence the two spaces in the first two messages. The
    // class named at the end tells which half failed.
    const struct {
        const char* completionState;
        const char* failure;
    } faults[] = {
        {R"({"highlight": {"type": "ui"}})", "Value  not exists in ConditionType"},
        {R"({"condition": {"type": "action"}})", "Value  not exists in HighLightType"},
        {R"({"condition": {"type": "swipe"}, "highlight": {"type": "ui"}})",
         "Value swipe not exists in ConditionType"},
        {R"({"condition": {"type": "action"}, "highlight": {"type": "glow"}})",
         "Value glow not exists in HighLightType"},
    };
    for (const auto& c : faults)
        EXPECT_EQ(failureOf([&] {
                      onlyStep(std::string(R"({"id": "x", "completionState": )") + c.completionState + "}");
                  }),
                  c.failure)
            << c.completionState;
}

// Lines are looked up by name within one step, so both steps can have a line "2" without a clash.
TEST(TutorialRecords, DialogLines) {
    const auto first = step("intro", "intro_s1");
    const auto opening = first->tutorDialogs()->getDialogStepAsset("1");
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->field(), "intro");
    EXPECT_EQ(opening->char_(), "marta");
    EXPECT_EQ(opening->message(), "m1");
    const auto plain = first->tutorDialogs()->getDialogStepAsset("2");
    EXPECT_EQ(plain->field(), "");
    EXPECT_EQ(plain->char_(), "");
    // The second step's lines lack the first line "1": it shows no dialog.
    EXPECT_EQ(step("intro", "intro_s2")->tutorDialogs()->getDialogStepAsset("1"), nullptr);
    // The second line has no name and is stored under its id, so it collides with the line named
    // "1".
    EXPECT_EQ(failureOf([] { onlyStep(R"({"id": "x", "stepDialog": [{"name": "1"}, {"id": "1"}]})"); }),
              "AssetStorage [AssetStorage stepDialog] already contains item 1");
}
