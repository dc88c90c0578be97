#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "OutputFiles.h"

namespace content {

// The game's small pictures, each a drawing (TexturePainter's language) of a pictogram or
// a drawn object on a lit badge, or a drawn scene: the task tiles' and pins' pictures,
// the rooms' previews, the characters' previews, the buffs', the items', the anomalies', the power-ups',
// the pickups' and the default avatar.
class Pictures {
public:
    // A drawing and the file it is written to, relative to its folder.
    struct Recipe {
        std::string file;
        nlohmann::json drawing;
    };

    // The task pictures of common.zip, under common/ ("task_icons/default.png", ...), the
    // pictures a quest task, a pin or a tile shows.
    static std::vector<Recipe> taskPictures();
    // The buffs' pictures of buffs.zip ("<buff>.png"), read by the buffs' "icon".
    static std::vector<Recipe> buffPictures();
    // The items' pictures of items.zip ("<item>.png"), read by the items' "image".
    static std::vector<Recipe> itemPictures();
    // The anomalies' pictures of anomaly.zip ("clouds.png", ...), read by the anomalies'
    // "imageUrl" "anomaly/<kind>.png".
    static std::vector<Recipe> anomalyPictures();
    // The bank packs' pictures of bank.zip ("hard_1.png", ...), read by the packs' "image"
    // "bank/<name>.png".
    static std::vector<Recipe> bankPictures();
    // The decor levels' pictures of decor.zip ("<piece>_<level>.png"), read by the levels'
    // "image" "decor/<piece>_<level>.png".
    static std::vector<Recipe> decorPictures();
    static std::vector<Recipe> offerPictures();
    // The power-ups' pictures of common.zip, under common/ ("items/bomb.png", ...).
    static std::vector<Recipe> powerUpPictures();
    // The pictures of the application folder under common/: the pickups
    // ("items/drop_energy.png", ...), the unknown item's, the puzzle pieces', the laser's
    // cross and the calm room's ("no_anomaly.png").
    static std::vector<Recipe> appPictures();

    // The default avatar's portrait, "common/awatars/default_img.jpg" in common.zip, as JPEG.
    static std::vector<uint8_t> defaultAvatarJpeg();
    // The collection indicator's picture, "common/task_icons/collection_side.png".
    static nlohmann::json collectionIndicator();

    // Every picture above drawn: those of the application folder under `app`, those of
    // the storage packs under `packSources` (common/, buffs/, items/, anomaly/, bank/).
    static std::vector<OutputFile> appFiles(const std::filesystem::path& app);
    static std::vector<OutputFile> packFiles(const std::filesystem::path& packSources);
};

}  // namespace content
