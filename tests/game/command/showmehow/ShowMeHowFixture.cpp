/*
 * Starts a two-case story with the show-me-how configuration in place and turns what it sends out
 * into short lines of text that tests can compare in order. SetUp() feeds the project data to the
 * story, lets the map finish opening and then attaches listeners that append to the shared list of
 * seen events. Tests open locations, build a task record and request help for it, then read that
 * list or the kept requests. The listeners come last, so the list begins empty of the start's own
 * events.
 */
#include "ShowMeHowFixture.h"

#include "../../asset/common/RecordFixtures.h"
#include "game/application/ShowMeHowConfig.h"
#include "game/asset/common/AssetItem.h"
#include "game/model/cases/quest/tasks/QuestTaskType.h"
#include "game/model/targetRequest/IDisplayTargetConditionParams.h"
#include "game/notify/NtfDisplayTargetRequest.h"
#include "game/notify/NtfScrollToMapViewItemRequested.h"
#include "game/notify/NtfShowMeHowElementUI.h"
#include "game/notify/NtfWindowAdded.h"
#include "game/view/windows/InfoWindowView.h"
#include "platform/display/Sprite.h"

namespace showmehowtest {

namespace {

// Each case's src names its file: case_1 is the harbour, case_2 the observatory. The two jigsaw
// pieces have different sources: jigsaw_item drops in rooms, while jigsaw_2_item comes from the
// flip anomaly and from no room.
const char* const COMMON = R"({"data": {
  "town": [{"name": "first_town"}],
  "case": [{"name": "case_1", "src": "harbour"}, {"name": "case_2", "src": "observatory"}],
  "playerProfile": {"health": 60, "softCurrency": 500, "hardCurrency": 20},
  "userLevel": [{"name": "1", "experience": 50}, {"name": "2", "experience": 100}],
  "item": [
    {"name": "soft", "image": "items/soft.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "hard", "image": "items/hard.png", "limit": 2000000000, "hideInDrop": true},
    {"name": "rope", "image": "items/rope.png"},
    {"name": "jigsaw", "type": "puzzle", "image": "items/jigsaw.png"},
    {"name": "jigsaw_item", "image": "items/jigsaw_item.png"},
    {"name": "jigsaw_2_item", "image": "items/jigsaw_2_item.png"}
  ],
  "anomaly": [{"name": "flip", "type": "flip", "dropItem": [{"name": "jigsaw_2_item", "weight": 1}]}]
}})";

}  // namespace

// Three rooms drop jigsaw_item, the pier alone drops rope, and the cellar drops nothing, which
// gives searches with several, one and no matching rooms. Two locations are named differently from
// their rooms (lab_1 holds labroom, craft_desk holds craftroom), so a room has to be matched
// through roomProfile and not by the location's name.
const char* const ShowMeHowFixture::HARBOUR = R"({"data": {
  "room": [
    {"name": "pier", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
      "dropItem": [{"name": "rope", "chance": 30}, {"name": "jigsaw_item", "chance": 10}]}]},
    {"name": "labroom", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
      "dropItem": [{"name": "jigsaw_item", "chance": 10}]}]},
    {"name": "craftroom", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}],
      "dropItem": [{"name": "jigsaw_item", "chance": 10}]}]},
    {"name": "cellar", "roomSkillLevel": [{"name": "1", "enterCost": 6, "gameMode": [{"name": "words"}]}]}
  ],
  "gameLocation": [
    {"name": "pier", "roomProfile": ["pier"]}, {"name": "lab_1", "roomProfile": ["labroom"]},
    {"name": "craft_desk", "roomProfile": ["craftroom"]}, {"name": "cellar", "roomProfile": ["cellar"]}
  ],
  "quest": [{"name": "1.1", "task": [{"name": "t1", "type": "room", "roomID": "pier",
                                       "stepShowMeHow": {"type": "location", "idObjectToShow": "pier"}}]}]
}})";

namespace {

// The second case has a room and a quest of its own; its task carries no stepShowMeHow, unlike the
// harbour's.
const char* const OBSERVATORY = R"({"data": {
  "room": [{"name": "dome", "roomSkillLevel": [{"name": "1", "enterCost": 5, "gameMode": [{"name": "words"}]}]}],
  "gameLocation": [{"name": "dome", "roomProfile": ["dome"]}],
  "quest": [{"name": "2.1", "task": [{"name": "t1", "type": "room", "roomID": "dome"}]}]
}})";

