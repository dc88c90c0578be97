/*
 * Splices interview data into the story's JSON text and reports the screen queue as short strings.
 * SetUp prepares the common data and starts listening, but the story begins only when a test calls
 * startInterviews, which leaves room to mark rows as seen first. After that an interview shows up
 * in requests while it waits and in broughtOut once the queue takes it out.
 */
#include "InterviewStoryFixture.h"

namespace interviewtest {

InterviewStory::InterviewStory() = default;
InterviewStory::~InterviewStory() = default;

auto InterviewStory::withDialogs(std::string project, const std::string& key, const char* dialogs)
    -> std::string {
    // The text goes in before the first match of the key, so it must end with a comma to stay
    // valid JSON. A missing key is reported, then insert throws std::out_of_range.
    const auto at = project.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    project.insert(at, dialogs);
    return project;
}

auto InterviewStory::harbour() -> std::string {
    return withDialogs(storytest::HARBOUR, R"("quest": [)", HARBOUR_DIALOGS);
}

auto InterviewStory::observatory() -> std::string {
    return withDialogs(storytest::OBSERVATORY, R"("quest": [)", OBSERVATORY_DIALOGS);
}

void InterviewStory::SetUp() {
    StoryFixture::SetUp();
    project = withDialogs(storytest::COMMON, R"("item": [)", SIDE_DIALOGS);
    // Connected before the story starts, because loading the case starts its first quest and
    // already brings an interview out.
    listening.push_back(
        screen->queue().addScreen().add([this](const game::ScreenQueue::Item& item, const game::ScreenData&,
                                               const game::ScreenQueue::Callback&) {
            if (const auto interview = item->data().object<game::Interview>())
                broughtOut.push_back(interview->caseName() + ":" + interview->name());
        }));
}

void InterviewStory::startInterviews() {
    startStory(harbour(), observatory());
}

auto InterviewStory::dialogRecord(const std::string& caseName, const std::string& id)
    -> std::shared_ptr<game::DialogTableRecord> {
    return recordOf<game::DialogTableRecord>(game::DataTableType::DIALOG, {caseName, id});
}

void InterviewStory::markSeen(const std::string& caseName, const std::string& id) {
    const auto record = dialogRecord(caseName, id);
    record->createRecord();
    record->setCompleted(true);
}

// Looked up on each call, since a completed case renews the resolver and a kept pointer would be
// the old one.
auto InterviewStory::resolver() -> std::shared_ptr<game::IStatusChangedResolver> {
    return in.getInstance<game::IStatusChangedResolver>(
        game::InterviewHandleCaseSectionStatusChanged::RESOLVER);
}

void InterviewStory::resolve(const game::EventType& type, const game::EventStatus& status, Strings path) {
    resolver()->resolve(game::SectionEvent(type, status), std::make_shared<Section>(std::move(path)));
}

auto InterviewStory::requests() -> Strings {
    Strings out;
    for (const auto& pending : screen->getIntermediateScreens()) {
        const auto& param = *pending->param();
        EXPECT_EQ(&param.location(), &game::LocationType::INTERVIEW);
        const auto interview = param.data().object<game::Interview>();
        std::string line = interview ? interview->caseName() + ":" + interview->name() : "<no interview>";
        // The first place follows "@" and later ones ",", as in
        // "case_1:task_t1@play_room,map,laboratory".
        const char* separator = "@";
        for (const auto& place : param.displayParams()) {
            EXPECT_EQ(&place->displayOn(), &game::IntermediateScreenDusplayOn::ENTER);
            line += separator + place->location().name();
            separator = ",";
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace interviewtest
