#include "game/model/room/AnomalyStack.h"

#include "game/asset/common/anomaly/AnomalyAsset.h"
#include "game/view/room/anomaly/CloudsAnomaly.h"
#include "game/view/room/anomaly/FlipAnomaly.h"
#include "game/view/room/anomaly/FrostAnomaly.h"
#include "game/view/room/anomaly/GargulyAnomaly.h"
#include "game/view/room/anomaly/RaceTimeAnomaly.h"

namespace game {

namespace {

// One row a kind: its record class and its player.
template <class Record, class Player>
struct Kind {
    static std::shared_ptr<AnomalyAsset> read(const std::shared_ptr<AssetEnvironment>& env,
                                              const AssetItem::Value& entry,
                                              const AssetItem::Location& prefix,
                                              const AssetItem::Arguments& args) {
        return std::make_shared<Record>(env, entry, prefix, args);
    }
    static std::shared_ptr<BaseAnomaly> play(const std::shared_ptr<AnomalyAsset>& record) {
        auto typed = std::dynamic_pointer_cast<Record>(record);
        return typed ? std::make_shared<Player>(std::move(typed)) : nullptr;
    }
    static std::type_index player() { return typeid(Player); }
};

template <class F>
decltype(auto) forKind(const AnomalyStack& kind, F&& f) {
    if (&kind == &AnomalyStack::GARGULY) return f(Kind<GargulyAnomalyAsset, GargulyAnomaly>{});
    if (&kind == &AnomalyStack::CLOUDS) return f(Kind<CloudsAnomalyAsset, CloudsAnomaly>{});
    if (&kind == &AnomalyStack::FROST) return f(Kind<FrostAnomalyAsset, FrostAnomaly>{});
    if (&kind == &AnomalyStack::RACE_TIME) return f(Kind<RaceTimeAnomalyAsset, RaceTimeAnomaly>{});
    return f(Kind<AnomalyAsset, FlipAnomaly>{});
}

}  // namespace

std::shared_ptr<AnomalyAsset> AnomalyStack::anomalyAsset(const std::shared_ptr<AssetEnvironment>& env,
                                                         const AssetItem::Value& entry,
                                                         const AssetItem::Location& prefix,
                                                         const AssetItem::Arguments& args) const {
    return forKind(*this, [&](auto kind) { return kind.read(env, entry, prefix, args); });
}

std::type_index AnomalyStack::anomalyClass() const {
    return forKind(*this, [](auto kind) { return kind.player(); });
}

std::shared_ptr<BaseAnomaly> AnomalyStack::getInstance(const std::shared_ptr<AnomalyAsset>& record) const {
    return forKind(*this, [&](auto kind) { return kind.play(record); });
}

}  // namespace game