// Joins the names with single spaces and keeps a null result visible as a dash: pier followed by
// null gives "pier -". No results give an empty string.
std::string namesOf(const game::IDisplayTargetRequest::Results& results) {
    std::string names;
    for (const auto& result : results) names += (names.empty() ? "" : " ") + (result ? result->name() : "-");
    return names;
}

}  // namespace

// The harbour text is copied into a member that SetUp() reads later, so a derived fixture can
// alter it in its constructor.
ShowMeHowFixture::ShowMeHowFixture() : harbour(HARBOUR) {}
ShowMeHowFixture::~ShowMeHowFixture() = default;

void ShowMeHowFixture::SetUp() {
    StoryFixture::SetUp();
    // The project text and the notification mapping must be in place before the configuration runs
    // and the story starts.
    project = COMMON;
    in.map<game::NtfDisplayTargetRequest>().asSingleton();
    in.instantiate<game::ShowMeHowConfig>()->configure();
    startStory(harbour, OBSERVATORY);
    // The opened case shows the map.
    ASSERT_TRUE(lastAnnounced && lastAnnounced->isSuspended());
    // The map's opening is held by its suspender; it is released first, and then the screen
    // reports itself ready. The assertion above ends SetUp() when nothing was announced, which
    // also keeps this line from a null pointer.
    lastAnnounced->suspender()->release();
    screen->dispatchScreenReady();
    listening.push_back(in.getInstance<game::NtfScrollToMapViewItemRequested>()->add(
        [this](const std::shared_ptr<platform::display::DisplayObject>& marker) {
            seen.push_back("scroll " + (marker ? marker->name() : "-"));
        }));
    listening.push_back(in.getInstance<game::NtfShowMeHowElementUI>()->add(
        [this](const std::shared_ptr<game::AssetItem>& record) {
            // A null record and a record without an id both read "element -".
            seen.push_back("element " + (record ? record->id().value_or("-") : "-"));
        }));
    listening.push_back(in.getInstance<game::NtfDisplayTargetRequest>()->add(
        [this](const std::shared_ptr<game::IDisplayTargetRequest>& asked) {
            std::string targets;
            // Text targets are written out and other kinds are passed over, so a request without
            // text targets reads just "request". The request itself is kept too, for tests that
            // need more than its text.
            for (const auto& param : asked->requestParams())
                if (const auto* text = std::get_if<std::string>(&param->target())) targets += " " + *text;
            seen.push_back("request" + targets);
            requests.push_back(asked);
        }));
    listening.push_back(in.getInstance<game::NtfDisplayObjectsForShowMeHowObtained>()->add(
        [this](const std::shared_ptr<game::IDisplayTargetRequest>& found,
               const std::shared_ptr<game::IQuestTask>&) {
            seen.push_back("obtained " + namesOf(found->requestResults()));
        }));
    listening.push_back(in.getInstance<game::NtfWindowAdded>()->add(
        [this](const std::shared_ptr<game::IWindow>& window, bool) {
            // Windows of other classes leave no line in the list.
            if (const auto info = std::dynamic_pointer_cast<game::InfoWindowView>(window))
                seen.push_back("window " + info->key() + " " + info->itemId());
        }));
}

std::shared_ptr<game::ShowMeHowState> ShowMeHowFixture::state() {
    return in.getInstance<game::ShowMeHowState>();
}

// The entry's own type picks which class of task record is built, so one helper serves different
// kinds of task. The record is scoped to case_1, the harbour's case.
std::shared_ptr<game::QuestTaskAsset> ShowMeHowFixture::task(const std::string& entry) {
    const platform::core::Value source = recordtest::json(entry);
    return game::QuestTaskType::parce(game::QuestTaskAsset::typeName(source))
        .createAssetInstance(recordtest::scope("case_1"), source, {}, platform::core::Value());
}

// Covers the locations of the current case; a name that matches none of them is passed over
// without an error. The marker bears the location's name, so a scroll to the pier is seen as
// "scroll pier".
void ShowMeHowFixture::open(const Strings& names) {
    for (const auto& location : current()->locations())
        for (const std::string& name : names)
            if (location->locationName() == name) {
                location->activate(true);
                auto marker = std::make_shared<platform::display::Sprite>();
                marker->setName(name);
                location->setPlaceClip(marker);
            }
}

// Enters through the same notification that the configuration listens to, so the whole chain runs
// rather than one command.
void ShowMeHowFixture::request(const std::shared_ptr<game::QuestTaskAsset>& record,
                               const std::shared_ptr<game::GameLocation>& at) {
    in.getInstance<game::NtfShowMeHowRequested>()->dispatch(record, at);
}

}  // namespace showmehowtest
