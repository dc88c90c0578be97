/*
 * Ties the name of each task kind in the project data to the record class that reads it and the
 * task class that plays it. Reading goes in two steps: parce finds the kind by name, then
 * createAssetInstance builds the record through a function pointer stored in the kind. The task is
 * made later by createActorInstance, from that record and the quest's. The kinds are single shared
 * objects, and their addresses serve as their identity.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/asset/common/AssetItem.h"
#include "game/asset/common/cases/QuestTaskAnomalyAsset.h"
#include "game/asset/common/cases/QuestTaskCollectionAsset.h"
#include "game/asset/common/cases/QuestTaskItemAsset.h"
#include "game/asset/common/cases/QuestTaskMiniGameAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzleAsset.h"
#include "game/asset/common/cases/QuestTaskPuzzlePieceAsset.h"
#include "game/asset/common/cases/QuestTaskRepeatedAsset.h"
#include "game/asset/common/cases/QuestTaskResearchAsset.h"
#include "game/asset/common/cases/QuestTaskRoomAsset.h"
#include "game/asset/common/cases/QuestTaskSnetchenAsset.h"
#include "game/utils/Enum.h"

namespace game {

// Forward declarations are enough for these two, as they are only passed by pointer here. The
// record classes above need their full headers, because make constructs them.
class QuestAsset;
class QuestTaskBase;

// The kinds of quest task. Each kind names the record class that reads a task of that
// kind from the project data, and makes the task that plays it.
class QuestTaskType final : public EnumOf<QuestTaskType> {
public:
    using Value = platform::core::Value;
    using Location = AssetItem::Location;
    using Arguments = AssetItem::Arguments;
    using AssetMaker = std::shared_ptr<QuestTaskAsset> (*)(const std::shared_ptr<AssetEnvironment>&,
                                                           const Value&, const Location&, const Arguments&);

    // Only declared at this point: the class is still incomplete inside its own body, so the
    // objects are defined below it.
    static const QuestTaskType ROOM;
    static const QuestTaskType ANYROOM;
    static const QuestTaskType MODE;
    static const QuestTaskType PUZZLE;
    static const QuestTaskType PUZZLE_PIECE;
    static const QuestTaskType COLLECTION;
    static const QuestTaskType MINIGAME;
    static const QuestTaskType RESEARCH;
    static const QuestTaskType CRAFT;
    static const QuestTaskType ITEM;
    static const QuestTaskType ANOMALY;
    static const QuestTaskType SNETCHEN;
    static const QuestTaskType REPEATED;

    // The kind of that name; any other name fails with the string enum's message.
    static const QuestTaskType& parce(std::string_view name) { return parse(name); }

    // A new record of this kind's record class.
    std::shared_ptr<QuestTaskAsset> createAssetInstance(const std::shared_ptr<AssetEnvironment>& env,
                                                        const Value& source, const Location& location,
                                                        const Arguments& customArgs) const {
        return _assetMaker(env, source, location, customArgs);
    }
    // A new task of this kind for the quest's record and the task's record; not yet
    // injected or registered.
    std::shared_ptr<QuestTaskBase> createActorInstance(const std::shared_ptr<QuestAsset>& quest,
                                                       const std::shared_ptr<QuestTaskAsset>& task) const;

private:
    // Private, so that outside code cannot make further kinds from a name and a maker.
    QuestTaskType(std::string name, AssetMaker assetMaker)
        : EnumOf(std::move(name)), _assetMaker(assetMaker) {}

    // Each record class gets its own instance of this function, all with the signature of
    // AssetMaker. The result converts to the base record pointer, so callers need not know the
    // class.
    template <class T>
    static std::shared_ptr<QuestTaskAsset> make(const std::shared_ptr<AssetEnvironment>& env,
                                                const Value& source, const Location& location,
                                                const Arguments& customArgs) {
        return std::make_shared<T>(env, source, location, customArgs);
    }

    // Called without a test for null, so each kind has to be given a maker; the definitions below
    // all do.
    AssetMaker _assetMaker;
};

// Being inline, each definition yields one object for the whole program, however many sources
// include the header. The address comparisons in createActorInstance depend on that.
inline const QuestTaskType QuestTaskType::ROOM{"room", &make<QuestTaskRoomAsset>};
// Shares its record class with the kinds "room" and "mode". The three differ in the task that
// createActorInstance makes, not in how the record is read.
inline const QuestTaskType QuestTaskType::ANYROOM{"anyroom", &make<QuestTaskRoomAsset>};
inline const QuestTaskType QuestTaskType::MODE{"mode", &make<QuestTaskRoomAsset>};
inline const QuestTaskType QuestTaskType::PUZZLE{"puzzle", &make<QuestTaskPuzzleAsset>};
// The string is what parce looks for, so it has to match the project data and not the spelling of
// the constant.
inline const QuestTaskType QuestTaskType::PUZZLE_PIECE{"puzzlePiece", &make<QuestTaskPuzzlePieceAsset>};
inline const QuestTaskType QuestTaskType::COLLECTION{"collection", &make<QuestTaskCollectionAsset>};
inline const QuestTaskType QuestTaskType::MINIGAME{"minigame", &make<QuestTaskMiniGameAsset>};
inline const QuestTaskType QuestTaskType::RESEARCH{"research", &make<QuestTaskResearchAsset>};
// Same record class as "research", and the same task class too; only the name in the data tells
// the two apart.
inline const QuestTaskType QuestTaskType::CRAFT{"craft", &make<QuestTaskResearchAsset>};
inline const QuestTaskType QuestTaskType::ITEM{"item", &make<QuestTaskItemAsset>};
inline const QuestTaskType QuestTaskType::ANOMALY{"anomaly", &make<QuestTaskAnomalyAsset>};
inline const QuestTaskType QuestTaskType::SNETCHEN{"snetchen", &make<QuestTaskSnetchenAsset>};
// A further kind takes a declaration in the class, a definition here with its record class, and a
// branch in createActorInstance.
inline const QuestTaskType QuestTaskType::REPEATED{"repeated", &make<QuestTaskRepeatedAsset>};

}  // namespace game
