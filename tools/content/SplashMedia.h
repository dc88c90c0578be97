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
    static constexpr int SAMPLE_RATE = 22050;

    // A note: its frequency (0 for a rest) and its length in seconds.
    struct Note {
        double frequency;
        double seconds;
    };

    // The logo as JPEG bytes.
    static std::vector<uint8_t> logoJpeg();
    // A case's newspaper photo: a sky of the hue over a dark skyline.
    static std::vector<uint8_t> newsPhotoPng(double r, double g, double b);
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
    // common/sounds/sounds/, and the pictures of Pictures::appFiles.
    static std::vector<OutputFile> files(const std::filesystem::path& app);
    // The pictures that go into the storage packs, under their source folder
    // `packSources`: the two cases' newspaper photos in common/news/
    // ("common/news/<case>_photo.png") and the pictures of Pictures::packFiles.
    static std::vector<OutputFile> packFiles(const std::filesystem::path& packSources);
};

}  // namespace content
