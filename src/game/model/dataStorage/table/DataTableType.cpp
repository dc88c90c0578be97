/*
 * Declares the record tables: store name, record class, key columns and columns with defaults. The
 * constants are built during static initialization, when neither the clock nor the random source
 * is at hand, so a date or talent default is only marked by its kind. setUp later turns the
 * declared columns into final ones, once for the process. After that, columns and
 * initByDefaultValues can be used, while key building and column checks work from the declarations
 * alone.
 */
#include "game/model/dataStorage/table/DataTableType.h"

#include <algorithm>

#include "game/model/data/Statistics.h"
#include "game/model/data/StatisticsEventType.h"
#include "game/model/dataStorage/table/BuffTableRecord.h"
#include "game/model/dataStorage/table/CaseTableRecord.h"
#include "game/model/dataStorage/table/CollectionTableRecord.h"
#include "game/model/dataStorage/table/DecorTableRecord.h"
#include "game/model/dataStorage/table/DialogTableRecord.h"
#include "game/model/dataStorage/table/GameEventTableRecord.h"
#include "game/model/dataStorage/table/InventoryTableRecord.h"
#include "game/model/dataStorage/table/LocationTableRecord.h"
#include "game/model/dataStorage/table/PhoneDialogTableRecord.h"
#include "game/model/dataStorage/table/PuzzleTableRecord.h"
#include "game/model/dataStorage/table/QuestTableRecord.h"
#include "game/model/dataStorage/table/QuestTaskTableRecord.h"
#include "game/model/dataStorage/table/RepeatedQuestTableRecord.h"
#include "game/model/dataStorage/table/ResearchTableRecord.h"
#include "game/model/dataStorage/table/RoomBuffsFriendsTableRecord.h"
#include "game/model/dataStorage/table/RoomBuffsTableRecord.h"
#include "game/model/dataStorage/table/RoomTableRecord.h"
#include "game/model/dataStorage/table/SnetchenTableRecord.h"
#include "game/model/dataStorage/table/SpecialOfferTableRecord.h"
#include "game/model/dataStorage/table/TutorTableRecord.h"
#include "game/model/dataStorage/table/UserMetricsTableRecord.h"
#include "game/model/dataStorage/table/UserProfileTableRecord.h"
#include "game/model/dataStorage/table/WishesTableRecord.h"
#include "game/utils/PlaceholderText.h"
#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

using platform::core::Value;

namespace {

// One instance per record class gives a plain function whose address the table constants keep as
// their factory.
template <class R>
std::shared_ptr<TableRecordImpl> make(const TableSource& source, const DataTableType& type,
                                      const std::vector<Value>& location) {
    return std::make_shared<R>(source, type, location);
}

// The values fixed by the first setUp, shared by the table types so that their date defaults
// agree.
struct SetUp {
    bool done = false;
    double time = 0;
    std::string talent;
};

SetUp& setUpState() {
    // A local static is built on first use, so it does not depend on the order in which global
    // objects are initialized.
    static SetUp state;
    return state;
}

}  // namespace

// Defined above setUp's use of it as the pool for the one random talent default.
const std::vector<std::string> DataTableType::TALENTS = {"money", "exp", "energy", "found"};

// clang-format off
const DataTableType DataTableType::USER_PROFILE{"profile", &make<UserProfileTableRecord>, {"user_id"}, {
    setUpDate("last_online"), {"level", 1}, {"experience", 0}, {"health", 60}, {"soft_currency", -1},
    {"hard_currency", -1}, {"health_timer_start", 0}, {"need_tutor", true}, {"reward_day", 1},
    setUpDate("reward_date"), {"bonus_rate", 15}, talent("talent"), {"free_gifts_count", 0}}};
const DataTableType DataTableType::USER_METRICS{"metrics", &make<UserMetricsTableRecord>, {"user_id"}, {
    {"paid", false}, {"first_start", true}, {"offer_buyed", false}}};
const DataTableType DataTableType::SPECIAL_OFFER{"special_offer", &make<SpecialOfferTableRecord>, {"offer_id"}, {
    {"buyed", false}, {"start_time", 0}, {"end_time", 0}}};
const DataTableType DataTableType::TUTOR{"tutor", &make<TutorTableRecord>, {"tutor_id"}, {
    {"steps", 0}, {"completed", false}}};
const DataTableType DataTableType::WISH{"wish", &make<WishesTableRecord>, {"wish_id"}, {
    {"item_id", ""}}};
// The default "state" is an empty text. CaseTableRecord reads this column through
// CaseState::parse.
const DataTableType DataTableType::CASE{"case", &make<CaseTableRecord>, {"case_id"}, {
    {"pieces_total", 0}, {"pieces_count", 0}, {"state", ""}}};
