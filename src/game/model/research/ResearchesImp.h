#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/research/Researches.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::runtime {
class EventLoop;
}

namespace game {

class ActorInjector;
class Buffs;
class DataStorage;
class ItemsController;
class LocalNotifiController;
class NtfCraftRemoved;
class NtfCraftStarted;

// The researches of every laboratory, in the order they were added, kept in the table
// "research" of the local store. Made with the profile; once the player is in (logged in,
// or offline after a failed login) it brings back the stored researches that have not
// been taken, their time counted from their stored start, so that time spent with the
// game closed counts. Each research added is announced (NtfCraftStarted) and sets the
// "craft_done" reminder to its end; taking the last one cancels the reminder.
//
// Stored rows are not trusted: a row naming no blueprint of the configuration, or that is
// no record at all, is left as it is and logged; a mistyped column reads as its default.
class ResearchesImp final : public Researches, public IService {
public:
    static constexpr const char* BLUEPRINT_TYPE = "blueprint";

    void inject(platform::mvc::Injector& in);
    void register_() override;
    void remove() override;

    void startCraft(const std::shared_ptr<CraftBlueprintItemAsset>& blueprint) override;
    bool removeCraft(const std::shared_ptr<CraftItem>& research) override;
    std::vector<double> remainingTimes(const std::string& location) const override;
    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> getResearchesForLab(
        const std::string& location) const override;
    std::vector<std::shared_ptr<CraftItem>> getActiveResearchesForLab(
        const std::string& location) const override;

    const std::vector<std::shared_ptr<CraftItem>>& activeResearches() const { return _active; }

private:
    void restore();
    void add(const std::shared_ptr<CraftItem>& research);
    std::shared_ptr<CraftBlueprintItemAsset> blueprint(const std::string& id) const;
    bool recordTaken(const std::string& blueprintId, int32_t startTime) const;

    std::shared_ptr<ItemsController> _itemsController;
    std::shared_ptr<Buffs> _buffs;
    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<ActorInjector> _actorInjector;
    std::shared_ptr<NtfCraftStarted> _ntfCraftStarted;
    std::shared_ptr<NtfCraftRemoved> _ntfCraftRemoved;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<LocalNotifiController> _localNotifiController;

    std::vector<std::shared_ptr<CraftBlueprintItemAsset>> _blueprints;
    std::vector<std::shared_ptr<CraftItem>> _active;
    bool _restored = false;
    platform::mvc::ScopedConnection _playerReady;
    platform::core::Liveness _life;
};

}  // namespace game
