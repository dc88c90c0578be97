/*
 * Sets up storage, a replaced random source and the notifications for room profile tests, and
 * builds room assets, registered profiles and their stored records. SetUp must come before
 * registered and record, which use the mappings and the storage it prepares; room depends on
 * neither.
 */
#include "RoomProfileFixture.h"

namespace roomtest {

RoomProfileFixture::RoomProfileFixture() = default;
RoomProfileFixture::~RoomProfileFixture() = default;

void RoomProfileFixture::SetUp() {
    DataStorageFixture::SetUp();
    storage = startStorage();
    // An earlier mapping is taken off first, so that `draws` answers when a Random is asked for.
    injector->unmap<platform::core::Random>();
    injector->map<platform::core::Random>().toValue(draws);
    injector->map<game::DataStorage>().toValue(std::static_pointer_cast<game::DataStorage>(storage));
    injector->map<game::ActorInjector>().asSingleton();
    injector->map<game::NtfPlaRoomProfileUnlock>().asSingleton();
    injector->map<game::NtfPlayRoomSkillLevelUp>().asSingleton();
    injector->map<game::NtfGameModeRequireRequest>().asSingleton();
    injector->map<game::NtfGameModeRequireAdded>().asSingleton();
    injector->map<game::NtfGameModeRequireRemoved>().asSingleton();
    injector->map<game::NtfPlayRoomProfileRequest>().asSingleton();
    injector->map<game::NtfSetAnomalyInRoom>().asSingleton();
    injector->map<game::NtfPlayRoomComplete>().asSingleton();
    injector->map<game::AnomalyAssetList>().toValue(
        std::make_shared<game::AnomalyAssetList>(recordtest::scope(), recordtest::json(ANOMALIES)));
}

auto RoomProfileFixture::room(const std::string& entry) -> std::shared_ptr<game::RoomAsset> {
    return std::make_shared<game::RoomAsset>(std::make_shared<game::AssetEnvironment>("case_1", nullptr),
                                             recordtest::json(entry),
                                             game::RoomAsset::Location{platform::core::Value("case_1")});
}

auto RoomProfileFixture::registered(const std::shared_ptr<game::RoomAsset>& asset)
    -> std::shared_ptr<game::PlayRoomProfile> {
    auto profile = std::make_shared<game::PlayRoomProfile>(asset);
    // Registration goes through the mapped ActorInjector; a profile that is merely constructed has
    // not been through it.
    injector->getInstance<game::ActorInjector>()->registerActor(profile);
    return profile;
}

auto RoomProfileFixture::record(const game::PlayRoomProfile& profile)
    -> std::shared_ptr<game::RoomTableRecord> {
    // The cast is unchecked: it relies on storage keeping a RoomTableRecord for a room profile,
    // and a null record stays null.
    return std::static_pointer_cast<game::RoomTableRecord>(storage->getRecord(profile));
}

}  // namespace roomtest
