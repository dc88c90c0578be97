/*
 * Builds a story test environment on top of the player-state fixture and gives tests short calls
 * to drive it. SetUp wires the case and interview configurations into the injector, startStory
 * then creates the common data, hands in both case files and signals that the player is ready. The
 * lookup helpers resolve the cases list or the current case from the injector at the time of the
 * call, so they follow a change of case. Once listen has run, story notifications collect as text
 * in one vector, which takeTold empties. TearDown takes the lists apart before the base fixture
 * goes.
 */
#include "StoryFixture.h"

namespace storytest {

StoryFixture::StoryFixture() = default;
StoryFixture::~StoryFixture() = default;

void StoryFixture::SetUp() {
    ProfileFixture::SetUp();
    // Class-level state outlives a fixture object, so it is reset here as well as in TearDown,
    // whatever ran earlier in the same process.
    game::ServerAPI::resetClassState();
    // The text is read when start() builds the common data, so setting it after the base SetUp is
    // still in time.
    project = COMMON;
    in.map<game::ActorInjector>().asSingleton();
    mapStoryNotifications(in);
    // The configurations' own maps, as the context gives them.
    commandMap = std::shared_ptr<platform::mvc::CommandMap>(wiring.commands.get(), [](auto*) {});
    mediatorMap = std::make_shared<platform::mvc::MediatorMap>(in);
    // The mapped pointer has a deleter that does nothing: wiring keeps ownership of the command
    // map, and this pointer neither frees it nor keeps it alive.
    in.map<platform::mvc::CommandMap>().toValue(commandMap);
    in.map<platform::mvc::MediatorMap>().toValue(mediatorMap);
    // Both maps are in the injector by now, so the configurations can resolve them while they are
    // created and run.
    in.instantiate<game::CaseConfig>()->configure();
    in.instantiate<game::InterviewConfig>()->configure();
}

void StoryFixture::TearDown() {
    // The loader stand-in holds the cases whose files never came.
    if (in.hasMapping<game::CommonAssets>()) {
        const auto common = in.getInstance<game::CommonAssets>();
        // A null cases list is skipped here, and the cast below yields null for a missing side
        // quest list, so neither is removed twice or dereferenced empty.
        if (const auto list = common->casesList()) list->remove();
        // The side quests' running quests hold the container that holds the service.
        if (const auto side = std::dynamic_pointer_cast<game::IService>(common->sideQuestsList()))
            side->remove();
    }
    game::ServerAPI::resetClassState();
    ProfileFixture::TearDown();
}

auto StoryFixture::cases() -> std::shared_ptr<game::CasesList> {
    return in.getInstance<game::CasesList>();
}

// The first profile with the name wins, and an unknown name gives null.
auto StoryFixture::caseNamed(const std::string& name) -> std::shared_ptr<game::CaseProfile> {
    for (const auto& profile : cases()->casesProfiles())
        if (profile->name() == name) return profile;
    return nullptr;
}

void StoryFixture::deliver(const std::string& name, const std::string& json) {
    const auto profile = caseNamed(name);
    // A fatal assertion leaves only this function. A caller such as startStory carries on with its
    // next step after the failure.
    ASSERT_NE(profile, nullptr) << name;
    const std::optional<std::string> bytes = json.empty() ? std::nullopt : std::optional<std::string>(json);
    // The path follows the case's source folder: "case_1" has src "harbour", which gives
    // "app-storage:/harbour/_project.json". The item is made complete, so no loading takes place.
    const auto item = delivered.make<game::RequestJsonResourceItem>(
        "app-storage:/" + profile->caseAsset()->src().value_or("") + "/_project.json",
        game::ResourceType::REQUEST_JSON, bytes);
    profile->resourcesComplete({{game::CaseProfile::PROJECT, item}});
}

// The order matters: start() makes the common data in which deliver looks up the profiles, and the
// player becomes ready after both files are in.
void StoryFixture::startStory(const std::string& harbour, const std::string& observatory) {
    start();
    deliver("case_1", harbour);
    deliver("case_2", observatory);
    ready();
}

void StoryFixture::ready() {
    game::ServerAPI::playerReadySignal().dispatch();
}

auto StoryFixture::current() -> std::shared_ptr<game::CaseProfile> {
    return in.getInstance<game::CaseProfile>();
}

// The id is optional, and an empty optional never equals a string, so a quest without an id is
// passed over.
auto StoryFixture::running(const std::string& quest) -> std::shared_ptr<game::Quest> {
    for (const auto& each : current()->getActiveQuests())
        if (each->questAsset()->id() == quest) return each;
    return nullptr;
}

auto StoryFixture::runningNames() -> Strings {
    Strings out;
    for (const auto& each : current()->getActiveQuests())
        out.push_back(each->questAsset()->id().value_or(""));
    return out;
}

void StoryFixture::finish(const std::string& quest) {
    const auto found = running(quest);
    ASSERT_NE(found, nullptr) << quest << " does not run";
    // The shared pointer in found keeps the quest alive while completing it changes which quests
    // are active. Tasks go first, since the claim belongs to a quest whose tasks are done.
    for (const auto& task : found->tasks()) task->completeTask();
    found->completeQuest();
}

auto StoryFixture::location(const std::string& name) -> std::shared_ptr<game::GameLocation> {
    for (const auto& each : current()->locations())
        if (each->locationName() == name) return each;
    return nullptr;
}

auto StoryFixture::activeLocations() -> Strings {
    Strings out;
    for (const auto& each : current()->locations())
        if (each->active()) out.push_back(each->locationName());
    return out;
}

auto StoryFixture::questState(const std::string& caseName, const std::string& quest) -> std::string {
    const auto record = recordOf<game::QuestTableRecord>(game::DataTableType::QUEST, {caseName, quest});
    return record->isExists() ? record->state() : "<none>";
}

auto StoryFixture::caseState(const std::string& caseName) -> std::string {
    const auto record = recordOf<game::CaseTableRecord>(game::DataTableType::CASE, {caseName});
    return record->isExists() ? record->getString("state") : "<none>";
}

void StoryFixture::setQuestState(const std::string& caseName, const std::string& quest,
                                 const std::string& state) {
    const auto record = recordOf<game::QuestTableRecord>(game::DataTableType::QUEST, {caseName, quest});
    // The row is created before the state is set on it. This writes to the store directly and
    // leaves the running Quest objects alone.
    record->createRecord();
    record->setState(state);
}

// The returned handles are kept in listening. All listeners write to the same vector, so a test
// can check the order between different notifications as well as within one.
void StoryFixture::listen() {
    listening.push_back(in.getInstance<game::NtfCaseLoaded>()->add(
        [this](const std::shared_ptr<game::CaseProfile>& c) { told.push_back("loaded " + c->name()); }));
    listening.push_back(in.getInstance<game::NtfCaseCompleted>()->add(
        [this](const std::shared_ptr<game::CaseProfile>& c) { told.push_back("completed " + c->name()); }));
    listening.push_back(
        in.getInstance<game::NtfRequestDeferredAssets>()->add([this] { told.push_back("deferred assets"); }));
    listening.push_back(in.getInstance<game::NtfLocationReadyToOpen>()->add(
        [this](const std::shared_ptr<game::GameLocation>& l) {
            told.push_back("open " + l->locationName());
        }));
    listening.push_back(
        in.getInstance<game::NtfQuestStarted>()->add([this](const std::shared_ptr<game::Quest>& q) {
            told.push_back("started " + q->questAsset()->id().value_or(""));
        }));
    listening.push_back(
        in.getInstance<game::NtfQuestCompleted>()->add([this](const std::shared_ptr<game::Quest>& q) {
            told.push_back("quest completed " + q->questAsset()->id().value_or(""));
        }));
}

auto StoryFixture::takeTold() -> Strings {
    return std::exchange(told, {});
}

}  // namespace storytest
