/*
 * Ties a timed research to its row in the research table. inject() has to come before register_(),
 * which takes the row; from then until remove(), changes to the start and the taken mark are
 * written through to it. The key columns are set in the constructor and not derived again. The
 * tick announces the end of the research by its blueprint's id.
 */
#include "game/model/research/CraftItem.h"

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/dataStorage/DataStorage.h"
#include "game/model/dataStorage/table/DataTableType.h"
#include "game/model/dataStorage/table/ResearchTableRecord.h"
#include "game/model/research/ResearchCompleteParams.h"
#include "game/notify/NtfResearchCompleted.h"

namespace game {

namespace {

std::string idOf(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) {
    return blueprint && blueprint->id() ? *blueprint->id() : std::string();
}

}  // namespace

CraftItem::CraftItem(std::shared_ptr<CraftBlueprintItemAsset> blueprint, int32_t startTime,
                     int32_t updateTime, platform::runtime::EventLoop& loop)
    : CraftItem(blueprint, startTime, updateTime, loop, {CASE_ID, researchId(idOf(blueprint), startTime)}) {}

// The base is initialised first and gets a copy of the blueprint; only then is the parameter moved
// into the member.
CraftItem::CraftItem(std::shared_ptr<CraftBlueprintItemAsset> blueprint, int32_t startTime,
                     int32_t updateTime, platform::runtime::EventLoop& loop,
                     std::vector<std::string> location)
    : TimeWallItem(blueprint, startTime, updateTime, loop),
      _blueprint(std::move(blueprint)),
      _updateTime(updateTime),
      _location(std::move(location)) {}

CraftItem::~CraftItem() = default;

std::string CraftItem::researchId(const std::string& blueprintId, int32_t startTime) {
    return blueprintId + std::to_string(startTime);
}

void CraftItem::inject(platform::mvc::Injector& in) {
    in.fill(_dataStorage, _ntfResearchCompleted);
}

const DataTableType& CraftItem::dataStorageTable() const {
    return DataTableType::RESEARCH;
}

std::vector<platform::core::Value> CraftItem::dataStorageLocation() const {
    return {_location.begin(), _location.end()};
}

std::string CraftItem::recordKey() const {
    return DataTableType::RESEARCH.createPrimaryKeys(dataStorageLocation());
}

void CraftItem::register_() {
    _record = std::static_pointer_cast<ResearchTableRecord>(_dataStorage->getRecord(*this));
    _record->createRecord();
    _record->setItemName(idOf(_blueprint));
    _record->setStartTime(toInt32(startTime()));
    _record->setUpdateTime(_updateTime);
}

// The row itself is neither marked nor deleted. Once it is let go, completed() answers false and
// completeResearch() does nothing, so a result has to be marked taken before this call.
void CraftItem::remove() {
    stopTick();
    _record.reset();
}

// Compares the ticking before and after the base's update, so only the tick that stops the item
// can announce; later calls find it stopped already.
void CraftItem::update() {
    const bool wasTicking = ticking();
    TimeWallItem::update();
    // Exactly no time left makes it ready without the announcement.
    if (wasTicking && !ticking() && remainingTime() < 0 && _ntfResearchCompleted)
        _ntfResearchCompleted->dispatch(std::make_shared<ResearchCompleteParams>(idOf(_blueprint)));
}

void CraftItem::setStartTime(double value) {
    const int32_t start = toInt32(value);
    TimeWallItem::setStartTime(start);
    // Before register_() there is no row yet; it writes the start held by then.
    if (_record) _record->setStartTime(start);
}

void CraftItem::completeResearch() {
    if (_record) _record->setCompleted(true);
}

bool CraftItem::completed() const {
    return _record && _record->completed();
}

}  // namespace game
