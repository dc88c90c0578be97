/*
 * Builds lists of dialog, character, subtitle and phone chat records from JSON text and checks
 * what their getters return, including the defaults for missing keys. Two JSON constants feed the
 * tests, and each list reads its own section of the text and ignores the rest. Records are looked
 * up by id or walked in list order, then their nested lists are checked in the same way. Bad input
 * shows up while a list is being constructed, so those cases build a temporary list and compare
 * the text of the failure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/asset/common/RecordFixtures.h"
#include "game/asset/common/interviews/CharacterAssetList.h"
#include "game/asset/common/interviews/InterviewAssetList.h"
#include "game/asset/common/interviews/SubtitlesAssetList.h"
#include "game/asset/common/phoneDialogs/PhoneContactAssetList.h"
#include "game/model/cases/EventStatus.h"
#include "game/model/cases/EventType.h"
#include "game/model/interviews/DisplayParam.h"
#include "game/model/interviews/ItemType.h"

using namespace game;
using namespace recordtest;
using platform::core::Value;
using Strings = std::vector<std::string>;

namespace {

// Both the interview and the character tests read this text. Ids are given as "name" or as "id",
// and lookups work with either, as "inspector" shows. The second dialog has nothing but a name, so
// its checks see the defaults. Line order matters, because the lines are fetched by index.
const char* const CASE_FILE = R"({
    "dialog": [
        {"name": "d1", "background": "rooms/pier_back.zip",
         "onEvent": {"type": "QuestStarted", "status": "started", "value": "1.2:t1"},
         "replic": [{"name": "r1", "message": "hello", "character": "marta", "display": "alone"},
                    {"name": "r2", "message": "bye", "display": "shift"},
                    {"name": "r3", "display": "fixed"},
                    {"name": "r4", "display": "jump"},
                    {"name": "r5", "display": "push"}]},
        {"name": "d2"}],
    "character": [{"name": "marta", "characterSource": "chars/marta.zip"}, {"id": "inspector"}]})";

// Here "subtitles" is one object where a list could stand, and it still loads as one record. The
// times of "s2" are strings, which must read as the same numbers as plain ones. The order of
// contacts and messages counts, since the test takes the first and last contact and the opening
// message.
const char* const COMMON = R"({
    "subtitles": {"name": "intro", "subItem": [{"name": "s1", "startTime": 3.5, "stopTime": 6, "message": "rain"},
                                               {"name": "s2", "startTime": "6", "stopTime": "9.25"}]},
    "phoneContact": [
        {"name": "marta", "onEvent": {"type": "quest", "value": "1.3"},
         "phoneMessage": [
             {"name": "m1", "answer": [{"name": "a1", "next": "m2"}, {"name": "a1", "next": "m9"}, {"name": "a2"}]},
             {"name": "m2", "answer": {"name": "a3", "next": "m1"}}]},
        {"name": "silent"}]})";

}  // namespace

TEST(InterviewRecords, LinesTriggersAndPlacement) {
    const InterviewAssetList interviews(scope("case_1"), json(CASE_FILE));
    const auto first = interviews.getInterviewAsset("d1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->background(), "rooms/pier_back.zip");
    // Event types, statuses and display values are compared by address: a getter must return a
    // reference to the shared constant, and an equal copy would fail.
    EXPECT_EQ(&first->eventParams().event(), &EventType::QUEST_STARTED);
    EXPECT_EQ(&first->eventParams().status(), &EventStatus::STARTED);
    // The trigger's value is split at the colon, so "1.2:t1" becomes the two parts "1.2" and "t1".
    EXPECT_EQ(first->eventParams().location(), (Strings{"1.2", "t1"}));
    // Its progress is kept under the case id followed by this location.
    EXPECT_EQ(texts(first->location()), (Strings{"d1"}));
    // A nested record's location is its parent's location followed by its own id, here "d1" and
    // then "r1".
    EXPECT_EQ(texts(first->getReplic(0)->location()), (Strings{"d1", "r1"}));

    // The display member is a reference, so taking its address in the loop gives the address of
    // the constant itself. Held by value, it would be a copy and the comparison would fail for
    // every row.
    const struct {
        size_t index;
        const char* character;
        const DisplayParam& display;
    } lines[] = {
        {0, "marta", DisplayParam::ALONE}, {1, "", DisplayParam::SHIFT}, {2, "", DisplayParam::FIXED},
        {3, "", DisplayParam::PUSH},  // a name that is none of the four reads as "push"
        {4, "", DisplayParam::PUSH},
    };
    for (const auto& c : lines) {
        const auto line = first->getReplic(c.index);
        // Stops the test before a null line is dereferenced; the streamed index tells which row
        // failed.
        ASSERT_NE(line, nullptr) << c.index;
        EXPECT_EQ(line->characterID(), c.character) << c.index;
        EXPECT_EQ(&line->displayParam(), &c.display) << c.index;
    }
    EXPECT_EQ(first->getReplic(0)->message(), "hello");
    // The dialog has five lines, indexes 0 to 4, so 5 is the first index past the end and gives
    // null instead of a failure.
    EXPECT_EQ(first->getReplic(5), nullptr);

    // Without a trigger: no event, "completed", no ids, so no event starts it.
    const auto second = interviews.getInterviewAsset("d2");
    EXPECT_EQ(&second->eventParams().event(), &EventType::NONE);
    EXPECT_EQ(&second->eventParams().status(), &EventStatus::COMPLETED);
    EXPECT_TRUE(second->eventParams().location().empty());
    // A dialog without lines still has a list object, which is empty, so callers can use it
    // without a null check.
    EXPECT_TRUE(second->replics()->empty());
    EXPECT_EQ(second->getReplic(0), nullptr);

    // An unknown status makes construction fail, unlike an unknown display name, which falls back
    // to a default.
    EXPECT_EQ(failureOf([] {
                  InterviewAssetList(scope(),
                                     json(R"({"dialog": {"name": "d", "onEvent": {"status": "over"}}})"));
              }),
              "Value over not exists in EventStatus");
    // Ids must be unique within one dialog's lines. The message names the nested "replic" list,
    // not the dialog list around it.
    EXPECT_EQ(failureOf([] {
                  InterviewAssetList(
                      scope(), json(R"({"dialog": {"name": "d", "replic": [{"id": "r"}, {"id": "r"}]}})"));
              }),
              "AssetStorage [AssetStorage replic] already contains item r");
}

TEST(InterviewRecords, CharactersAndSubtitles) {
    // The third argument is the location prefix for the records: with "case_1" given, marta's
    // location becomes "case_1", "marta".
    const CharacterAssetList characters(scope("case_1"), json(CASE_FILE), {Value("case_1")});
    const auto marta = characters.getCharacterAsset("marta");
    EXPECT_EQ(marta->src(), "chars/marta.zip");
    EXPECT_EQ(&marta->type(), &ItemType::CHARACTER);
    EXPECT_EQ(texts(marta->location()), (Strings{"case_1", "marta"}));
    EXPECT_EQ(characters.getCharacterAsset("inspector")->src(), std::nullopt);
    // A parent list is asked for ids this one lacks.
    auto common = std::make_shared<CharacterAssetList>(scope(), json(R"({"character": {"name": "mayor"}})"),
                                                       AssetItem::Location{});
    // The parent serves lookups only. "mayor" is found through it, yet the size stays 2, counting
    // just marta and inspector.
    const CharacterAssetList withParent(scope("case_1"), json(CASE_FILE), {Value("case_1")}, common);
    EXPECT_NE(withParent.getCharacterAsset("mayor"), nullptr);
    EXPECT_EQ(withParent.size(), 2u);

    const SubtitlesAssetList subtitles(scope(), json(COMMON));
    const auto intro = subtitles.getSubtitlesAsset("intro");
    ASSERT_NE(intro, nullptr);
    const auto rain = intro->subtitles()->getSubtitlesAsset("s1");
    EXPECT_EQ(rain->startTime(), 3.5);
    EXPECT_EQ(rain->stopTime(), 6);
    // Duration is stop minus start: 6 - 3.5 = 2.5 here, and 9.25 - 6 = 3.25 for "s2". These values
    // are exact in binary, so plain equality is enough.
    EXPECT_EQ(rain->duration(), 2.5);
    EXPECT_EQ(rain->message(), "rain");
    const auto late = intro->subtitles()->getSubtitlesAsset("s2");
    EXPECT_EQ(late->duration(), 3.25);
    EXPECT_EQ(late->message(), std::nullopt);
    EXPECT_EQ(intro->subtitles()->namesList().front(), "s1");
}

TEST(PhoneChatRecords, ContactsMessagesAndAnswers) {
    const PhoneContactAssetList contacts(scope(), json(COMMON));
    ASSERT_EQ(contacts.size(), 2u);
    // The list hands out its items as a base type, so the cast is needed to reach the contact's
    // own getters.
    const auto marta = std::dynamic_pointer_cast<PhoneContactAsset>(contacts.list().front());
    EXPECT_EQ(&marta->eventParams().event(), &EventType::QUEST);
    // This trigger has a type but no status, and the status defaults to "completed" just as it
    // does without a trigger.
    EXPECT_EQ(&marta->eventParams().status(), &EventStatus::COMPLETED);
    EXPECT_EQ(marta->eventParams().targetID(), "1.3");

    const auto& messages = *marta->messages();
    const auto opening = messages.getFirst();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->id(), "m1");
    // Answers are read one by one: two may share an id.
    ASSERT_EQ(opening->answers().size(), 3u);
    EXPECT_EQ(opening->answers()[0]->id(), "a1");
    EXPECT_EQ(opening->answers()[1]->id(), "a1");
    // The answer's "next" is looked up among the ids of the same contact's messages: "a1" leads to
    // "m2".
    EXPECT_EQ(messages.nextMessage(*opening->answers()[0])->id(), "m2");
    // An answer naming no message, or no message at all, ends the chat.
    EXPECT_EQ(messages.nextMessage(*opening->answers()[1]), nullptr);
    EXPECT_EQ(messages.nextMessage(*opening->answers()[2]), nullptr);
    // A single answer object is no list of answers.
    EXPECT_TRUE(messages.nextMessage(*opening->answers()[0])->answers().empty());

    // A contact without messages has an empty list, not a null one, and asking it for the first
    // message gives null.
    const auto silent = std::dynamic_pointer_cast<PhoneContactAsset>(contacts.list().back());
    EXPECT_EQ(silent->messages()->getFirst(), nullptr);
    EXPECT_EQ(&silent->eventParams().event(), &EventType::NONE);

    // Message ids must be unique, unlike answer ids, because "next" finds a message by its id.
    EXPECT_EQ(failureOf([] {
                  PhoneContactAssetList(scope(),
                                        json(R"({"phoneContact": {"name": "c", "phoneMessage": [{"name": "m"},
                                                                                               {"name": "m"}]}})"));
              }),
              "AssetStorage [AssetStorage phoneMessage] already contains item m");
    // An unknown event type in one contact makes the construction of the whole list fail.
    EXPECT_EQ(failureOf([] {
                  PhoneContactAssetList(
                      scope(), json(R"({"phoneContact": {"name": "c", "onEvent": {"type": "call"}}})"));
              }),
              "Value call not exists in EventType");
}
