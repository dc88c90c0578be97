#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "OutputFiles.h"

namespace content {

// The start's media, made here rather than kept as binaries: the logo drawn with cairo
// and written as a JPEG, and short tunes synthesised and encoded as MP3 with LAME (the
// main theme, the chime the play button comes in with, the windows' open, close and
// click tones, and the tones of an item's use).
class SplashMedia {
public:
    static constexpr int LOGO_WIDTH = 1334;
    static constexpr int LOGO_HEIGHT = 750;
    static constexpr int AVATAR_SIZE = 128;
    static constexpr int SAMPLE_RATE = 22050;

    // A note: its frequency (0 for a rest) and its length in seconds.
    struct Note {
        double frequency;
        double seconds;
    };

    // The logo as JPEG bytes.
    static std::vector<uint8_t> logoJpeg();
    // The player's picture while the profile has none of its own, a square JPEG.
    static std::vector<uint8_t> defaultAvatarJpeg();
    // The energy pickup's picture of the reward lists, a bolt on a round badge.
    static std::vector<uint8_t> dropEnergyPng();
    // The other pickups' pictures, 64 px badges: banknotes, a coin, a star of experience.
    static std::vector<uint8_t> dropCashPng();
    static std::vector<uint8_t> dropCoinPng();
    static std::vector<uint8_t> dropExpPng();
    // The placeholder of an item not found yet: a grey badge with a question mark.
    static std::vector<uint8_t> unknownItemPng();
    static std::vector<uint8_t> noAnomalyPng();
    // The picture of an anomaly ("clouds", "frost", "flip", "garguly", "race_time") on its badge.
    static std::vector<uint8_t> anomalyPng(const std::string& kind);
    // A case's newspaper photo: a sky of the hue over a dark skyline.
    static std::vector<uint8_t> newsPhotoPng(double r, double g, double b);
    // The collection indicator's picture of the HUD: a chest of coins on a green badge.
    static std::vector<uint8_t> collectionSidePng();
    // A buff's picture of the HUD's right panel: a badge of the buff's colour with a
    // white mark.
    static std::vector<uint8_t> buffPng(double r, double g, double b);
    // A task picture of the quest views: a badge of the hue (radians) with a white label.
    static std::vector<uint8_t> taskPicturePng(double hue, const std::string& label);
    // The task pictures of the demo's content under common/ ("task_icons/default", ...).
    static std::vector<std::string> taskPictures();
    // The buffs of the demo's project files that show a picture, by name.
    static std::vector<std::string> buffPictures();
    // The items of the demo's project files whose picture is "items/<name>.png", by name.
    static std::vector<std::string> itemPictures();
    // The laser marker's cross: a red cross of rounded bars in a thin ring, 64 pixels.
    static std::vector<uint8_t> laserCrossPng();
    // A power-up's picture of its slot and lists, by the kind's name: a bomb, a laser's
    // beam, a flashlight or an hourglass on a badge of the kind's colour.
    static std::vector<uint8_t> powerUpPng(const std::string& kind);
    // The power-ups' pictures of common.zip, under common/ ("items/bomb", ...), with the
    // kind each shows.
    static std::vector<std::pair<std::string, std::string>> powerUpPictures();
    // Mono samples of the notes, each shaped by a short attack and a decay.
    static std::vector<int16_t> synthesise(const std::vector<Note>& notes);
    // The samples as MP3 bytes. Fails with a core::Error when the encoder does.
    static std::vector<uint8_t> mp3(const std::vector<int16_t>& samples);

    static std::vector<Note> mainTheme();
    static std::vector<Note> mapTheme();
    // The newspaper page of a completed case.
    static std::vector<Note> newspaperTheme();
    static std::vector<Note> newQuest();
    static std::vector<Note> enterGame();
    static std::vector<Note> openWindows();
    static std::vector<Note> closeWindow();
    static std::vector<Note> click();
    static std::vector<Note> levelUp();
    static std::vector<Note> locationLevelUp();
    // An item's use: eating or drinking food, and any other item.
    static std::vector<Note> eat();
    static std::vector<Note> useItem();
    static std::vector<Note> collection();
    static std::vector<Note> options();
    static std::vector<Note> playerRoomExit();
    // The collections window: its opening and closing, a tab, a list scroll, a wish removed.
    static std::vector<Note> collectionsOpen();
    static std::vector<Note> collectionsClose();
    static std::vector<Note> tabClick();
    static std::vector<Note> scrollList();
    static std::vector<Note> removeWish();
    // The tones of room play, by their file names in common/sounds/sounds/: entering and
    // completing or failing a room, a find, a miss and its penalty, the pause, the time
    // bought, the anomalies summoned and exiled, the four power-ups and a pickup.
    static std::vector<std::pair<std::string, std::vector<Note>>> roomTones();
    // A new task's mark on the map.
    static std::vector<Note> questStart();

    // The files under the application folder `app`: preloader/logo.jpg,
    // common/sounds/music_theme/MainTheme.mp3, and EnterGame.mp3, OpenWindows.mp3,
    // MapTheme.mp3 and NewspaperTheme.mp3 beside it,
    // CloseWindow.mp3, Click.mp3, LevelUp.mp3, LocationLevelUp.mp3, Eat.mp3, UseItem.mp3,
    // Collection.mp3, PlayerRoomExit.mp3, Options.mp3, CollectionsOpen.mp3, CollectionsClose.mp3,
    // TabClick.mp3, ScrollList.mp3, RemoveWish.mp3, QuestStart.mp3 and the room tones in
    // common/sounds/sounds/, and the pictures of common/items/.
    static std::vector<OutputFile> files(const std::filesystem::path& app);
    // The pictures that go into the storage packs, under their source folder
    // `packSources`: common/task_icons/collection_side.png and the task pictures of taskPictures, each
    // under common/ with ".png" (in "common.zip"), and one
    // picture per name of buffPictures in buffs/ ("buffs.zip", read by the buffs' `icon`
    // "buffs/<name>.png"), and one per name of itemPictures in items/ ("items.zip", read
    // by the items' `image` "items/<name>.png"), the two cases' newspaper photos in
    // common/news/ ("common/news/<case>_photo.png") and the player's default picture
    // common/awatars/default_img.jpg.
    static std::vector<OutputFile> packFiles(const std::filesystem::path& packSources);
};

}  // namespace content
