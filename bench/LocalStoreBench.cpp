// The local store at the size of a player well into the game: the 24 record tables with a
// few hundred rows each and a change log of 1,000 pending cases, about 1 MB encoded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/TableRecordImpl.h"
#include "game/model/dataStorage/table/TableSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ValueObject.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreCodec.h"

using namespace platform;
using core::Value;
namespace fs = std::filesystem;

namespace {

constexpr int ROWS_PER_TABLE = 500;
constexpr int PENDING_CASES = 1000;

struct Fixture {
    fs::path folder;
    fs::path file;
    core::VirtualClock clock;

    Fixture() {
        core::Log::setLevel(core::LogLevel::Warning);
        char pattern[] = "/tmp/kestrova-bench-XXXXXX";
        folder = mkdtemp(pattern);
        file = folder / "rur3.db";
        core::Random random(1);
        game::DataTableType::setUp(static_cast<double>(clock.nowMs()), random);
        runtime::LocalStore store("rur3", file, clock);
        fill(store);
        store.flush();
    }
    ~Fixture() { fs::remove_all(folder); }

    static std::vector<Value> location(const game::DataTableType& type, int row) {
        std::vector<Value> keys;
        for (size_t k = 0; k < type.primaryKeys().size(); ++k)
            keys.emplace_back(k + 1 == type.primaryKeys().size() ? "row_" + std::to_string(row) : "case_3");
        return keys;
    }

    static void fill(runtime::LocalStore& store) {
        for (const game::DataTableType* type : game::DataTableType::all()) {
            store.set(type->name(), Value::object());
            game::TableSource source(store.getTracked(type->name()));
            for (int row = 0; row < ROWS_PER_TABLE; ++row)
                type->createRecord(source, location(*type, row))->createRecord();
        }
        Value cases = Value::list();
        for (int i = 0; i < PENDING_CASES; ++i) {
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
        statistic.set("eventId", PENDING_CASES);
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

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The table layer's view of the store: every table's entry tracked, as the data storage
// holds them.
struct Tables {
    runtime::LocalStore store;
    std::vector<std::shared_ptr<game::TableRecordImpl>> firstRows;

    explicit Tables(Fixture& f) : store("rur3", f.file, f.clock) {
        std::shared_ptr<runtime::LocalStore> shared(std::shared_ptr<runtime::LocalStore>(), &store);
        for (const game::DataTableType* type : game::DataTableType::all())
            firstRows.push_back(
                type->createRecord(game::TableSource(shared, type->name()), Fixture::location(*type, 7)));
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

void BM_OpenStore(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        runtime::LocalStore store("rur3", f.file, f.clock);
        benchmark::DoNotOptimize(store.keys().size());
    }
    state.counters["encoded_bytes"] = static_cast<double>(f.encodedSize());
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

void BM_FlushAfterOneRecordChanged(benchmark::State& state) {
    Tables tables(fixture());
    int64_t n = 0;
    for (auto _ : state) {
        Tables::toggle(*tables.firstRows[0], ++n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterOneRecordChanged)->Unit(benchmark::kMicrosecond);

void BM_FlushAfterEveryTableChanged(benchmark::State& state) {
    Tables tables(fixture());
    int64_t n = 0;
    for (auto _ : state) {
        ++n;
        for (auto& record : tables.firstRows) Tables::toggle(*record, n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterEveryTableChanged)->Unit(benchmark::kMicrosecond);

// One record changed while a feature holds the change log's entry as a handed-out tree,
// so every flush has to check it.
void BM_FlushAfterOneRecordChangedWithTheChangeLogHandedOut(benchmark::State& state) {
    Tables tables(fixture());
    benchmark::DoNotOptimize(tables.store.get("statistic"));
    int64_t n = 0;
    for (auto _ : state) {
        Tables::toggle(*tables.firstRows[0], ++n);
        if (!tables.store.flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(BM_FlushAfterOneRecordChangedWithTheChangeLogHandedOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
