#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/asset/common/inventory/ItemKinds.h"
#include "game/model/dataStorage/DataSource.h"
#include "game/utils/extensions/actor/IActor.h"
#include "platform/mvc/Injector.h"

namespace game {

class DataStorage;
class NtfPuzzleChanged;
class NtfPuzzleCompleted;
class PuzzleTableRecord;

// One jigsaw puzzle of the game, over its puzzle item. Its progress lives in its record of
// the table "puzzle", under the item's start case and id; registering creates the record
// (locked, not collected) when it is missing.
class Puzzle : public IActor, public DataSource, public std::enable_shared_from_this<Puzzle> {
public:
    explicit Puzzle(std::shared_ptr<PuzzleItemAsset> asset) : _asset(std::move(asset)) {}
    ~Puzzle() override;

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override {}

    const DataTableType& dataStorageTable() const override;
    std::vector<platform::core::Value> dataStorageLocation() const override;

    const std::shared_ptr<PuzzleItemAsset>& asset() const { return _asset; }
    // Without a record (not registered) a puzzle counts as locked and not collected.
    bool locked() const;
    // Stores a change and announces the puzzle every time, changed or not.
    void setLocked(bool value);
    bool collected() const;
    // Stores a change; setting it announces the completion every time, also again.
    void setCollected(bool value);

private:
    std::shared_ptr<PuzzleItemAsset> _asset;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<NtfPuzzleChanged> _ntfChanged;
    std::shared_ptr<NtfPuzzleCompleted> _ntfCompleted;
    std::shared_ptr<PuzzleTableRecord> _record;
};

}  // namespace game
