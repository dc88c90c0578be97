// kestrova-devserver: the loopback game server for development and tests.
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "devserver/DevServer.h"
#include "platform/runtime/CommandLine.h"

namespace {

const char* USAGE =
    "usage: kestrova-devserver [--port N] [--db FILE] [--poll-hold-ms MS] [--assets DIR] [--verbose]\n"
    "  --port N          listen on 127.0.0.1:N (default: a free port)\n"
    "  --db FILE         keep the server's state in this SQLite file (default: a temporary file)\n"
    "  --poll-hold-ms MS how long a change poll is held open when nothing is queued (default 25000)\n"
    "  --assets DIR      serve the files of DIR under /quennet/assets_production/ (the asset server)\n"
    "  --verbose         one line a request on stderr\n"
    "The first line on stdout is \"listening on 127.0.0.1:PORT\". Stop with SIGINT or SIGTERM.\n";

// Parses an option's value and throws unless the whole text is a number within low to high, both
// included. std::stoll stops at the first character it cannot use: "80x" gives 80 with used = 2,
// but the size is 3, so it is refused.
long long number(const std::string& name, const std::string& text, long long low, long long high) {
    size_t used = 0;
    long long value = 0;
    try {
        value = std::stoll(text, &used);
    } catch (const std::exception&) {
        // Text without digits or beyond long long ends up here; zero cannot match the length of a
        // non-empty text, and the empty one has its own test below.
        used = 0;
    }
    if (used != text.size() || text.empty() || value < low || value > high)
        throw std::invalid_argument("--" + name + " needs a whole number from " + std::to_string(low) +
                                    " to " + std::to_string(high) + ", not \"" + text + "\"");
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    platform::runtime::CommandLine cli({"port", "db", "poll-hold-ms", "assets"}, {"verbose", "help"});
    devserver::DevServer::Options options;
    try {
        cli.parse(argc, argv);
        if (cli.has("help")) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        // Options that are not given keep the defaults of DevServer::Options. Port 0 is refused;
        // leaving the option out is how a free port is asked for.
        if (auto port = cli.value("port")) options.port = static_cast<int>(number("port", *port, 1, 65535));
        if (auto db = cli.value("db")) options.databasePath = *db;
        if (auto hold = cli.value("poll-hold-ms"))
            options.pollHoldMs = number("poll-hold-ms", *hold, 0, 3600000);
        if (auto assets = cli.value("assets")) {
            if (!std::filesystem::is_directory(*assets))
                throw std::invalid_argument("--assets needs a folder, not \"" + *assets + "\"");
            options.assetsDir = *assets;
        }
        options.verbose = cli.has("verbose");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova-devserver: %s\n%s", e.what(), USAGE);
        // Exit status 2 means a bad command line, 1 a server that failed to run.
        return 2;
    }

    // Block the stop signals before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask, so it has to be set before the server is built and started.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        devserver::DevServer server(options);
        server.start();
        std::printf("listening on 127.0.0.1:%d\n", server.port());
        // Stdout is normally fully buffered when it is a pipe, so without the flush a program
        // waiting for this line to learn the port could wait forever.
        std::fflush(stdout);
        int received = 0;
        // The main thread sleeps here until SIGINT or SIGTERM is pending, then stops the server in
        // ordinary code rather than in a signal handler.
        sigwait(&stopSignals, &received);
        server.stop();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova-devserver: %s\n", e.what());
        return 1;
    }
}
