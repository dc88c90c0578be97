/*
 * Serves a temporary folder through a real DevServer and checks over HTTP what is answered,
 * refused, logged and replaced by faults. The steps share one server, so their order matters: the
 * maintenance window and the faults are added after the plain reads.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>

#include "devserver/DevServer.h"
#include "support/TempDir.h"

namespace {

TEST(DevServerAssets, ServesTheFolderUnderTheAssetPathWithItsFaultsAndLog) {
    // Declared before the server, so the folder is removed after the server has been destroyed.
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir / "assets" / "common");
    std::ofstream(dir / "assets" / "common" / "_project.json") << R"({"data":{}})";
    // Lies beside the served folder, one level above its root, as the target for the paths with
    // dot segments below.
    std::ofstream(dir / "secret.txt") << "outside";
    devserver::DevServer::Options options;
    options.assetsDir = (dir / "assets").string();
    devserver::DevServer server(options);
    server.start();
    httplib::Client client("127.0.0.1", server.port());

    const auto found = client.Get("/quennet/assets_production/common/_project.json?123&cache=no+cache");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->status, 200);
    EXPECT_EQ(found->body, R"({"data":{}})");
    EXPECT_EQ(found->get_header_value("Content-Type"), "application/json; charset=utf-8");
    const auto log = server.received("/quennet/assets_production/common/_project.json");
    ASSERT_EQ(log.size(), 1u);
    // rfind with position 0 is a prefix test. The comparison stops before "+cache", so the form in
    // which the plus sign arrives is left open.
    EXPECT_EQ(log[0].query.rfind("123&cache=no", 0), 0u) << log[0].query;

    // A file that does not exist, a literal and a percent-encoded parent step (%2E%2E decodes to
    // two dots), a folder and the bare root must all give the same 404.
    for (const char* path :
         {"/quennet/assets_production/missing.zip", "/quennet/assets_production/../secret.txt",
          "/quennet/assets_production/%2E%2E/secret.txt", "/quennet/assets_production/common",
          "/quennet/assets_production/"}) {
        const auto answer = client.Get(path);
        ASSERT_TRUE(answer) << path;
        EXPECT_EQ(answer->status, 404) << path;
        EXPECT_EQ(answer->body.find("outside"), std::string::npos);
    }

    // The maintenance file of the data root is the server's, not a file of the folder.
    std::ofstream(dir / "assets" / "tech.json") << R"({"start_time":0})";
    // The file written just above exists on disk, yet the answer is 404 until a window is set.
    EXPECT_EQ(client.Get("/quennet/assets_production/tech.json")->status, 404);
    server.setMaintenance({{"start_time", 1}, {"end_time", 2}});
    const auto window = client.Get("/quennet/assets_production/tech.json");
    ASSERT_TRUE(window);
    EXPECT_EQ(window->status, 200);
    // nlohmann::json keeps object keys sorted, so end_time comes first although it was given
    // second.
    EXPECT_EQ(window->body, R"({"end_time":2,"start_time":1})");

    devserver::Fault busy;
    busy.path = "/quennet/assets_production/common/_project.json";
    busy.httpStatus = 503;
    busy.body = "busy";
    server.addFault(busy);
    const auto faulted = client.Get("/quennet/assets_production/common/_project.json");
    ASSERT_TRUE(faulted);
    EXPECT_EQ(faulted->status, 503);
    // The 503 fault was used up by one request; otherwise the last call would get that answer
    // instead of a closed connection.
    devserver::Fault drop;
    drop.path = busy.path;
    drop.drop = true;
    server.addFault(drop);
    EXPECT_FALSE(client.Get("/quennet/assets_production/common/_project.json"));
}

}  // namespace