// Two key columns, so a location must give the case id first and the room id second. Swapped
// values make a different key text and so address a different row.
const DataTableType DataTableType::ROOM{"room", &make<RoomTableRecord>, {"case_id", "room_id"}, {
    {"unlocked", false}, {"game_mode", "words"}, {"game_anomaly", "words"}, {"skill_level", 1},
    {"skill_points", 0}, {"puzzle_pieces", 0}}};
// The date is filled in by setUp, so rows initialized later in the same run still get the set-up
// time, not their own creation time.
const DataTableType DataTableType::ROOM_BUFF{"room_buff", &make<RoomBuffsTableRecord>, {"user_id"}, {
    setUpDate("last_visit_date"), {"friend_visit_count", 10}}};
const DataTableType DataTableType::ROOM_BUFF_FRIEND{"room_buff_friend", &make<RoomBuffsFriendsTableRecord>,
    {"friend_id"}, {{"visited_rooms", ""}}};
const DataTableType DataTableType::LOCATION{"location", &make<LocationTableRecord>, {"case_id", "location_id"}, {
    {"game_mode", "words"}, {"active", false}}};
const DataTableType DataTableType::QUEST{"quest", &make<QuestTableRecord>, {"case_id", "quest_id"}, {
    {"state", "not_active"}, {"start_time", 0}}};
// Shares its record class and columns with QUEST. The different name keeps its rows in a separate
// store entry.
const DataTableType DataTableType::SIDE_QUEST{"side_quest", &make<QuestTableRecord>, {"case_id", "quest_id"}, {
    {"state", "not_active"}, {"start_time", 0}}};
// Three key values, in this order, make up one row's key text.
const DataTableType DataTableType::QUEST_TASK{"quest_task", &make<QuestTaskTableRecord>,
    {"case_id", "quest_id", "task_id"}, {{"completed", false}, {"current_attempts", 1}}};
const DataTableType DataTableType::REPEATED_QUEST{"repeated_quest", &make<RepeatedQuestTableRecord>, {"quest_id"}, {
    {"room_id", ""}, {"collection_item", ""}}};
const DataTableType DataTableType::PUZZLE{"puzzle", &make<PuzzleTableRecord>, {"case_id", "puzzle_id"}, {
    {"locked", true}, {"collected", false}}};
const DataTableType DataTableType::DIALOG{"dialog", &make<DialogTableRecord>, {"case_id", "dialog_id"}, {
    {"completed", false}}};
const DataTableType DataTableType::PHONE_DIALOG{"contact_dialog", &make<PhoneDialogTableRecord>,
    {"contact_dialog_id"}, {{"completed", false}}};
// The store entry is called "item". A null "locked" is distinct from false, so the default records
// neither true nor false.
const DataTableType DataTableType::INVENTORY{"item", &make<InventoryTableRecord>, {"item_id"}, {
    {"locked", nullptr}, {"timer", 0}, {"amount", 0}}};
const DataTableType DataTableType::BUFF{"buff", &make<BuffTableRecord>, {"buff_id"}, {
    {"buff_name", nullptr}, {"parent", nullptr}, {"start_time", 0}}};
const DataTableType DataTableType::COLLECTION{"collection", &make<CollectionTableRecord>,
    {"case_id", "collection_id"}, {{"collected", false}}};
const DataTableType DataTableType::RESEARCH{"research", &make<ResearchTableRecord>, {"case_id", "research_id"}, {
    {"item_name", nullptr}, {"start_time", 0}, {"update_time", 0}, {"completed", false}}};
const DataTableType DataTableType::DECOR{"decor", &make<DecorTableRecord>, {"decor_id"}, {
    {"level", 0}, {"chosen", -1}, {"ad_watch_time", 0}, {"upgrade_start_time", 0}}};
// The name and the key column are stored spellings. Under another name, getTable would look up a
// different entry and not find the saved rows.
const DataTableType DataTableType::SNETCHEN{"snatchen", &make<SnetchenTableRecord>, {"snatchen_id"}, {
    {"active", false}}};
const DataTableType DataTableType::GAME_EVENT{"game_event", &make<GameEventTableRecord>, {"event_id"}, {
    {"score", 0}, {"status", 0}}};
// clang-format on

const std::vector<const DataTableType*>& DataTableType::all() {
    // setUp walks this list, so a new table constant must be added here. One left out would keep
    // an empty column list, and initByDefaultValues would write nothing for it.
    static const std::vector<const DataTableType*> types = {
        &USER_PROFILE, &USER_METRICS,   &SPECIAL_OFFER,    &TUTOR,    &WISH,         &CASE,
        &ROOM,         &ROOM_BUFF,      &ROOM_BUFF_FRIEND, &LOCATION, &QUEST,        &SIDE_QUEST,
        &QUEST_TASK,   &REPEATED_QUEST, &PUZZLE,           &DIALOG,   &PHONE_DIALOG, &INVENTORY,
        &BUFF,         &COLLECTION,     &RESEARCH,         &DECOR,    &SNETCHEN,     &GAME_EVENT};
    return types;
}

