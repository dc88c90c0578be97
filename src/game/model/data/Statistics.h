#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/model/data/StatisticsAction.h"
#include "game/model/data/StatisticsEvent.h"
#include "platform/core/Value.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class LocalStore;
}

namespace game {

class ChangeLogUploader;
class ErrorReportSender;

// The change log, one facility for the whole process. A feature wraps each player
// action in a case: `startCase(event)`, its record changes (logged by the records
// through `addAction`), `endCase(type)`. Cases opened inside a case nest in it. A
// closed top-level case joins the pending list in the local store ("rur3", key
// "statistic": `actions` and the next id `eventId`), and the uploader is asked to send
// the list; the server answers with the ids it has processed, and the uploader removes
// those cases. The list is changed through the store's `pushElement` and `eraseElement`,
// so that a case stored or removed writes that case's row alone.
//
//     Statistics::Case levelUp(StatisticsEvent(StatisticsEventType::LEVEL_UP, args));
//     profile.setLevel(5);                       // logged in the open case
//                                                // closed when `levelUp` goes
class Statistics {
public:
    // A case open for as long as it lives: it is closed on every path out of its scope,
    // a throw included, so that no later case nests in one left open. What the case
    // logged until then is kept with it.
    class Case {
    public:
        explicit Case(const StatisticsEvent& event);
        ~Case();
        Case(const Case&) = delete;
        Case& operator=(const Case&) = delete;

    private:
        std::string _type;
    };

    static constexpr const char* STORE_KEY = "statistic";
    static constexpr const char* ACTIONS = "actions";
    static constexpr const char* EVENT_ID = "eventId";
    static constexpr const char* NOTHING_TO_END = "Отсутствуют задания, заканчивать нечего--->";
    static constexpr const char* MISMATCHED_END = "Не совпадают начало и конец задания --->";

    // Opens the local store, keeps the pending cases of earlier runs, and takes the next
    // id from the store (0 when none is stored). The stack of open cases is emptied.
    static void init();
    // Drops every pending case and starts the ids at 0 again (the stored next id stays
    // until the next top-level case writes it). Used when the server's progress is about
    // to replace the local one.
    static void clearAllTasks();

    static void startCase(const StatisticsEvent& event);
    // Closes the innermost case, which must be of this type; else an error report is
    // sent and nothing changes.
    static void endCase(const std::string& type);
    // Logged in the innermost open case; dropped when none is open.
    static void addAction(const StatisticsAction& action);

    static uint32_t currentEventId();
    static bool hasOpenCase();
    // The change log's time for event stamps (0 before a clock is connected).
    static int64_t nowMs();

    // Who sends, who reports faults, and the clock. Any may be null (then nothing is
    // sent, reported or stamped).
    static void connect(ChangeLogUploader* uploader, ErrorReportSender* reports,
                        const platform::core::Clock* clock);
    // Forgets every class-level link and the open cases (for a restart of the context
    // and for tests). The pending list in the store stays.
    static void disconnect();

private:
    static platform::runtime::LocalStore& store();
    static platform::core::Value statistic();
    static void report(const std::string& message);
};

}  // namespace game
