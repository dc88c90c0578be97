#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/model/inventory/DropBuffPower.h"
#include "game/utils/extensions/actor/IService.h"
#include "platform/core/Liveness.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace platform::core {
class Clock;
}
namespace platform::runtime {
class EventLoop;
}

namespace game {

class Buff;
class BuffAsset;
class BuffAssetList;
class BuffWindows;
class CommonAssets;
class DataStorage;
class DataStorageTable;
class NtfBuffAdded;
class NtfBuffRemoved;
class NtfBuffRequest;

// The player's active buffs, each a record of the table "buff" so that they outlive a
// restart. Once the player is ready the stored ones come back and requests are heard;
// a tick every second ends the buffs whose time is up. A class of buffs admits as many
// at once as the definition named after the class says (one without such a definition).
// The drops read their buff powers from here.
class Buffs : public IService, public DropBuffPower {
public:
    static constexpr double TICK_MS = 1000;
    static constexpr const char* LIMIT_TITLE = "window_confirm/buff_limit_title/title";
    static constexpr const char* USE_MESSAGE = "window_confirm/buff_use/title";
    static constexpr const char* CANT_USE_MESSAGE = "window_confirm/buff_cant_use/title";

    ~Buffs() override;

    void inject(platform::mvc::Injector& in);
    // Waits for the player to be ready (or playing offline), then loads the stored buffs.
    void register_() override;
    // Stops hearing requests and the tick, and empties the list; the records stay.
    void remove() override;

    const std::vector<std::shared_ptr<Buff>>& buffs() const { return _buffs; }
    std::shared_ptr<BuffAsset> getBuffAsset(const std::string& name) const;
    std::shared_ptr<BuffAssetList> buffAssetList() const;
    // The summed power of the active buffs of the type; 0 for none.
    double getPower(const std::string& type) const override;
    bool exceedLimit(const std::string& name) const;
    std::vector<std::shared_ptr<Buff>> getSameBuffsForClass(const std::string& className) const;
    int32_t getMaxCountForClass(const std::string& className) const;
    // The limit question: it offers to end the last buff of the class weaker than the
    // new one; confirmed, that buff ends and `callback` runs.
    void openConfirmWindow(const std::string& buffName, std::function<void()> callback);
    // A buff of the definition, in the case "buff_added", when the class admits one more.
    void addNewBuff(const std::string& name);
    void removeBuff(const std::string& name, double startTime);
    // The tick: every buff whose time is up and that is not endless ends.
    void updateBuffsStatus();

    const std::shared_ptr<NtfBuffAdded>& ntfBuffAdded() const { return _ntfBuffAdded; }
    const std::shared_ptr<NtfBuffRemoved>& ntfBuffRemoved() const { return _ntfBuffRemoved; }
    const std::shared_ptr<NtfBuffRequest>& ntfBuffRequest() const { return _ntfBuffRequest; }
    // Whether the stored buffs have been loaded (requests are heard and the tick runs).
    bool loaded() const { return _loaded; }

private:
    void loadStoredBuffs();
    std::shared_ptr<Buff> find(const std::string& name, double startTime) const;
    // Whether a buff of the definition started then would take a record key in use.
    bool keyTaken(const std::shared_ptr<BuffAsset>& asset, double startTime) const;
    void destroyBuff(const std::shared_ptr<Buff>& buff);
    void offerReward(const std::shared_ptr<Buff>& buff);
    void stopTick();

    std::shared_ptr<DataStorage> _dataStorage;
    std::shared_ptr<CommonAssets> _commonAssets;
    std::shared_ptr<platform::core::Clock> _clock;
    std::shared_ptr<platform::runtime::EventLoop> _loop;
    std::shared_ptr<BuffWindows> _windows;
    std::shared_ptr<NtfBuffAdded> _ntfBuffAdded;
    std::shared_ptr<NtfBuffRemoved> _ntfBuffRemoved;
    std::shared_ptr<NtfBuffRequest> _ntfBuffRequest;
    std::shared_ptr<DataStorageTable> _table;
    std::vector<std::shared_ptr<Buff>> _buffs;
    platform::mvc::ScopedConnection _playerReady;
    platform::mvc::ScopedConnection _requests;
    uint64_t _tick = 0;
    bool _loaded = false;
    // Window callbacks that come after the service has gone do nothing.
    platform::core::Liveness _life;
};

}  // namespace game
