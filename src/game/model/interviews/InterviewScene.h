#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/interviews/ISentenceQueue.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Signal.h"

namespace game {

class CasesList;
class LocalizationController;
class ReplicAsset;

// The stage of one running interview: who stands in its two slots (order 0 on the right,
// 1 on the left), who of them spoke most recently, who speaks now, and the pieces of the
// current line still to be shown. The interview's view hands it one line at a time and
// follows its signals; a new stage is made for every interview.
//
// A line is cut into pieces at each "$say", and a part longer than MAX_PIECE text units
// (UTF-16 units, as the texts were written) after the last ".", else ",", else space
// among its first MAX_PIECE units, else after MAX_PIECE units, never inside a character.
// Every piece is shown after a lead of three spaces.
class InterviewScene final : public ISentenceQueue {
public:
    using Character = std::optional<std::string>;

    static constexpr int SLOTS = 2;
    static constexpr std::size_t MAX_PIECE = 210;
    static inline const std::string SAY = "$say";
    static inline const std::string LEAD = "   ";

    InterviewScene();
    ~InterviewScene() override;

    // The texts and the character records, where the context has them.
    void inject(platform::mvc::Injector& in);

    // The next line of the interview `dialogName`: its speaker is placed as the line says,
    // then its text ("dialogs/<dialogName>/<message>") is set. A speaker without a
    // character record is placed as nobody: the line shows without a figure, and that is
    // logged once for each such speaker.
    void push(const std::string& dialogName, const ReplicAsset& replic);
    // Cuts the text into the pieces to show, replacing those left, and says so.
    void setText(std::string_view text);
    static std::vector<std::string> split(std::string_view text);

    bool hasSentences() const override { return !_sentences.empty(); }
    // Only while hasSentences().
    const std::string& peekSentence() const { return _sentences.front(); }
    std::string popSentence() override;

    // Makes the character the speaker; one not on stage takes the first empty slot, else
    // the place of the least recent speaker, who leaves. Nobody: no speaker, nobody moves.
    void pushCharacter(const Character& id);
    // As pushCharacter, but a character not on stage comes in where the first empty slot
    // is, or where the least recent speaker stood (who leaves), and the one still on stage
    // moves over to the slot left.
    void shiftCharacter(const Character& id);
    // Everyone leaves, the most recent first; the speaker stays as it was.
    void removeAll();
    // Everyone but the character leaves, the most recent first.
    void removeAllExcept(const Character& id);

    const Character& activeCharacter() const { return _active; }
    // What stands in the slot of that order (0 or 1).
    const Character& slot(int order) const { return _slots.at(static_cast<std::size_t>(order)); }
    // The characters on stage, the most recent speaker first.
    const std::deque<std::string>& characterQueue() const { return _queue; }

    platform::mvc::Signal<>& onMessageChanged() { return _onMessageChanged; }
    platform::mvc::Signal<Character>& onChangeCharacter() { return _onChangeCharacter; }
    // (character, slot order)
    platform::mvc::Signal<std::string, int>& onAddCharacter() { return _onAddCharacter; }
    platform::mvc::Signal<std::string, int>& onRemoveCharacter() { return _onRemoveCharacter; }
    // (character, from order, to order)
    platform::mvc::Signal<std::string, int, int>& onMoveCharacter() { return _onMoveCharacter; }

private:
    Character speakerOf(const std::string& dialogName, const ReplicAsset& replic);
    std::string textOf(const std::string& key) const;
    // The order of the slot holding the character, or -1.
    int orderOf(const std::string& id) const;
    int firstEmptySlot() const;
    void makeActive(const Character& id);
    void putIntoSlot(const Character& id, int order);
    // Takes the character in the slot off the stage.
    void leave(int order);

    std::array<Character, SLOTS> _slots;
    std::deque<std::string> _queue;
    Character _active;
    std::deque<std::string> _sentences;
    std::shared_ptr<LocalizationController> _texts;
    std::shared_ptr<CasesList> _cases;
    std::set<std::string> _unknownSpeakers;
    platform::mvc::Signal<> _onMessageChanged;
    platform::mvc::Signal<Character> _onChangeCharacter;
    platform::mvc::Signal<std::string, int> _onAddCharacter;
    platform::mvc::Signal<std::string, int> _onRemoveCharacter;
    platform::mvc::Signal<std::string, int, int> _onMoveCharacter;
};

}  // namespace game
