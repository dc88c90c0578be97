/*
 * Connects the top scope to the application: while no environment is held, `varibles` gives null
 * rather than the scope's own dictionary.
 */
#include "game/asset/common/AssetEnvironmentRoot.h"

#include "game/model/Environment.h"

namespace game {

void AssetEnvironmentRoot::inject(platform::mvc::Injector& in) {
    _injector = &in;
    in.fill(_environment);
}

std::shared_ptr<const DictionarySource> AssetEnvironmentRoot::varibles() const {
    return _environment ? _environment->proxy() : nullptr;
}

}  // namespace game