DataTableType::DataTableType(std::string name, RecordFactory factory, std::vector<std::string> primaryKeys,
                             std::vector<Declared> columns)
    : EnumOf(std::move(name)), _factory(factory), _primaryKeys(std::move(primaryKeys)) {
    // Goes through addColumn to catch a repeated name. For the constants above, that throw would
    // come during static initialization and end the program before main.
    for (Declared& column : columns) addColumn(std::move(column));
}

void DataTableType::addColumn(Declared column) {
    // Key columns are not part of this check, which looks at the declared columns alone.
    if (checkColumnInTable(column.name))
        throw platform::core::Error(
            fillPlaceholders("Столбец %s уже добавлен в таблицу %s", {column.name, name()}));
    _declared.push_back(std::move(column));
}

// The first call wins. A later call with another time changes nothing, so a restart of the storage
// in the same process keeps the first date and talent.
void DataTableType::setUp(double nowMs, platform::core::Random& random) {
    SetUp& state = setUpState();
    if (state.done) return;
    state.done = true;
    state.time = nowMs;
    // Drawn once and reused for each talent column. With four talents the bounds passed are 0 and
    // 3, the first and last index.
    state.talent = TALENTS[static_cast<size_t>(random.range(0, static_cast<int64_t>(TALENTS.size()) - 1))];
    for (const DataTableType* type : all()) {
        // The table constants are const, so this list has to be writable through a const type.
        type->_columns.clear();
        for (const Declared& column : type->_declared) {
            // Declaration order is kept, so defaults are later written in the order in which the
            // table lists them.
            switch (column.kind) {
                case Default::PLAIN:
                    type->_columns.push_back({column.name, column.value});
                    break;
                case Default::SET_UP_DATE:
                    type->_columns.push_back({column.name, Value::date(state.time)});
                    break;
                case Default::TALENT:
                    type->_columns.push_back({column.name, Value(state.talent)});
                    break;
            }
        }
    }
}

bool DataTableType::isSetUp() {
    return setUpState().done;
}

// Gives 0 until setUp has run, so check isSetUp where the difference matters.
double DataTableType::setUpTime() {
    return setUpState().time;
}

// Joins the key values with colons in key-column order: "c1" and "r2" give "c1:r2", and a single
// value stands without a colon. This text is the row's key in the store, so a change of format
// would lose sight of saved rows.
std::string DataTableType::createPrimaryKeys(const std::vector<Value>& keys) const {
    // Too few or too many values throw, since a partial key would name no row of this table.
    if (keys.size() != _primaryKeys.size()) throw platform::core::Error("Wrong primarys");
    std::string text;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (i) text += ':';
        keys[i].appendText(text);
    }
    return text;
}

bool DataTableType::checkColumnInTable(const std::string& column) const {
    // Reads _declared rather than _columns, because the constructor calls this long before setUp
    // fills _columns.
    return std::any_of(_declared.begin(), _declared.end(),
                       [&](const Declared& d) { return d.name == column; });
}

// Never returns false: an unknown column throws. The value is not looked at, so its kind goes
// unchecked here.
bool DataTableType::checkColumn(const std::string& column, const Value&) const {
    if (!checkColumnInTable(column))
        throw platform::core::Error(fillPlaceholders("Столбец %s не найден в таблице %s", {column, name()}));
    return true;
}

const std::vector<DataTableType::Column>& DataTableType::columns() const {
    // Throwing here keeps a caller from taking the still empty list for a table without columns.
    if (!isSetUp())
        throw platform::core::Error("The defaults of table " + name() +
                                    " are read before the table types are set up");
    return _columns;
}

std::shared_ptr<TableRecordImpl> DataTableType::createRecord(const TableSource& tableSource,
                                                             const std::vector<Value>& location) const {
    // Passes this type along, so the record knows its table. The row's location goes to the
    // record's constructor unchanged.
    return _factory(tableSource, *this, location);
}

// Writes the default of every column through setValue, replacing what the record held there. Key
// columns are not touched unless they are also declared as columns.
void DataTableType::initByDefaultValues(TableRecord& record) const {
    // Without statistics the same writes are made, but no case is opened around them.
    if (!record.needSendStatistics()) {
        for (const Column& column : columns()) record.setValue(column.name, column.defaultValue);
        return;
    }
    Value args = Value::object();
    args.set("description", "default_values");
    // The case must be a named variable. An unnamed temporary would close at the end of this
    // statement, before the loop, and the writes would fall outside it. It closes on return, or
    // when a setValue throws.
    const Statistics::Case defaults(StatisticsEvent(StatisticsEventType::INIT_DEFAULT_VALUES, args));
    for (const Column& column : columns()) record.setValue(column.name, column.defaultValue);
}

}  // namespace game
