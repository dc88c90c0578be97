/*
 * Builds, once at program start, the full address of each built-in effect as a string constant, so
 * that callers name a sound in code instead of spelling its path. A link can go to the audio
 * player as it stands, since an address holding "app:" is neither checked nor changed there. The
 * compiler checks a link's name but not the file name inside the string, so a misspelt file shows
 * up only when the sound is loaded. The list of all links pairs each with its name as text, which
 * the address alone can't always give back.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// The built-in effects, each a link to its file in "app:/common/sounds/sounds/": the file is
// named after the link, but for the few whose file has another name (`EvidenceFound` plays
// the click).
class EmbdedSoundLinks {
public:
    // The trailing slash matters, as file names are appended with nothing between: FOLDER and
    // "Click.mp3" give "app:/common/sounds/sounds/Click.mp3". Being constexpr, it has its value
    // before the strings below are built from it. It also has to keep "app:", or
    // AudioPlayer::resolve would take the links for names relative to the storage folder.
    static constexpr const char* FOLDER = "app:/common/sounds/sounds/";

    // Inline lets the header define the strings without a source file, and the units that include
    // it share one object for each. They are built during dynamic initialisation, so a global in a
    // source file can count on them in its own initialiser only if this header is included above
    // it.
    static inline const std::string Click = std::string(FOLDER) + "Click.mp3";
    static inline const std::string TabClick = std::string(FOLDER) + "TabClick.mp3";
    static inline const std::string OpenWindows = std::string(FOLDER) + "OpenWindows.mp3";
    // The link is plural and the file singular, unlike OpenWindows just above, so the file name
    // can't be derived from the link by rule.
    static inline const std::string CloseWindows = std::string(FOLDER) + "CloseWindow.mp3";
    static inline const std::string MoneyDelete = std::string(FOLDER) + "MoneyDelete.mp3";
    static inline const std::string BuyItemSound = std::string(FOLDER) + "BuyItem.mp3";
    static inline const std::string AddAnomaly = std::string(FOLDER) + "AddAnomaly.mp3";
    static inline const std::string RemoveAnomaly = std::string(FOLDER) + "RemoveAnomaly.mp3";
    static inline const std::string ScrollList = std::string(FOLDER) + "ScrollList.mp3";
    static inline const std::string CaseStart = std::string(FOLDER) + "CaseStart.mp3";
    static inline const std::string HogEnter = std::string(FOLDER) + "HogEnter.mp3";
    static inline const std::string PauseStart = std::string(FOLDER) + "PauseStart.mp3";
    static inline const std::string PauseStop = std::string(FOLDER) + "PauseStop.mp3";
    static inline const std::string RoomComplete = std::string(FOLDER) + "RoomComplete.mp3";
    static inline const std::string RoomCompleteFail = std::string(FOLDER) + "RoomCompleteFail.mp3";
    static inline const std::string DialogNext = std::string(FOLDER) + "DialogNext.mp3";
    static inline const std::string TimeBuy = std::string(FOLDER) + "TimeBuy.mp3";
    static inline const std::string Eat = std::string(FOLDER) + "Eat.mp3";
    static inline const std::string UseItem = std::string(FOLDER) + "UseItem.mp3";
    static inline const std::string Collection = std::string(FOLDER) + "Collection.mp3";
    static inline const std::string PlayerRoom = std::string(FOLDER) + "PlayerRoom.mp3";
    static inline const std::string PlayerRoomEnter = std::string(FOLDER) + "PlayerRoomEnter.mp3";
    static inline const std::string PlayerRoomExit = std::string(FOLDER) + "PlayerRoomExit.mp3";
    static inline const std::string AddWish = std::string(FOLDER) + "AddWish.mp3";
    static inline const std::string RemoveWish = std::string(FOLDER) + "RemoveWish.mp3";
    // Neither this file name nor that of NextLevel follows from its link, so a search of the code
    // for "StarMoneyCollect" leads here and not to the places that play it.
    static inline const std::string CollectDrops = std::string(FOLDER) + "StarMoneyCollect.mp3";
    static inline const std::string ItemGoAway = std::string(FOLDER) + "ItemGoAway.mp3";
    static inline const std::string NextLevel = std::string(FOLDER) + "LevelUp.mp3";
    static inline const std::string LocationLevelUp = std::string(FOLDER) + "LocationLevelUp.mp3";
    static inline const std::string EnterGame = std::string(FOLDER) + "EnterGame.mp3";
    // The open and close files carry an "s" that their links lack, whereas the Collection link
    // above plays "Collection.mp3".
    static inline const std::string CollectionOpen = std::string(FOLDER) + "CollectionsOpen.mp3";
    static inline const std::string CollectionClose = std::string(FOLDER) + "CollectionsClose.mp3";
    static inline const std::string DecorOpen = std::string(FOLDER) + "DecorOpen.mp3";
    static inline const std::string DecorClose = std::string(FOLDER) + "DecorClose.mp3";
    // Link and file share this spelling. The string has to match the file letter for letter, so
    // renaming the link must leave the string as it is.
    static inline const std::string Maraphon = std::string(FOLDER) + "Maraphon.mp3";
    static inline const std::string NewQuest = std::string(FOLDER) + "NewQuest.mp3";
    static inline const std::string QuestComplete = std::string(FOLDER) + "QuestComplete.mp3";
    static inline const std::string QuestJournal = std::string(FOLDER) + "QuestJournal.mp3";
    static inline const std::string QuestStart = std::string(FOLDER) + "QuestStart.mp3";
    static inline const std::string Options = std::string(FOLDER) + "Options.mp3";
    static inline const std::string SnetchenStart = std::string(FOLDER) + "SnetchenStart.mp3";
    static inline const std::string SnetchenEnd = std::string(FOLDER) + "SnetchenEnd.mp3";
    static inline const std::string JournalNext = std::string(FOLDER) + "JournalNext.mp3";
    static inline const std::string PowerUpBomb = std::string(FOLDER) + "PowerUpBomb.mp3";
    static inline const std::string PowerUpLaser = std::string(FOLDER) + "PowerUpLaser.mp3";
    static inline const std::string PowerUpTimer = std::string(FOLDER) + "PowerUpTimer.mp3";
    static inline const std::string PowerUpFlashLight = std::string(FOLDER) + "PowerUpFlashLight.mp3";
    static inline const std::string UsePowerUp = std::string(FOLDER) + "UsePowerUp.mp3";
    static inline const std::string FoldItem = std::string(FOLDER) + "FoldItem.mp3";
    static inline const std::string Penalty = std::string(FOLDER) + "Penalty.mp3";
    // The three timer files have an "s" after the number, so Timer20 plays "Timer20s.mp3". The
    // number is only part of the name and sets no length or delay here.
    static inline const std::string Timer20 = std::string(FOLDER) + "Timer20s.mp3";
    static inline const std::string Timer10 = std::string(FOLDER) + "Timer10s.mp3";
    static inline const std::string Timer5 = std::string(FOLDER) + "Timer5s.mp3";
    static inline const std::string HogClick = std::string(FOLDER) + "HogClick.mp3";
    static inline const std::string ResearchStart = std::string(FOLDER) + "ResearchStart.mp3";
    static inline const std::string ResearchComplete = std::string(FOLDER) + "ResearchComplete.mp3";
    static inline const std::string ResearchXim = std::string(FOLDER) + "ResearchXim.mp3";
    static inline const std::string ResearchPat = std::string(FOLDER) + "ResearchPat.mp3";
    static inline const std::string ResearchXak = std::string(FOLDER) + "ResearchXak.mp3";
    // From here to ResourceImpact the files, but for "Notification.mp3", have an underscore in
    // their names: AppOpen plays "App_open.mp3". The lower-case second word counts too where the
    // file system tells cases apart.
    static inline const std::string AppOpen = std::string(FOLDER) + "App_open.mp3";
    static inline const std::string AppClose = std::string(FOLDER) + "App_close.mp3";
    static inline const std::string ReceiveMessage = std::string(FOLDER) + "Receive_message.mp3";
    static inline const std::string ChooseMessage = std::string(FOLDER) + "Choose_message.mp3";
    static inline const std::string SendMessage = std::string(FOLDER) + "Send_message.mp3";
    static inline const std::string Notification = std::string(FOLDER) + "Notification.mp3";
    static inline const std::string Notification2 = std::string(FOLDER) + "Notification_2.mp3";
    static inline const std::string ResourceImpact = std::string(FOLDER) + "Resource_impact.mp3";
    static inline const std::string PhoneCall = std::string(FOLDER) + "PhoneCalling.mp3";
    static inline const std::string BoxClose = std::string(FOLDER) + "BoxClose.mp3";
    static inline const std::string BoxOpen = std::string(FOLDER) + "BoxOpen.mp3";
    // The numbered links are separate sounds with files of their own. Nothing here picks among
    // them, so the caller chooses the variant, as with PuzzleMove1 and PuzzleMove2.
    static inline const std::string FishesMatched1 = std::string(FOLDER) + "FishesMatched1.mp3";
    static inline const std::string FishesMatched2 = std::string(FOLDER) + "FishesMatched2.mp3";
    static inline const std::string FishesMatched3 = std::string(FOLDER) + "FishesMatched3.mp3";
    static inline const std::string FishesMove = std::string(FOLDER) + "FishesMove.mp3";
    static inline const std::string FishesSelect = std::string(FOLDER) + "FishesSelect.mp3";
    static inline const std::string FishesComplete = std::string(FOLDER) + "FishesComplete.mp3";
    static inline const std::string FishesFold = std::string(FOLDER) + "FishesFold.mp3";
    static inline const std::string PuzzleComplete = std::string(FOLDER) + "PuzzleComplete.mp3";
    static inline const std::string PuzzleDown = std::string(FOLDER) + "PuzzleDown.mp3";
    static inline const std::string PuzzleMove1 = std::string(FOLDER) + "PuzzleMove1.mp3";
    static inline const std::string PuzzleMove2 = std::string(FOLDER) + "PuzzleMove2.mp3";
    static inline const std::string PuzzleUp = std::string(FOLDER) + "PuzzleUp.mp3";
    static inline const std::string PuzzleRotate = std::string(FOLDER) + "PuzzleRotate.mp3";
    static inline const std::string PuzzleSolved = std::string(FOLDER) + "PuzzleSolved.mp3";
    static inline const std::string BoxMatch = std::string(FOLDER) + "BoxMatch.mp3";
    static inline const std::string BoxMissmatch = std::string(FOLDER) + "BoxMissmatch.mp3";
    // This string equals Click, so the two can't be told apart once passed on:
    // AudioPlayer::startedSounds and playingSounds give the same address for both, and a lookup
    // from address to link has two answers.
    static inline const std::string EvidenceFound = std::string(FOLDER) + "Click.mp3";
    static inline const std::string Unfold = std::string(FOLDER) + "Unfold.mp3";
    static inline const std::string AddPoints = std::string(FOLDER) + "AddPoints.mp3";
    static inline const std::string AddMoney = std::string(FOLDER) + "AddMoney.mp3";
    static inline const std::string AddEnergy = std::string(FOLDER) + "AddEnergy.mp3";

    // Every link with its name, in the table's order.
    static const std::vector<std::pair<std::string, std::string>>& all();
};

}  // namespace game
