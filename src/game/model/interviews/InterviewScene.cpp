/*
 * Turns dialogue lines into stage changes and a queue of short text pieces. push() resolves the
 * speaker, lets the line's display parameter place it through the stage operations, then refills
 * the sentences. The slots tell where a character stands and _queue tells who spoke last. Both
 * have to name the same characters between operations, because the one to evict is taken from the
 * back of the queue and then looked up in the slots.
 */
#include "game/model/interviews/InterviewScene.h"

#include "game/asset/common/interviews/ReplicAsset.h"
#include "game/model/cases/CasesList.h"
#include "game/model/interviews/DisplayParam.h"
#include "game/model/text/LocalizationController.h"
#include "game/utils/FillIfMapped.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Utf16.h"

namespace game {

using platform::core::Utf16;

namespace {

// The result is a view into the caller's text, empty when there are only blanks. For "  a b "
// first is 2 and the last non-blank is 4, so 3 bytes remain: "a b".
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view SPACES = " \t\n\r\f\v";
    const std::size_t first = text.find_first_not_of(SPACES);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

// The pieces of one part of a line, into `pieces`.
void splitPart(std::string_view rest, std::vector<std::string>& pieces) {
    // Longer than a piece when its first MAX_PIECE units end before its end.
    while (Utf16::byteOffset(rest, InterviewScene::MAX_PIECE) < rest.size()) {
        rest = trimmed(rest);
        // Whole characters only: a pair that the limit would split stays for the next piece.
        const std::size_t window = Utf16::byteOffset(rest, InterviewScene::MAX_PIECE);
        const std::string_view head = rest.substr(0, window);
        // The separators are single bytes, which no multi-byte character holds.
        std::size_t cut = head.rfind('.');
        // The kind of separator outranks the length: with a "." at byte 20 and a "," at byte 200
        // the piece still ends after the ".".
        if (cut == std::string_view::npos) cut = head.rfind(',');
        if (cut == std::string_view::npos) cut = head.rfind(' ');
        // The separator stays with the piece before it, so a "." at byte 150 gives a cut of 151.
        // Without a separator the whole window goes, so text that is not blank gets shorter on
        // each round and the loop ends.
        cut = cut == std::string_view::npos ? window : cut + 1;
        pieces.push_back(InterviewScene::LEAD + std::string(head.substr(0, cut)));
        rest.remove_prefix(cut);
    }
    pieces.push_back(InterviewScene::LEAD + std::string(rest));
}

}  // namespace

InterviewScene::InterviewScene() = default;

InterviewScene::~InterviewScene() = default;

void InterviewScene::inject(platform::mvc::Injector& in) {
    fillIfMapped(in, _texts);
    fillIfMapped(in, _cases);
}

void InterviewScene::push(const std::string& dialogName, const ReplicAsset& replic) {
    // speakerOf() is not called for a FIXED line, so an unknown speaker is not logged there
    // either.
    const DisplayParam& display = replic.displayParam();
    // A fixed line leaves the stage as it stands, whoever it names.
    if (display != DisplayParam::FIXED) display.apply(speakerOf(dialogName, replic), *this);
    setText(textOf("dialogs/" + dialogName + "/" + replic.message().value_or("")));
}

InterviewScene::Character InterviewScene::speakerOf(const std::string& dialogName,
                                                    const ReplicAsset& replic) {
    const std::string& id = replic.characterID();
    // Without a CasesList every speaker counts as unknown. The set's insert reports true only for
    // a new id, which keeps the warning to one per speaker.
    if (_cases && _cases->getCharacterAsset(id)) return id;
    if (_unknownSpeakers.insert(id).second)
        platform::core::Log::warning("interview " + dialogName + ": the speaker \"" + id +
                                     "\" has no character record; the line shows without a figure");
    return std::nullopt;
}

std::string InterviewScene::textOf(const std::string& key) const {
    // Without a text source the line becomes the missing-key marker followed by the key, so there
    // is still something to show.
    return _texts ? _texts->getString(key) : LocalizationController::NO_KEY_FOUND + key;
}

void InterviewScene::setText(std::string_view text) {
    const std::vector<std::string> pieces = split(text);
    // The queue is replaced before the signal goes out, so a listener can pop the new pieces at
    // once. split() returns at least one piece, even for an empty text.
    _sentences.assign(pieces.begin(), pieces.end());
    _onMessageChanged.dispatch();
}

// "a$sayb" is found at 1, giving "a", and the search goes on from 1 + 4 = 5, giving "b". A text
// that begins with the mark yields a first piece holding just the lead.
std::vector<std::string> InterviewScene::split(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(SAY, from);
        splitPart(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from),
                  pieces);
        if (at == std::string_view::npos) return pieces;
        from = at + SAY.size();
    }
}

