/*
 * Builds a fixed store out of nested Value objects. store() assembles the top-level keys and takes
 * its change log from pendingCases(), which runs pendingCase() for each index below CASES, while
 * action() and row() make the small records inside. A case is computed from its index alone, with
 * no clock or random source, so repeated calls give equal content. Changing a literal or a formula
 * here also changes what the committed file has to hold.
 */
#pragma once

#include <string>

#include "platform/core/Value.h"

// The store that an earlier build (schema version 2, every member of an object stored
// whole) left after a run offline: 120 pending cases in the change log, with nested cases,
// deletions and texts beyond ASCII among them, a few record rows, and list members of
// every kind. The committed file tests/platform/runtime/fixtures/store-format2.db holds
// exactly `offlinerun::store()`.
namespace testsupport::offlinerun {

using platform::core::Value;

constexpr int CASES = 120;
constexpr const char* FILE_NAME = "store-format2.db";

// One change to a record: the table and key that name it, plus a single column with its new value.
inline Value action(const std::string& table, const std::string& pk, const std::string& column, Value value) {
    Value entry = Value::object();
    entry.set("@type", table);
    entry.set("@pk", pk);
    entry.set(column, std::move(value));
    return entry;
}

// The i-th pending case, as the change log stores it.
inline Value pendingCase(int i) {
    static const char* const TYPES[] = {"room_complete", "item_used", "level_up", "claim_charge"};
    // Case 45 takes type 1, item_used; it then sets lamp to 0 and experience to 450 and, since 45
    // divides by both 5 and 9, gains a nested case and a deletion too.
    const std::string type = TYPES[i % 4];
    Value context = Value::object();
    Value actions = Value::list();
    if (type == "room_complete") {
        const std::string room = "room_" + std::to_string(i % 7);
        context.set("room", room);
        context.set("game_mode", "words");
        context.set("game_anomaly", "none");
        context.set("skill_level", i % 3);
        actions.push(action("room", room, "title", "Пристань №" + std::to_string(i)));
    } else if (type == "item_used") {
        context.set("item_id", "lamp");
    } else if (type == "level_up") {
        // Integer division raises the level every 40 cases: 2 for case 2, 3 for case 42, 4 for
        // case 118.
        context.set("level", 2 + i / 40);
    } else {
        context.set("claim_id", "c" + std::to_string(i));
        actions.push(action("claim", "c" + std::to_string(i), "charged", true));
    }
    context.set("@type", type);
    actions.push(action("item", "lamp", "amount", i % 5));
    actions.push(action("profile", "me", "experience", i * 10));
    if (i % 5 == 0) {
        // A nested case sits among the actions of its parent and has only a context and actions,
        // with no id or timestamp of its own.
        Value nested = Value::object();
        Value nestedContext = Value::object();
        nestedContext.set("item_id", "bomb");
        nestedContext.set("@type", "item_used");
        nested.set("context", nestedContext);
        nested.set("actions", Value::list({action("item", "bomb", "amount", 0)}));
        actions.push(nested);
    }
    if (i % 9 == 0) {
        Value deletion = Value::object();
        deletion.set("@type", "wish");
        deletion.set("@pk", "lamp");
        deletion.set("@method", "delete");
        actions.push(deletion);
    }
    Value entry = Value::object();
    entry.set("id", std::to_string(i));
    entry.set("timestamp", 1798761600000.0 + i * 61000.0);
    entry.set("context", context);
    entry.set("actions", actions);
    return entry;
}

inline Value pendingCases() {
    Value cases = Value::list();
    for (int i = 0; i < CASES; ++i) cases.push(pendingCase(i));
    return cases;
}

inline Value row(std::initializer_list<std::pair<const char*, Value>> columns) {
    Value out = Value::object();
    for (const auto& [name, value] : columns) out.set(name, value);
    return out;
}

// Every top-level key of the store.
inline Value store() {
    Value out = Value::object();
    out.set("language", "de");
    Value item = Value::object();
    item.set("lamp", row({{"amount", 3}, {"locked", false}}));
    item.set("soft", row({{"amount", 1200}, {"locked", false}}));
    item.set("salt", row({{"amount", 1}, {"locked", true}}));
    out.set("item", item);
    Value profile = Value::object();
    // The experience matches what the last pending case sets, 119 * 10.
    profile.set("me", row({{"level", 7}, {"experience", 1190}}));
    out.set("profile", profile);
    Value lists = Value::object();
    lists.set("empty", Value::list());
    lists.set("mixed",
              Value::list({1, 2.5, "drei", nullptr, true, Value::date(1798761600000.0),
                           Value::list({1, Value::list({2})}), row({{"a", 1}}), Value::bytes({0, 255})}));
    // A plain number beside the lists, so not every member of this object is a list.
    lists.set("count", 2);
    out.set("lists", lists);
    Value statistic = Value::object();
    statistic.set("actions", pendingCases());
    // One past the last case's id, which is "119".
    statistic.set("eventId", CASES);
    out.set("statistic", statistic);
    return out;
}

}  // namespace testsupport::offlinerun
