/*
 * Runs single asset tasks against temporary folders and a test HTTP server and checks what each
 * one leaves behind: data, progress, files on disk and error reports. The fixture builds a task
 * through the factory registered under the name of its TaskType, and registering that task with
 * the ActorInjector starts it. Completion arrives on a later turn of the event loop, so listeners
 * go on before registration and results are read only after turning. Failed tasks complete as
 * well, with null data, so the checks look at data, result and reports rather than at completion
 * alone.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <typeinfo>

#include "game/model/assets/download/AssetUrl.h"
#include "game/model/assets/download/LoaderFixture.h"
#include "game/model/assets/download/task/AssetTaskEmbededImpl.h"
#include "game/model/assets/download/task/AssetTaskMobileImpl.h"
#include "game/model/assets/download/task/AssetTaskMobileStoreImpl.h"
#include "game/model/assets/download/task/AssetTaskMobileZipImpl.h"
#include "game/model/assets/download/task/AssetTaskNativeWebImpl.h"
#include "game/model/assets/download/task/AssetTaskWebImpl.h"
#include "game/utils/extensions/actor/ActorInjector.h"
#include "support/ZipBytes.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

struct AssetTasksTest : loadertest::LoaderFixture {
    // The root comes from the task type, so the same relative address lands in the storage folder
    // for one type and on the asset server for another.
    AssetUrl address(const std::string& url, const TaskType& type = TaskType::PLATFORM) {
        const auto env = in.getInstance<Environment>();
        return AssetUrl(env->proxy(), type.dataRoot(*env), url);
    }
    std::shared_ptr<AssetTask> make(const TaskType& type, const std::string& url, const ResourceType& kind,
                                    const platform::core::Value& data = platform::core::Value::null()) {
        return in.getInstance<ITaskFactory>(type.name())
            ->createAssetTask(address(url, type), kind, false, data);
    }
    // Starts the task as the loader does and turns until it completes.
    std::shared_ptr<AssetTask> run(const std::shared_ptr<AssetTask>& task) {
        int completions = 0;
        // The listener has to be in place before the task is registered, because registering
        // starts it and a completion inside that call must be seen too.
        task->completeSignal().add([&](AssetTask&) { ++completions; });
        in.getInstance<ActorInjector>()->registerActor(task);
        EXPECT_EQ(completions, 0) << "never inside register";
        EXPECT_TRUE(testsupport::turnUntil(*loop, [&] { return completions > 0; }));
        // Two turns more give a second completion the chance to show, so the check after them
        // proves exactly one and not merely at least one.
        turns(2);
        EXPECT_EQ(completions, 1);
        return task;
    }
    // A file that cannot be opened reads as an empty string, the same as an empty file, so compare
    // the result with text that is not empty.
    std::string stored(const std::string& relative) {
        std::ifstream file(dir / "storage" / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

TEST_F(AssetTasksTest, TheFactoriesChooseTheTaskByTheirRules) {
    struct Case {
        const TaskType* type;
        const char* url;
        const ResourceType* kind;
        const char* version;
        const std::type_info& task;
    };
    const char* ANDROID = platform::runtime::RuntimeInfo::ANDROID_VERSION;
    const char* WEB = platform::runtime::RuntimeInfo::WEB_VERSION;
    // The first two rows differ only in the resource type, and the two case_1.zip rows only in the
    // runtime version, so each pair pins one input of the choice.
    const Case cases[] = {
        {&TaskType::PLATFORM, "app:/common/x1/window_quest.zip", &ResourceType::UI_LIBRARY, ANDROID,
         typeid(AssetTaskMobileZipImpl)},
        {&TaskType::PLATFORM, "app:/common/x1/window_quest.zip", &ResourceType::VECTOR_ANIM_ZIP, ANDROID,
         typeid(AssetTaskMobileImpl)},
        {&TaskType::INTERNAL, "assetsLib.xml", &ResourceType::REQUEST, ANDROID, typeid(AssetTaskMobileImpl)},
        {&TaskType::INTERNAL_STORE, "a/b.png", &ResourceType::BYTES, ANDROID,
         typeid(AssetTaskMobileStoreImpl)},
        {&TaskType::WEB, "assetsLib.xml", &ResourceType::REQUEST, ANDROID, typeid(AssetTaskWebImpl)},
        {&TaskType::WEB, "case_1.zip", &ResourceType::ASSETS_ZIP, ANDROID, typeid(AssetTaskNativeWebImpl)},
        {&TaskType::WEB, "assetsLib.xml", &ResourceType::REQUEST, WEB, typeid(AssetTaskWebImpl)},
        {&TaskType::WEB, "case_1.zip", &ResourceType::ASSETS_ZIP, WEB, typeid(AssetTaskWebImpl)},
    };
    for (const Case& c : cases) {
        // The version lives in a process-wide object and has to be set before the task is made,
        // since the class chosen depends on it.
        platform::runtime::RuntimeInfo::instance().setVersionText(c.version);
        const auto task = make(*c.type, c.url, *c.kind);
        // Applied to a reference to a polymorphic object, typeid gives the class of the object
        // itself; applied to the shared_ptr it would name the pointer type.
        const auto& made = *task;
        EXPECT_EQ(typeid(made), c.task) << c.type->name() << " " << c.url << " " << c.version;
    }
}

TEST_F(AssetTasksTest, ALocalReadGivesTheBytesWithProgressOrNothingWithoutAReport) {
    write(dir / "storage" / "empty.txt", "");
    write(dir / "app" / "common" / "a.txt", "app file");
    std::vector<double> progress;
    const auto empty = make(TaskType::PLATFORM, "empty.txt", ResourceType::BYTES);
    empty->progressSignal().add([&](AssetTask&, double p) { progress.push_back(p); });
    EXPECT_TRUE(run(empty)->dynamicData().value().isBytes());
    EXPECT_EQ(progress, (std::vector<double>{1})) << "a 0-byte total is progress 1";
    EXPECT_EQ(empty->progress(), 1);

    EXPECT_EQ(
        text(run(make(TaskType::PLATFORM, "app:/common/a.txt", ResourceType::BYTES))->dynamicData().value()),
        "app file");
    // Null is what tells a missing file from an empty one, which gives a bytes value of length 0.
    const auto missing = run(make(TaskType::INTERNAL, "no/such.txt", ResourceType::BYTES));
    EXPECT_TRUE(missing->dynamicData().isNull());
    // A report would arrive some turns after the failure, so the empty list means something only
    // after turning.
    turns(5);
    EXPECT_TRUE(reports().empty());
}

TEST_F(AssetTasksTest, AStoreWritesIntoStorageAndHandsBackAnEmptyBuffer) {
    const auto bytes = platform::core::Value::bytes({'a', 'b', 'c'});
    const auto task =
        run(make(TaskType::INTERNAL_STORE, "packs/case_1/library.json", ResourceType::BYTES, bytes));
    EXPECT_EQ(stored("packs/case_1/library.json"), "abc");
    ASSERT_TRUE(task->dynamicData().value().isBytes());
    // Success is a bytes value that is empty, while a refused store leaves null; callers can tell
    // the two apart without reading the file.
    EXPECT_TRUE(task->dynamicData().value().asBytes().empty());
    EXPECT_EQ(task->progress(), 1);
}

TEST_F(AssetTasksTest, AStorePathOutsideThePlainSegmentsIsRefusedWithOneReport) {
    fs::create_directories(dir / "elsewhere");
    // The link lies inside storage but leads out of it. "link/x" looks like two plain segments, so
    // checking the text of the path is not enough to refuse it.
    fs::create_directory_symlink(dir / "elsewhere", dir / "storage" / "link");
    // The length is needed: built from the literal alone, the string would stop at the zero byte
    // and become the ordinary name "a".
    const std::string nul("a\0b", 3);
    const std::string paths[] = {"../a", "/a", "a\\b", "a/./b", nul, "link/x"};
    for (const std::string& path : paths) {
        const auto task = run(
            make(TaskType::INTERNAL_STORE, path, ResourceType::BYTES, platform::core::Value::bytes({'x'})));
        EXPECT_TRUE(task->dynamicData().isNull()) << path;
    }
    // Six paths must give six reports, one for each refused store.
    const auto sent = reports(std::size(paths));
    ASSERT_EQ(sent.size(), std::size(paths));
    // Reports travel side by side, so any may land first.
    const std::string refused =
        AssetTask::TASK_ERROR + "\napp-storage:/../a\nError: the path \"../a\" is refused";
    // rfind with position 0 is a test for a prefix, so whatever follows the refusal text in the
    // report is left open.
    EXPECT_EQ(
        std::count_if(sent.begin(), sent.end(), [&](const auto& r) { return r.rfind(refused, 0) == 0; }), 1);
    // Both places an escaping write would reach are checked: the target of the link, and dir/a,
    // which is where "../a" leads from dir/storage.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_FALSE(fs::exists(dir / "a"));
}

TEST_F(AssetTasksTest, AnEmbeddedAssetArrivesOnTheNextTurn) {
    const std::vector<uint8_t> picture{'p', 'n', 'g'};
    // The finder returns a pointer to bytes owned elsewhere, or null for an unknown name; here
    // picture lives until the end of the test, longer than the load.
    const auto task = std::make_shared<AssetTaskEmbededImpl>(
        address("@p.png"), ResourceType::BYTES, false,
        [&](const std::string& name) { return name == "@p.png" ? &picture : nullptr; });
    bool done = false;
    task->completeSignal().add([&](AssetTask&) { done = true; });
    // The task is registered by hand instead of through run(), which turns as often as it needs
    // and so could not show that one turn is enough.
    in.getInstance<ActorInjector>()->registerActor(task);
    EXPECT_FALSE(done);
    loop->turn();
    EXPECT_TRUE(done);
    EXPECT_EQ(text(task->dynamicData().value()), "png");
}

TEST_F(AssetTasksTest, AZipTaskOpensTheArchiveOrCompletesEmpty) {
    const auto bytes = testsupport::zipBytes({{"library.json", "{}"}});
    write(dir / "app" / "common/x1/window_info.zip", std::string(bytes.begin(), bytes.end()));
    write(dir / "app" / "common/x1/window_bad.zip", "not a zip");
    const auto good =
        run(make(TaskType::PLATFORM, "app:/common/x1/window_info.zip", ResourceType::UI_LIBRARY));
    ASSERT_NE(good->dynamicData().archive(), nullptr);
    EXPECT_TRUE(good->dynamicData().archive()->contains("library.json"));
    // An opened archive leaves progress at 0, where a plain read ends at 1, so progress does not
    // tell whether a task is done.
    EXPECT_EQ(good->progress(), 0);
    // A file that is no archive and a file that does not exist end alike: the task completes and
    // its data is null.
    for (const char* bad : {"app:/common/x1/window_bad.zip", "app:/common/x1/window_none.zip"})
        EXPECT_TRUE(run(make(TaskType::PLATFORM, bad, ResourceType::UI_LIBRARY))->dynamicData().isNull())
            << bad;
}

TEST_F(AssetTasksTest, AWebFetchBypassesCachesAndAFailedOneIsReportedOnce) {
    write(dir / "server" / "assetsLib.xml", "<packs/>");
    // The time is taken before the run because the query begins with it: at 5000 ms the query is
    // "5000&cache=no+cache", which makes the address differ from one moment to the next.
    const auto askedAt = static_cast<long long>(clock.nowMs());
    const auto fetched = run(make(TaskType::WEB, "assetsLib.xml", ResourceType::REQUEST));
    EXPECT_EQ(text(fetched->dynamicData().value()), "<packs/>");
    EXPECT_EQ(fetched->progress(), 1);
    const auto received = server.received("/quennet/assets_production/assetsLib.xml");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].query, std::to_string(askedAt) + "&cache=no+cache");
    EXPECT_EQ(received[0].header("pragma"), "no-cache");

    const auto missing = run(make(TaskType::WEB, "case_9.json", ResourceType::REQUEST_JSON));
    EXPECT_TRUE(missing->dynamicData().isNull());
    run(make(TaskType::WEB, "case_9.json?key=secret", ResourceType::REQUEST_JSON));
    const auto sent = reports(2);
    ASSERT_EQ(sent.size(), 2u);
    // Either may land first.
    for (const auto& report : sent) {
        // The prefix stops after the first digit of the status, so 400 and 404 both match; the
        // check after the loop asks for at least one exact 404. Both reports name plain
        // case_9.json, as the part from the question mark on is cut.
        EXPECT_EQ(report.rfind(AssetTask::TASK_ERROR + "\ncase_9.json\nError: HTTP status 4", 0), 0u)
            << report;
        EXPECT_EQ(report.find("secret"), std::string::npos) << "a query never reaches a report";
    }
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const auto& r) {
        return r.find("Error: HTTP status 404\n") != std::string::npos;
    }));
}

TEST_F(AssetTasksTest, ANativeDownloadUnpacksUnderThePacksIdAndTellsSuccessOnlyByItsResult) {
    const auto bytes = testsupport::zipBytes({{"library.json", "{}"}});
    write(dir / "server" / "common/x1/a.zip", std::string(bytes.begin(), bytes.end()));
    // The downloader unpacks below this folder, and stored() reads from the same one.
    mappings->downloader->setRootFolder(dir / "storage");
    const auto task = std::dynamic_pointer_cast<AssetTaskNativeWebImpl>(
        make(TaskType::WEB, "common/x1/a.zip", ResourceType::ASSETS_ZIP));
    ASSERT_NE(task, nullptr);
    // The id is the address without ".zip", folders included, and it names the folder the pack is
    // unpacked into: "common/x1/a.zip" ends up in storage/common/x1/a.
    EXPECT_EQ(task->id(), "common/x1/a");
    EXPECT_EQ(std::dynamic_pointer_cast<AssetTaskNativeWebImpl>(
                  make(TaskType::WEB, "case_1.zip", ResourceType::ASSETS_ZIP))
                  ->id(),
              "case_1");
    run(task);
    // Data is null after success and after failure alike, so result() is the only one of the two
    // to ask.
    EXPECT_TRUE(task->result());
    EXPECT_TRUE(task->dynamicData().isNull());
    EXPECT_EQ(task->progress(), 1);
    EXPECT_EQ(stored("common/x1/a/library.json"), "{}");

    const auto failed = std::dynamic_pointer_cast<AssetTaskNativeWebImpl>(
        make(TaskType::WEB, "case_2.zip", ResourceType::ASSETS_ZIP));
    run(failed);
    EXPECT_FALSE(failed->result());
    EXPECT_TRUE(failed->dynamicData().isNull());
    EXPECT_FALSE(fs::exists(dir / "storage" / "case_2"));
    const auto sent = reports(1);
    ASSERT_EQ(sent.size(), 1u);
    // The native task reports the full server address, where a failed web fetch names just the
    // relative one.
    EXPECT_EQ(sent[0].rfind(AssetTask::TASK_ERROR + "\n" + server.url() +
                                "/quennet/assets_production/case_2.zip\nError\n",
                            0),
              0u)
        << sent[0];
}

}  // namespace