std::string InterviewScene::popSentence() {
    std::string sentence = std::move(_sentences.front());
    _sentences.pop_front();
    return sentence;
}

int InterviewScene::orderOf(const std::string& id) const {
    for (int order = 0; order < SLOTS; ++order)
        if (_slots[static_cast<std::size_t>(order)] == id) return order;
    return -1;
}

int InterviewScene::firstEmptySlot() const {
    for (int order = 0; order < SLOTS; ++order)
        if (!_slots[static_cast<std::size_t>(order)]) return order;
    return -1;
}

// The signal marks a real change of speaker, while the queue order is refreshed for a repeated
// speaker too. Erasing first keeps each id in the queue once: [b, a] becomes [a, b] when a speaks.
void InterviewScene::makeActive(const Character& id) {
    if (_active != id) {
        _active = id;
        _onChangeCharacter.dispatch(id);
    }
    if (!id) return;
    std::erase(_queue, *id);
    _queue.push_front(*id);
}

void InterviewScene::leave(int order) {
    // The slot must be occupied. The name is copied because reset() destroys it and the signal
    // still needs it.
    const std::string occupant = *_slots[static_cast<std::size_t>(order)];
    std::erase(_queue, occupant);
    _slots[static_cast<std::size_t>(order)].reset();
    _onRemoveCharacter.dispatch(occupant, order);
}

void InterviewScene::putIntoSlot(const Character& id, int order) {
    if (!id) throw platform::core::MessageError("character is null");
    auto& target = _slots[static_cast<std::size_t>(order)];
    if (target == id) return;
    if (target) leave(order);
    const int from = orderOf(*id);
    if (from >= 0) _slots[static_cast<std::size_t>(from)].reset();
    // The slots are final before the signal goes out, but a newcomer enters the queue only in
    // makeActive() below. A listener of the add signal therefore finds it in its slot and not yet
    // in characterQueue().
    target = id;
    if (from < 0)
        _onAddCharacter.dispatch(*id, order);
    else
        _onMoveCharacter.dispatch(*id, from, order);
    makeActive(id);
}

void InterviewScene::pushCharacter(const Character& id) {
    if (!id || orderOf(*id) >= 0) {
        makeActive(id);
        return;
    }
    const int empty = firstEmptySlot();
    // With no empty slot the queue cannot be empty, so back() is valid. For the queue [b, a] with
    // a in slot 0, a newcomer c takes slot 0 and a leaves.
    putIntoSlot(id, empty >= 0 ? empty : orderOf(_queue.back()));
}

void InterviewScene::shiftCharacter(const Character& id) {
    if (!id || orderOf(*id) >= 0) {
        makeActive(id);
        return;
    }
    int target = firstEmptySlot();
    if (target < 0) {
        target = orderOf(_queue.back());
        leave(target);
    }
    // Whoever is still on stage moves over into the slot made free, and frees its own.
    const std::deque<std::string> staying = _queue;
    // Walks a copy, since putIntoSlot() reorders _queue. With a in slot 0, b in slot 1 and the
    // queue [b, a], a leaves slot 0, b moves from 1 to 0, and the newcomer gets slot 1.
    for (const std::string& other : staying) {
        const int left = orderOf(other);
        if (left < 0) continue;
        putIntoSlot(other, target);
        target = left;
    }
    putIntoSlot(id, target);
}

void InterviewScene::removeAll() {
    const std::deque<std::string> leaving = _queue;
    // A listener may have taken one off meanwhile.
    for (const std::string& id : leaving)
        if (const int order = orderOf(id); order >= 0) leave(order);
}

void InterviewScene::removeAllExcept(const Character& id) {
    // A copy again, as leave() erases from _queue. A null id differs from every name, so then
    // everybody leaves.
    const std::deque<std::string> leaving = _queue;
    for (const std::string& other : leaving)
        if (const int order = orderOf(other); other != id && order >= 0) leave(order);
}

}  // namespace game
