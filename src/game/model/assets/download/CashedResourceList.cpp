/*
 * Holds the fixed table of packs that stay loaded and answers two questions from it: what to
 * request, and whether an address belongs to it. `pushToDownloadList` turns each row into a
 * request, and `isInCashedList` compares the rows with a key; AssetsImpl asks it when an item is
 * removed and then leaves the cache entry in place. Both read the same table, so a pack added
 * there is covered by both.
 */
#include "game/model/assets/download/CashedResourceList.h"

#include <memory>

#include "game/model/assets/download/AssetUrl.h"

namespace game {

namespace {

// One row of the table. The strings are literals and the types are static objects of ResourceType,
// so the bare pointers stay valid for the whole run.
struct Listed {
    const char* url;
    const ResourceType* type;
    const char* alias;  // null: the URL itself
};

// Built on the first call and then shared.
const std::vector<Listed>& listed() {
    static const char* const VECTOR_ANIM_CLIP = "VectorAnimClip";
    static const std::vector<Listed> all{
        {"app:/common/x1/window_level_up_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP,
         VECTOR_ANIM_CLIP},
        {"app:/common/x1/enter_button_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP, VECTOR_ANIM_CLIP},
        {"app:/common/x1/quest_button_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP, VECTOR_ANIM_CLIP},
        {"app:/common/x1/window_room_complete_neonWave_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP,
         VECTOR_ANIM_CLIP},
        {"app:/common/x1/movie_purple_haze_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP,
         VECTOR_ANIM_CLIP},
        {"app:/common/x{=$scale_factor}/arrow_yellow_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP,
         VECTOR_ANIM_CLIP},
        {"app:/common/x1/powerup_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP, VECTOR_ANIM_CLIP},
        {"app:/common/x1/collection_indicator_animated_vanim.zip", &ResourceType::VECTOR_ANIM_ZIP,
         VECTOR_ANIM_CLIP},
        {"app:/common/x1/window_quest.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_enter_hog.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_info.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_store.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_collections.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_gifts.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_load_circle.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/control_map_ui.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/loca_pins.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/control_dialog.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_snetchen.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_bank.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_buy_powerups.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/window_collection_progress.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/x1/interface_elems.zip", &ResourceType::UI_LIBRARY, nullptr},
        {"app:/common/map/no_alpha_map_town.zip", &ResourceType::KEYFRAME_ZIP, "map_town"},
        {"app:/common/map/map_town_animation.zip", &ResourceType::KEYFRAME_ZIP, "map_town_animation"},
    };
    return all;
}

}  // namespace

// Each request gets an alias: window_bank.zip has none in its row and goes by its whole address,
// while the vector animation rows all go by VectorAnimClip.
void CashedResourceList::pushToDownloadList(std::vector<ResourceParam>& list) {
    for (const Listed& entry : listed())
        list.emplace_back(entry.url, *entry.type, std::string(entry.alias ? entry.alias : entry.url));
}

bool CashedResourceList::isInCashedList(std::string_view key, const DictionarySource& variables) {
    // A variables view that the addresses can expand with, not owned.
    const std::shared_ptr<const DictionarySource> shared(std::shared_ptr<const DictionarySource>(),
                                                         &variables);
    for (const Listed& entry : listed()) {
        const std::string_view url(entry.url);
        const bool templated = url.find('{') != std::string_view::npos;
        // The row has to contain the key, not the other way round: common/x1/window_bank.zip
        // matches, and so does a shorter piece of a listed address. An empty key matches the first
        // row.
        if (!templated && url.find(key) != std::string_view::npos) return true;
        // With a scale_factor of 2 the row becomes app:/common/x2/arrow_yellow_animated_vanim.zip.
        // The address object lasts only for this test, as the view must not outlive `variables`.
        if (templated && AssetUrl(shared, "", entry.url).fullUrl().find(key) != std::string::npos)
            return true;
    }
    return false;
}

}  // namespace game
