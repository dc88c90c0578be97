#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/dataStorage/DataSource.h"
#include "game/model/research/TimeWallItem.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class CraftBlueprintItemAsset;
class DataStorage;
class NtfResearchCompleted;
class ResearchTableRecord;

// One laboratory research: a timed item over its blueprint's craft time, with its two
// times kept as 32-bit values, and its row in the table "research".
//
// The row's key is fixed when the research is made: the literal "case" and the
// blueprint's id followed by the start time in decimal ("case:bp_lens-512"). A research
// read back from its row keeps the key it was read from, whatever start its row holds
// since (a speed-up moves the start), so that it always works on its own row.
class CraftItem : public TimeWallItem, public DataSource, public IActor {
public:
    static constexpr const char* CASE_ID = "case";

    // A new research, keyed by its blueprint and start.
    CraftItem(std::shared_ptr<CraftBlueprintItemAsset> blueprint, int32_t startTime, int32_t updateTime,
              platform::runtime::EventLoop& loop);
    // A research read back from the row whose key columns are `location`.
    CraftItem(std::shared_ptr<CraftBlueprintItemAsset> blueprint, int32_t startTime, int32_t updateTime,
              platform::runtime::EventLoop& loop, std::vector<std::string> location);
    ~CraftItem() override;

    // The second key column of a new research: the blueprint's id and the start.
    static std::string researchId(const std::string& blueprintId, int32_t startTime);

    void inject(platform::mvc::Injector& in);
    // Takes the row, creating it with its defaults when missing, and writes the blueprint's
    // id and the two times into it; a second call writes the same values.
    void register_() override;
    // Stops the ticking and lets the row go.
    void remove() override;

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;
    std::string recordKey() const;

    const std::shared_ptr<CraftBlueprintItemAsset>& craftBlueprintItemAsset() const { return _blueprint; }
    // The tick; the one on which the research is found to have run out (with time below
    // zero) announces NtfResearchCompleted.
    void update() override;
    // A moved start (a speed-up): kept as a 32-bit value in memory and in the row; the
    // row's key stays.
    void setStartTime(double value) override;
    // Marks the row taken.
    void completeResearch();
    bool completed() const;

private:
    std::shared_ptr<CraftBlueprintItemAsset> _blueprint;
    int32_t _updateTime;
    std::vector<std::string> _location;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfResearchCompleted> _ntfResearchCompleted;
    std::shared_ptr<ResearchTableRecord> _record;
};

}  // namespace game
