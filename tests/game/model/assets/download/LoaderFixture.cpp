/*
 * Sets up the asset loader against a temporary folder and a local dev server, and gives tests the
 * means to steer it. SetUp starts the server, fills the process-wide settings and the injector,
 * and only then creates the loader from them. Tests afterwards write files, swap task factories,
 * turn the loop and read back the reports that the server collected.
 */
#include "LoaderFixture.h"

namespace loadertest {

LoaderFixture::LoaderFixture() = default;
LoaderFixture::~LoaderFixture() = default;

void LoaderFixture::SetUp() {
    std::filesystem::create_directories(dir / "server");
    std::filesystem::create_directories(dir / "storage");
    // The server starts first because its address goes into the launch parameters and into the
    // loader's mappings below.
    server.start();
    platform::runtime::ApplicationFolders::install(
        platform::runtime::ApplicationFolders(dir / "app", dir / "storage"));
    platform::runtime::LaunchParameters::set({{"", server.url() + "/quennet/assets_production/"}});
    in.map<platform::core::Clock>().toValue(clock);
    in.map<platform::runtime::EventLoop>().toValue(loop);
    in.map<platform::core::Random>().toValue(std::make_shared<platform::core::Random>());
    in.map<game::Platform>().toValue(const_cast<game::Platform&>(game::Platform::ANDROID));
    in.map<game::Environment>().toSingleton<game::EnvironmentAndroid>();
    in.getInstance<game::Environment>()->register_();
    mappings = std::make_unique<testsupport::AssetLoaderMappings>(in, server.url());
    assets = mappings->loader;
}

void LoaderFixture::TearDown() {
    // Launch parameters and the version text are shared by the whole process, so they are reset
    // here for the next test.
    platform::runtime::LaunchParameters::set({});
    platform::runtime::RuntimeInfo::instance().setVersionText(
        platform::runtime::RuntimeInfo::ANDROID_VERSION);
}

auto LoaderFixture::manual(const game::TaskType& type) -> std::shared_ptr<ManualFactory> {
    auto factory = std::make_shared<ManualFactory>();
    // The mapping made in SetUp is taken away before the new one is put under the same name. Call
    // this before the request whose task is to be manual.
    in.unmap<game::ITaskFactory>(type.name());
    in.map<game::ITaskFactory>(type.name()).toValue(factory);
    return factory;
}

void LoaderFixture::write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // test requests it.
    std::ofstream(file, std::ios::binary) << text;
}

void LoaderFixture::turns(int count) {
    for (int i = 0; i < count; ++i) loop->turn();
}

auto LoaderFixture::reports(size_t count) -> std::vector<std::string> {
    testsupport::turnUntil(
        *loop, [&] { return server.reports().size() >= count; }, std::chrono::milliseconds(2000));
    std::vector<std::string> out;
    for (const auto& report : server.reports()) {
        const std::string body = report["body"];
        const size_t message = body.find("&message=\n");
        // The marker is 10 characters long, counting the line break, so "a=1&message=\nboom" gives
        // "boom". A body without the marker is kept whole.
        out.push_back(message == std::string::npos ? body : body.substr(message + 10));
    }
    return out;
}

auto LoaderFixture::text(const platform::core::Value& bytes) -> std::string {
    if (!bytes.isBytes()) return "<none>";
    return {bytes.asBytes().begin(), bytes.asBytes().end()};
}

}  // namespace loadertest
