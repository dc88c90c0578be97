// The local store at three sizes of a player's progress (about 100 KB, 1 MB and 10 MB
// encoded): the 24 record tables with rows in proportion and a change log of pending
// cases. Beside each flush runs its reference in the same process: one row upserted in
// its own transaction into a plain SQLite table of the same size, in WAL mode with the
// store's sync setting, which is the least a flush of one change can cost.
//
// A record the player changes is changed inside a change-log case, whose end flushes the
// row with the case that logs it (BM_FlushAfterOneRecordChangedInAChangeLogCase): the
// pending cases are rows of their own, so that flush writes the row, the next case id and
// the one case, whatever the length of the change log.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEvent.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/model/dataStorage/table/TableSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreCodec.h"
#include "platform/runtime/LocalStoreRegistry.h"

using namespace platform;
using core::Value;
namespace fs = std::filesystem;

namespace {

// About 850 KB of encoded store per 500 rows a table and 1,000 pending cases.
constexpr double KB_PER_UNIT = 850.0;
constexpr int ROWS_PER_UNIT = 500;
constexpr int CASES_PER_UNIT = 1000;

fs::path makeFolder() {
    char pattern[] = "/tmp/kestrova-bench-XXXXXX";
    return mkdtemp(pattern);
}

struct Fixture {
    fs::path folder;
    fs::path file;
    core::VirtualClock clock;
    int rowsPerTable;

    explicit Fixture(int64_t kilobytes) {
        core::Log::setLevel(core::LogLevel::Warning);
        const double units = static_cast<double>(kilobytes) / KB_PER_UNIT;
        rowsPerTable = std::max(10, static_cast<int>(ROWS_PER_UNIT * units));
        folder = makeFolder();
        file = folder / "rur3.db";
        core::Random random(1);
        game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        runtime::LocalStore store("rur3", file, clock);
        fill(store, std::max(10, static_cast<int>(CASES_PER_UNIT * units)));
        store.flush();
    }
    ~Fixture() { fs::remove_all(folder); }

    static std::vector<Value> location(const game::DataTableType& type, int row) {
        std::vector<Value> keys;
        for (size_t k = 0; k < type.primaryKeys().size(); ++k)
            keys.emplace_back(k + 1 == type.primaryKeys().size() ? "row_" + std::to_string(row) : "case_3");
        return keys;
    }

    void fill(runtime::LocalStore& store, int pendingCases) const {
        for (const game::DataTableType* type : game::DataTableType::all()) {
            store.set(type->name(), Value::object());
            game::TableSource source(store.getTracked(type->name()));
            for (int row = 0; row < rowsPerTable; ++row)
                type->createRecord(source, location(*type, row))->createRecord();
        }
        Value cases = Value::list();
        for (int i = 0; i < pendingCases; ++i) {
            Value entry = Value::object();
            entry.set("id", std::to_string(i));
            entry.set("timestamp", 1798761600000.0 + i);
            Value context = Value::object();
            context.set("@type", "room_complete");
            context.set("room", "room_" + std::to_string(i % 40));
            context.set("game_mode", "words");
            entry.set("context", context);
            Value actions = Value::list();
            for (int a = 0; a < 5; ++a) {
                Value action = Value::object();
                action.set("@type", "item");
                action.set("@pk", "item_" + std::to_string(a));
                action.set("amount", a * 10);
                actions.push(action);
            }
            entry.set("actions", actions);
            cases.push(entry);
        }
        Value statistic = Value::object();
        statistic.set("actions", cases);
        statistic.set("eventId", pendingCases);
        store.set("statistic", statistic);
    }

    size_t encodedSize() const {
        runtime::LocalStore store("rur3", file, clock);
        size_t size = 0;
        for (const std::string& key : store.keys())
            size += runtime::LocalStoreCodec::encode(store.getTracked(key)).size();
        return size;
    }
};

Fixture& fixture(int64_t kilobytes) {
    static std::map<int64_t, std::unique_ptr<Fixture>> fixtures;
    auto& slot = fixtures[kilobytes];
    if (!slot) slot = std::make_unique<Fixture>(kilobytes);
    return *slot;
}

// The table layer's view of the store: every table's entry tracked, as the data storage
// holds them.
struct Tables {
    runtime::LocalStore store;
    std::vector<std::shared_ptr<game::TableRecordImpl>> middleRows;

    explicit Tables(Fixture& f) : store("rur3", f.file, f.clock) {
        std::shared_ptr<runtime::LocalStore> shared(std::shared_ptr<runtime::LocalStore>(), &store);
        for (const game::DataTableType* type : game::DataTableType::all())
            middleRows.push_back(type->createRecord(game::TableSource(shared, type->name()),
                                                    Fixture::location(*type, f.rowsPerTable / 2)));
    }

    static void toggle(game::TableRecordImpl& record, int64_t n) {
        // The first numeric or boolean column of the table.
        for (const auto& column : record.table().columns()) {
            const Value v = column.defaultValue;
            if (v.isNumber() || v.isNullish()) {
                record.setValue(column.name, static_cast<double>(n));
                return;
            }
            if (v.isBoolean()) {
                record.setValue(column.name, n % 2 == 0);
                return;
            }
        }
        record.setValue(record.table().columns().front().name, std::to_string(n));
    }
};

// The reference: a key-value table of the fixture's size, one row changed per transaction.
class UpsertReference {
public:
    explicit UpsertReference(size_t bytes) : _folder(makeFolder()) {
        sqlite3_open((_folder / "reference.db").c_str(), &_db);
        sqlite3_exec(
            _db,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
            "CREATE TABLE entries (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL) WITHOUT ROWID",
            nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(_db,
                           "INSERT INTO entries (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET "
                           "value = excluded.value",
                           -1, &_upsert, nullptr);
        _rows = std::max<size_t>(1, bytes / ROW_BYTES);
        sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr);
        for (size_t i = 0; i < _rows; ++i) upsert(i, 'a');
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    }
    ~UpsertReference() {
        sqlite3_finalize(_upsert);
        sqlite3_close(_db);
        fs::remove_all(_folder);
    }

