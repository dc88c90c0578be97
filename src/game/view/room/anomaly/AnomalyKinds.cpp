/*
 * Maps each anomaly kind to a pair of types, record class and player class, in one chain of
 * comparisons. Both public methods go through that chain with a small lambda, so the class
 * reported for a kind and the class built for it cannot differ.
 */
#include "game/view/room/anomaly/AnomalyKinds.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/model/room/AnomalyStack.h"
#include "game/view/room/anomaly/CloudsAnomaly.h"
#include "game/view/room/anomaly/FlipAnomaly.h"
#include "game/view/room/anomaly/FrostAnomaly.h"
#include "game/view/room/anomaly/GargulyAnomaly.h"
#include "game/view/room/anomaly/RaceTimeAnomaly.h"

namespace game {

namespace {

// One row a kind: the record class it plays from and its player.
template <class Record, class Player>
struct Kind {
    // The cast is the type check: a null record or one of another class gives no player, which the
    // caller must handle.
    static std::shared_ptr<BaseAnomaly> play(const std::shared_ptr<AnomalyAsset>& record) {
        auto typed = std::dynamic_pointer_cast<Record>(record);
        return typed ? std::make_shared<Player>(std::move(typed)) : nullptr;
    }
    static std::type_index player() { return typeid(Player); }
};

// Kinds are matched by address, so the enumeration's own objects must be passed; a copy would fall
// through to the last row.
template <class F>
decltype(auto) forKind(const AnomalyStack& kind, F&& f) {
    if (&kind == &AnomalyStack::GARGULY) return f(Kind<GargulyAnomalyAsset, GargulyAnomaly>{});
    if (&kind == &AnomalyStack::CLOUDS) return f(Kind<CloudsAnomalyAsset, CloudsAnomaly>{});
    if (&kind == &AnomalyStack::FROST) return f(Kind<FrostAnomalyAsset, FrostAnomaly>{});
    if (&kind == &AnomalyStack::RACE_TIME) return f(Kind<RaceTimeAnomalyAsset, RaceTimeAnomaly>{});
    // Any kind not listed above plays as a flip, and this row accepts every record class.
    return f(Kind<AnomalyAsset, FlipAnomaly>{});
}

}  // namespace

std::type_index AnomalyKinds::anomalyClass(const AnomalyStack& kind) {
    return forKind(kind, [](auto row) { return row.player(); });
}

std::shared_ptr<BaseAnomaly> AnomalyKinds::getInstance(const AnomalyStack& kind,
                                                       const std::shared_ptr<AnomalyAsset>& record) {
    return forKind(kind, [&](auto row) { return row.play(record); });
}

}  // namespace game
