#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../cases/StoryFixture.h"
#include "game/command/interviews/InterviewHandleCaseSectionStatusChanged.h"
#include "game/model/cases/resolver/ICaseSection.h"
#include "game/model/cases/resolver/IStatusChangedResolver.h"
#include "game/model/cases/resolver/SectionEvent.h"
#include "game/model/dataStorage/table/DialogTableRecord.h"
#include "game/model/interviews/Interview.h"
#include "game/model/screens/queue/inter/IntermediateScreenItem.h"

namespace interviewtest {

using storytest::Strings;

// The harbour's interviews: two on quest 1.1's start (one of which the tests mark as
// seen), one on its completion, one on the last quest's completion, task interviews of
// every kind the resolver knows and one it does not ("ended"), the first start's
// interview (no trigger), and a talk whose lines name speakers with and without a record.
inline const char* const HARBOUR_DIALOGS = R"("dialog": [
  {"name": "harbour_open", "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
  {"name": "harbour_seen", "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
  {"name": "harbour_claim", "onEvent": {"type": "quest", "status": "completed", "value": "1.1"}},
  {"name": "harbour_last", "onEvent": {"type": "quest", "status": "completed", "value": "1.4"}},
  {"name": "task_any", "onEvent": {"type": "task", "status": "completed", "value": "1.2"}},
  {"name": "task_t1", "onEvent": {"type": "task", "status": "started", "value": "1.2:t1"}},
  {"name": "task_ended", "onEvent": {"type": "task", "status": "ended", "value": "1.2"}},
  {"name": "tutor_end", "onEvent": {"type": "TutorialEnd", "status": "completed", "value": "night"}},
  {"name": "case_1_quest_1_started"},
  {"name": "talk", "replic": [
    {"message": "r1", "character": "anna"},
    {"message": "r2", "character": "nobody", "display": "shift"},
    {"message": "r3", "character": "nobody"},
    {"message": "r4", "character": "ilya", "display": "fixed"},
    {"message": "r5", "character": "ilya", "display": "alone"},
    {"message": "r6"}]}
], )";

// The side interviews: one on quest 1.1's start, one on side quest 7's.
inline const char* const SIDE_DIALOGS = R"("dialog": [
  {"name": "side_open", "onEvent": {"type": "quest", "status": "started", "value": "1.1"}},
  {"name": "side_seven", "onEvent": {"type": "quest", "status": "started", "value": "7"}}
], )";

inline const char* const OBSERVATORY_DIALOGS = R"("dialog": [
  {"name": "observatory_start", "onEvent": {"type": "quest", "status": "started", "value": "2.1"}}
], )";

// A section by its path.
class Section final : public game::ICaseSection {
public:
    explicit Section(Strings path) : _path(std::move(path)) {}
    std::vector<std::string> location() const override { return _path; }

private:
    Strings _path;
};

// The story with interviews in both cases and in the common data.
struct InterviewStory : storytest::StoryFixture {
    InterviewStory();
    ~InterviewStory() override;
    static std::string withDialogs(std::string project, const std::string& key, const char* dialogs);
    static std::string harbour();
    static std::string observatory();

    void SetUp() override;
    void startInterviews();

    std::shared_ptr<game::DialogTableRecord> dialogRecord(const std::string& caseName, const std::string& id);
    void markSeen(const std::string& caseName, const std::string& id);

    std::shared_ptr<game::IStatusChangedResolver> resolver();
    void resolve(const game::EventType& type, const game::EventStatus& status, Strings path);

    // The interviews the screen queue has taken out to show, as "case:id".
    Strings broughtOut;

    // The waiting requests, as "case:id@location,location".
    Strings requests();
};

}  // namespace interviewtest