    bool changeOneRow(int64_t n) {
        if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
        upsert(_rows / 2, static_cast<char>('a' + n % 26));
        return sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    static constexpr size_t ROW_BYTES = 100;

    void upsert(size_t row, char fill) {
        const std::string key = "row_" + std::to_string(row);
        const std::string value(ROW_BYTES - key.size(), fill);
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(_upsert);
        sqlite3_reset(_upsert);
    }

    fs::path _folder;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    size_t _rows = 0;
};

void storeSizes(benchmark::internal::Benchmark* b) {
    b->ArgName("kb")->Arg(100)->Arg(1000)->Arg(10000);
}

void BM_OpenStore(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    for (auto _ : state) {
        runtime::LocalStore store("rur3", f.file, f.clock);
        benchmark::DoNotOptimize(store.keys().size());
    }
    state.counters["encoded_bytes"] = static_cast<double>(f.encodedSize());
}
BENCHMARK(BM_OpenStore)->Apply(storeSizes)->Unit(benchmark::kMillisecond);

void BM_FlushAfterOneRecordChanged(benchmark::State& state) {
    Tables tables(fixture(state.range(0)));
    int64_t n = 0;
    for (auto _ : state) {
        Tables::toggle(*tables.middleRows[0], ++n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterOneRecordChanged)->Apply(storeSizes)->Unit(benchmark::kMicrosecond);

void BM_ReferenceOneRowUpsertInWal(benchmark::State& state) {
    UpsertReference reference(static_cast<size_t>(state.range(0)) * 1000);
    int64_t n = 0;
    for (auto _ : state)
        if (!reference.changeOneRow(++n)) state.SkipWithError("upsert failed");
}
BENCHMARK(BM_ReferenceOneRowUpsertInWal)->Apply(storeSizes)->Unit(benchmark::kMicrosecond);

void BM_FlushAfterEveryTableChanged(benchmark::State& state) {
    Tables tables(fixture(state.range(0)));
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (auto& record : tables.middleRows) Tables::toggle(*record, n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterEveryTableChanged)->Apply(storeSizes)->Unit(benchmark::kMicrosecond);

// One record changed while a feature holds the change log's entry as a handed-out tree,
// so every flush has to check it: this one grows with the change log by its nature.
void BM_FlushAfterOneRecordChangedWithTheChangeLogHandedOut(benchmark::State& state) {
    Tables tables(fixture(state.range(0)));
    benchmark::DoNotOptimize(tables.store.get("statistic"));
    int64_t n = 0;
    for (auto _ : state) {
        Tables::toggle(*tables.middleRows[0], ++n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterOneRecordChangedWithTheChangeLogHandedOut)
    ->Apply(storeSizes)
    ->Unit(benchmark::kMicrosecond);

// The game's own path: the change log opens a case over the record's change, and the end
// of the case flushes the row and the case in one transaction. After each case the
// server's answer takes it off the list again (its row deleted by the next case's flush),
// so that the change log keeps the fixture's size.
void BM_FlushAfterOneRecordChangedInAChangeLogCase(benchmark::State& state) {
    Fixture& f = fixture(state.range(0));
    runtime::LocalStoreRegistry registry(f.folder, f.clock);
    runtime::LocalStoreRegistry::install(&registry);
    const std::shared_ptr<runtime::LocalStore> store = registry.open("rur3");
    game::Statistics::init();
    const game::DataTableType& type = *game::DataTableType::all().front();
    const auto record =
        type.createRecord(game::TableSource(store, type.name()), Fixture::location(type, f.rowsPerTable / 2));
    int64_t n = 0;
    for (auto _ : state) {
        const uint64_t commits = store->commitCount();
        {
            const game::Statistics::Case changed(game::StatisticsEvent("room_complete"));
            Tables::toggle(*record, ++n);
        }
        if (store->commitCount() == commits) state.SkipWithError("the case's end did not flush");
        const size_t pending =
            store->getTracked(game::Statistics::STORE_KEY).get(game::Statistics::ACTIONS).size();
        store->eraseElement(game::Statistics::STORE_KEY, game::Statistics::ACTIONS, pending - 1);
    }
    game::Statistics::disconnect();
    runtime::LocalStoreRegistry::install(nullptr);
}
BENCHMARK(BM_FlushAfterOneRecordChangedInAChangeLogCase)->Apply(storeSizes)->Unit(benchmark::kMicrosecond);

void BM_EncodeChangeLog(benchmark::State& state) {
    runtime::LocalStore store("rur3", fixture(state.range(0)).file, fixture(state.range(0)).clock);
    const Value statistic = store.getTracked("statistic");
    std::string buffer;
    for (auto _ : state) {
        buffer.clear();
        runtime::LocalStoreCodec::encodeInto(buffer, statistic);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * buffer.size()));
}
BENCHMARK(BM_EncodeChangeLog)->Apply(storeSizes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
