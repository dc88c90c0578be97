#include "game/model/social/SocialBuffs.h"

#include <algorithm>

#include "game/GlobalConst.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Value.h"
#include "platform/runtime/LocalStore.h"
#include "platform/runtime/LocalStoreRegistry.h"

namespace game {

using platform::core::Value;

void SocialBuffs::inject(platform::mvc::Injector& in) {
    in.fill(_clock);
}

platform::runtime::LocalStore& SocialBuffs::store() {
    if (!_store) _store = platform::runtime::LocalStoreRegistry::current().open(GlobalConst::STORE_NAME);
    return *_store;
}

void SocialBuffs::load() {
    if (_loaded) return;
    _loaded = true;
    const Value stored = store().get(STORE_KEY);
    if (!stored.isList()) return;
    for (size_t i = 0; i < stored.size(); ++i) {
        const Value entry = stored.at(i);
        if (!entry.isObject() || !entry.get("target").isText() || !entry.get("talent").isText()) {
            platform::core::Log::warning("social buffs: an unreadable entry is skipped");
            continue;
        }
        auto buff = std::make_shared<SocialBuff>();
        buff->target = entry.get("target").asText();
        buff->talent = entry.get("talent").asText();
        buff->power = entry.get("power").toNumber();
        buff->time = static_cast<int64_t>(entry.get("time").toNumber());
        _buffs.push_back(std::move(buff));
    }
}

void SocialBuffs::save() {
    Value list = Value::list();
    for (const auto& buff : _buffs) {
        Value entry = Value::object();
        entry.set("target", buff->target);
        entry.set("talent", buff->talent);
        entry.set("power", buff->power);
        entry.set("time", static_cast<double>(buff->time));
        list.push(std::move(entry));
    }
    store().set(STORE_KEY, std::move(list));
    store().flush();
}

const std::vector<std::shared_ptr<SocialBuff>>& SocialBuffs::buffs() {
    load();
    return _buffs;
}

std::shared_ptr<SocialBuff> SocialBuffs::getBuffForTarget(const std::string& room,
                                                          const std::string& talent) {
    load();
    const int64_t now = _clock->nowMs();
    const auto old = std::remove_if(_buffs.begin(), _buffs.end(),
                                    [&](const auto& buff) { return now - buff->time > LIFETIME_MS; });
    if (old != _buffs.end()) {
        _buffs.erase(old, _buffs.end());
        save();
    }
    for (const auto& buff : _buffs)
        if (buff->target == room && buff->talent == talent) return buff;
    return nullptr;
}

void SocialBuffs::removeBuff(const std::shared_ptr<SocialBuff>& buff) {
    load();
    const auto found = std::find(_buffs.begin(), _buffs.end(), buff);
    if (found == _buffs.end()) return;
    _buffs.erase(found);
    save();
}

}  // namespace game
