// kestrova: the game's executable. A desktop window, or --headless with a virtual clock.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/application/Launcher.h"
#include "platform/runtime/CommandLine.h"

namespace {

// Every option, one a line; the README's table lists the same.
const char* USAGE =
    "usage: kestrova [options]\n"
    "  --headless         run without a window, on a virtual clock (no sleeping between frames)\n"
    "  --frames N         stop after N frames (0 or absent: run until quit)\n"
    "  --screenshot FILE  write the last frame as a PNG file\n"
    "  --script FILE      play a script of taps, drags, keys, waits and screenshots; the run ends with it\n"
    "  --storage-dir DIR  the storage folder (default $XDG_DATA_HOME/kestrova)\n"
    "  --app-dir DIR      the application folder with the built content (default: beside the executable)\n"
    "  --language CODE    the device's language (default: from LC_ALL, LC_MESSAGES or LANG)\n"
    "  --env KEY=VALUE    an environment variable for the game (repeatable)\n"
    "  --data-root URL    the asset server's base address\n"
    "  --server NAME=URL  the game server of a deployment (fb_production, ru_production; repeatable)\n"
    "  --error-url URL    the error-collection endpoint\n"
    "  --clock-start TIME headless only: the virtual clock starts at this UTC time\n"
    "                     (ISO 8601, default 2027-01-01T00:00:00Z)\n"
    "  --help             this text\n";

// Options that take a value; those in FLAGS take none. main() gives both lists to the parser, so a
// new option belongs in one of them, in USAGE and in launchOptions().
const std::vector<std::string> VALUE_OPTIONS = {
    "frames", "screenshot", "script", "storage-dir", "app-dir",     "language",
    "env",    "data-root",  "server", "error-url",   "clock-start",
};
const std::vector<std::string> FLAGS = {"headless", "help"};

// Text that is no number, or one too large for long long, makes stoll throw and leaves n at -1, so
// it ends in the same error as a negative count. That also catches an empty text, where `used` and
// the size are both 0.
uint64_t parseFrames(const std::string& text) {
    size_t used = 0;
    long long n = -1;
    try {
        n = std::stoll(text, &used);
    } catch (const std::exception&) {
    }
    // `used` is the number of characters stoll took: "12x" gives 2 of 3 and is refused, where
    // stoll alone would return 12.
    if (used != text.size() || n < 0)
        throw std::invalid_argument("--frames needs a whole number >= 0, not " + text);
    return static_cast<uint64_t>(n);
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so that a leap day is the last day of its year; January and
    // February belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // An era is 400 years, after which the calendar repeats. Taking 399 off a negative year makes
    // the division round down instead of towards zero.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Months count from March as 0, and (153 * m + 2) / 5 gives the days before month m: 0 for
    // March, 31 for April, 61 for May.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 the era is 4 and the day of the era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// "YYYY-MM-DDTHH:MM:SSZ" as ms since the epoch.
int64_t parseClockStart(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char zone = 0;
    int used = 0;
    // %n stores how many characters were read and does not count among the 7 fields. Comparing it
    // with the size refuses trailing text, and the fixed length of 20 refuses shortened fields
    // such as "2027-1-1T0:0:0Z".
    const bool read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &year, &month, &day, &hour,
                                  &minute, &second, &zone, &used) == 7 &&
                      static_cast<size_t>(used) == text.size() && text.size() == 20 && zone == 'Z';
    static const int DAYS_IN_MONTH[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month's range is tested before the month indexes the table. The table allows 29 days in
    // February, so the leap year has a test of its own: 2028-02-29 passes, 2027-02-29 does not.
    if (!read || month < 1 || month > 12 || day < 1 || day > DAYS_IN_MONTH[month - 1] ||
        (month == 2 && day == 29 && !leap) || hour > 23 || minute > 59 || second > 59 || year < 1970)
        throw std::invalid_argument("--clock-start needs a UTC time such as 2027-01-01T00:30:00Z, not " +
                                    text);
    // 2027-01-01T00:30:00Z is day 20819, which makes 29979390 minutes and so 1798763400000 ms.
    return ((daysFromCivil(year, month, day) * 24 + hour) * 60 + minute) * 60000LL + second * 1000LL;
}

// The launcher's parameters: each --env pair, and --data-root under the empty key.
platform::runtime::LaunchParameters::Table launchParameters(const platform::runtime::CommandLine& cli) {
    platform::runtime::LaunchParameters::Table table;
    for (const std::string& pair : cli.values("env")) {
        // Only the first '=' splits the pair, so "A=b=c" sets A to "b=c" and "A=" sets it to an
        // empty value. When a key is given twice, the later pair wins.
        const auto eq = pair.find('=');
        if (eq == std::string::npos || eq == 0)
            throw std::invalid_argument("--env needs KEY=VALUE, not " + pair);
        table[pair.substr(0, eq)] = pair.substr(eq + 1);
    }
    if (const auto root = cli.value("data-root")) {
        std::string url = *root;
        // The address ends in one slash whether or not the user typed it; an empty address stays
        // empty.
        if (!url.empty() && url.back() != '/') url += '/';
        table[""] = url;
    }
    return table;
}

// An option that is not given leaves the field's default from LaunchOptions in place. A bad value
// throws, and main() reports it with the usage text.
game::LaunchOptions launchOptions(const platform::runtime::CommandLine& cli, int argc, char** argv) {
    game::LaunchOptions options;
    options.headless = cli.has("headless");
    if (const auto frames = cli.value("frames")) options.frames = parseFrames(*frames);
    options.screenshot = cli.value("screenshot");
    options.script = cli.value("script");
    options.language = cli.value("language");
    if (const auto dir = cli.value("storage-dir")) options.storageDir = *dir;
    if (const auto dir = cli.value("app-dir")) options.appDir = *dir;
    options.parameters = launchParameters(cli);
    options.servers =
        game::ServerSettings::fromOptions(cli.values("server"), cli.value("error-url").value_or(""));
    if (const auto start = cli.value("clock-start")) {
        // Refused rather than ignored, since only a headless run has a virtual clock to set.
        if (!options.headless) throw std::invalid_argument("--clock-start needs --headless");
        options.clockStartMs = parseClockStart(*start);
    }
    options.arguments.assign(argv, argv + argc);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    platform::runtime::CommandLine cli(VALUE_OPTIONS, FLAGS);
    game::LaunchOptions options;
    try {
        cli.parse(argc, argv);
        // Asked before launchOptions() checks the values, so --help together with a bad --frames
        // value still prints the usage and returns 0.
        if (cli.has("help")) {
            std::fputs(USAGE, stdout);
            return 0;
        }
        options = launchOptions(cli, argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n%s", e.what(), USAGE);
        // Exit code 2 stands for a command line that could not be used, and 1 below for an
        // exception out of the game itself. Otherwise the code is what run() returns.
        return 2;
    }
    try {
        return game::Launcher(std::move(options)).run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kestrova: %s\n", e.what());
        return 1;
    }
}
