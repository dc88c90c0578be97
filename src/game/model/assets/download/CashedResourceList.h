#pragma once

#include <string_view>
#include <vector>

#include "game/model/assets/download/ResourceParam.h"
#include "game/utils/DictionarySource.h"

namespace game {

// The packs of the installed application that stay loaded for the rest of the run
// once loaded: the vector-animation packs, the window and control packs, and the town
// map's animations. All are foreground platform requests of shared clips, without data.
class CashedResourceList {
public:
    // Appends the listed requests, in order.
    static void pushToDownloadList(std::vector<ResourceParam>& list);
    // Whether a listed address, expanded with these variables, contains the key: a full
    // address, or an address without its "app:/".
    static bool isInCashedList(std::string_view key, const DictionarySource& variables);
};

}  // namespace game
