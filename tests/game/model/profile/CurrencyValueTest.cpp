/*
 * Tests the soft and hard currency balances against a profile record held in memory. The
 * components get their storage and start values from an injector, write each change to the record
 * and announce the new balance through their property signal. The fixture collects the
 * announcements, while the tests read the record through a separate view of the same rows. Start
 * values must be mapped before a component is created.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "../../asset/common/RecordFixtures.h"
#include "game/asset/common/settings/PlayerProfileAsset.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/profile/UserHardCurrencyValue.h"
#include "game/model/profile/UserSoftCurrencyValue.h"
#include "platform/core/Random.h"

using namespace game;
using platform::core::Value;

namespace {

// Records over rows in memory.
class RowsStorage : public DataStorage {
public:
    // Ready from the beginning, so components never have to wait for the storage.
    bool triggerValue() const override { return true; }
    TriggerSignal& triggerSignal() override { return _signal; }
    bool dataStorageReady() const override { return true; }
    std::shared_ptr<DataStorageTable> getTable(const DataTableType&) override { return nullptr; }
    // Each call makes a new record over the shared rows, so a write through one record is seen by
    // the others.
    std::shared_ptr<TableRecord> getRecord(const DataSource& source) override {
        return source.dataStorageTable().createRecord(rows, source.dataStorageLocation());
    }
    TableSource rows;

private:
    TriggerSignal _signal;
};

struct Announced {
    std::string property;
    Value value;
};

struct CurrencyValueTest : ::testing::Test {
    platform::mvc::Injector in;
    std::shared_ptr<RowsStorage> storage = std::make_shared<RowsStorage>();
    std::vector<Announced> announced;

    void SetUp() override {
        // A fixed seed and a fixed time keep the runs repeatable.
        platform::core::Random random(5);
        DataTableType::setUp(1798761600000.0, random);
        in.map<DataStorage>().toValue(storage);
        profile()->createRecord();
    }
    // A fresh view of the row "me" on each call; the state lives in the rows, not in the returned
    // object.
    std::shared_ptr<UserProfileTableRecord> profile() {
        return std::static_pointer_cast<UserProfileTableRecord>(
            DataTableType::USER_PROFILE.createRecord(storage->rows, {Value("me")}));
    }
    void startValues(const std::string& section) {
        in.map<PlayerProfileAsset>().toValue(
            std::make_shared<PlayerProfileAsset>(recordtest::scope(), recordtest::json(section)));
    }
    template <class C>
    std::shared_ptr<C> component() {
        auto c = in.instantiate<C>();
        // Connected after creation, so the list holds only changes made by the test and not the
        // filling in of start values.
        heard.push_back(c->propertyChangedSignal().add(
            [this](INotifyPropertyChanged*, const std::string& name, const Value& value) {
                announced.push_back({name, value});
            }));
        return c;
    }
    // Declared last and therefore destroyed first: the listeners are disconnected before the list
    // they write to goes away.
    std::vector<platform::mvc::ScopedConnection> heard;
};

}  // namespace

// 300 + 50 gives 350, and 5 - 7 gives -2, so a caller has to check that the player can pay before
// spending.
TEST_F(CurrencyValueTest, AppendAndSpendWriteTheProfileRecordAndAnnounceTheNewBalance) {
    startValues(R"({"softCurrency": 300, "hardCurrency": 5})");
    const auto soft = component<UserSoftCurrencyValue>();
    const auto hard = component<UserHardCurrencyValue>();
    EXPECT_EQ(soft->softCurrencyValue(), 300) << "an unset balance takes its start value";
    EXPECT_EQ(hard->hardCurrencyValue(), 5);

    soft->appendSoftCurrencyValue(50);
    hard->spendHardCurrencyValue(7);
    EXPECT_EQ(profile()->softCurrencyValue(), 350);
    EXPECT_EQ(profile()->hardCurrencyValue(), -2) << "spending is not bounded here";
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_EQ(announced[0].property, "softCurrencyValue");
    EXPECT_EQ(announced[0].value.toInt32(), 350);
    EXPECT_EQ(announced[1].property, "hardCurrencyValue");
    EXPECT_EQ(announced[1].value.toInt32(), -2);

    profile()->setHardCurrencyValue(40);  // as the server's progress writes it
    // The component shows a value written behind its back, so it reads the record instead of
    // keeping a copy.
    EXPECT_EQ(hard->hardCurrencyValue(), 40);
    // Adding 0 still announces the balance.
    hard->appendHardCurrencyValue(0);
    EXPECT_EQ(announced.back().value.toInt32(), 40);
}

// The stored 12 is kept. With no hardCurrency in the settings the hard balance reads -1, the mark
// of an unset balance, and nothing is announced in either case.
TEST_F(CurrencyValueTest, AGivenBalanceKeepsItsAmountAndAMissingStartValueStaysUnset) {
    profile()->setSoftCurrencyValue(12);
    startValues("{}");
    EXPECT_EQ(component<UserSoftCurrencyValue>()->softCurrencyValue(), 12);
    EXPECT_EQ(component<UserHardCurrencyValue>()->hardCurrencyValue(), -1);
    EXPECT_TRUE(announced.empty());
}

// Sums are made in 64 bits and held at the edges of the 32-bit column: a claim of
// 2147483647 soft never shows, stores or uploads a wrapped, negative balance.
TEST_F(CurrencyValueTest, SumsPastThirtyTwoBitsAreHeldAtTheEdge) {
    constexpr int32_t MAX = std::numeric_limits<int32_t>::max();
    constexpr int32_t MIN = std::numeric_limits<int32_t>::min();
    struct Case {
        int32_t balance;
        int32_t change;  // appended when positive, spent when negative
        int32_t expected;
    };
    // For example, -5 - 2147483647 is -2147483652, which is below the minimum and is held at
    // -2147483648. The last case crosses almost the whole range and lands on -1 without touching
    // an edge.
    const Case cases[] = {
        {500, MAX, MAX}, {MAX - 1, 1, MAX},  {MAX, 1, MAX},   {MAX - 10, 5, MAX - 5},
        {-5, -MAX, MIN}, {MIN + 1, -1, MIN}, {0, -MAX, -MAX}, {MIN, MAX, -1},
    };
    startValues(R"({"softCurrency": 0, "hardCurrency": 0})");
    const auto soft = component<UserSoftCurrencyValue>();
    const auto hard = component<UserHardCurrencyValue>();
    for (const Case& c : cases) {
        // Set on the record directly, so each case starts from its own balance and not from the
        // previous result.
        profile()->setSoftCurrencyValue(c.balance);
        profile()->setHardCurrencyValue(c.balance);
        if (c.change >= 0) {
            soft->appendSoftCurrencyValue(c.change);
            hard->appendHardCurrencyValue(c.change);
        } else {
            // Negating cannot overflow, because the lowest change in the table is -MAX and not
            // MIN.
            soft->spendSoftCurrencyValue(-c.change);
            hard->spendHardCurrencyValue(-c.change);
        }
        EXPECT_EQ(soft->softCurrencyValue(), c.expected) << c.balance << " " << c.change;
        EXPECT_EQ(hard->hardCurrencyValue(), c.expected) << c.balance << " " << c.change;
        EXPECT_EQ(announced.back().value.toInt32(), c.expected) << "announced as stored";
    }
}
