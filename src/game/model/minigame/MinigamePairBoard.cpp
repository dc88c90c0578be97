/*
 * Plays a pair game as one state machine per box, driven from outside by tap(), sequenceEnded()
 * and powerUpMatch(). A state change goes to the listener, and the end of that sequence has to
 * come back through sequenceEnded() to carry the box on: from open to opened, from missmach to
 * close, from close to closed. Boxes are compared when an opening ends; pairs found by the player
 * and by a power-up meet in match(), which alone shrinks the stack and raises the found count.
 */
#include "game/model/minigame/MinigamePairBoard.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Random.h"

namespace game {

namespace {

// The game's one random source as the standard algorithms take it.
struct Bits {
    using result_type = uint32_t;
    platform::core::Random& random;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    // The range has to include max(), since the shuffle counts on uniform values over the whole
    // span that min() and max() announce.
    result_type operator()() { return static_cast<result_type>(random.range(0, max())); }
};

}  // namespace

const char* MinigamePairBoard::sequence(State state) {
    switch (state) {
        case State::CLOSED:
            return "closed";
        case State::OPEN:
            return "open";
        case State::OPENED:
            return "opened";
        case State::CLOSE:
            return "close";
        case State::MISSMACH:
            return "missmach";
        case State::MACH:
            return "mach";
    }
    return "closed";
}

std::vector<std::string> MinigamePairBoard::drawPictures(size_t boxCount, std::vector<std::string> pictures,
                                                         platform::core::Random& random) {
    if (boxCount == 0 || boxCount % 2 != 0)
        throw platform::core::Error("pair game: a layout of " + std::to_string(boxCount) +
                                    " boxes cannot be dealt in pairs");
    const size_t pairs = boxCount / 2;
    if (pictures.size() < pairs)
        throw platform::core::Error("pair game: " + std::to_string(pairs) +
                                    " pairs need as many pictures, the " + "pack has " +
                                    std::to_string(pictures.size()));
    Bits bits{random};
    std::shuffle(pictures.begin(), pictures.end(), bits);
    // Six boxes need three pictures: the pack is shuffled first and cut afterwards, so any of its
    // pictures can turn up.
    pictures.resize(pairs);
    return pictures;
}

std::string MinigamePairBoard::drawPack(std::vector<std::string> packs, platform::core::Random& random) {
    if (packs.empty()) throw platform::core::Error("pair game: the level names no picture pack");
    Bits bits{random};
    std::shuffle(packs.begin(), packs.end(), bits);
    return packs[static_cast<size_t>(random.range(0, static_cast<int64_t>(packs.size()) - 1))];
}

MinigamePairBoard::MinigamePairBoard(const std::vector<std::string>& dealt, Listener listener)
    : _listener(std::move(listener)) {
    // Dealing cat and dog gives the boxes cat1, cat2, dog1, dog2 and a stack of cat, dog. The
    // pictures have to be distinct: boxes are looked up by name, and box() stops at the first hit.
    for (const std::string& picture : dealt) {
        _boxes.push_back(Box{picture + "1", picture});
        _boxes.push_back(Box{picture + "2", picture});
        _itemsInStack.push_back(picture);
    }
}

const MinigamePairBoard::Box* MinigamePairBoard::box(const std::string& name) const {
    for (const Box& each : _boxes)
        if (each.name == name) return &each;
    return nullptr;
}

MinigamePairBoard::Box* MinigamePairBoard::find(const std::string& name) {
    return const_cast<Box*>(std::as_const(*this).box(name));
}

void MinigamePairBoard::setState(Box& box, State state) {
    // Set before the call, as the listener is handed the box and finds the new state in it.
    box.state = state;
    if (_listener.sequenceChanged) _listener.sequenceChanged(box);
}

void MinigamePairBoard::play(const char* sound) {
    if (_listener.sound) _listener.sound(sound);
}

void MinigamePairBoard::showProgress() {
    if (_listener.progress) _listener.progress(_found, all());
}

// The flag makes this a no-op for a box opened by a power-up or already released, so the count
// drops once for each tap that raised it.
void MinigamePairBoard::release(Box& box) {
    if (!box.counted) return;
    box.counted = false;
    --_openCount;
}

void MinigamePairBoard::tap(const std::string& name) {
    Box* box = find(name);
    if (!box || _paused || !box->touchable) return;
    if (box->state == State::CLOSED) {
        // The count rises at the tap, not when the opening ends, so a third quick tap is refused
        // while two boxes are still turning.
        if (_openCount >= MAX_OPEN) return;
        ++_openCount;
        box->counted = true;
        box->selected = true;
        play(OPEN_SOUND);
        setState(*box, State::OPEN);
    } else if (box->state == State::OPENED) {
        // The box stays counted until its close sequence ends, so closing it does not free a tap
        // at once.
        box->selected = false;
        setState(*box, State::CLOSE);
    }
}

void MinigamePairBoard::sequenceEnded(const std::string& name) {
    Box* box = find(name);
    if (!box) return;
    switch (box->state) {
        case State::OPEN:
            if (box->touchable) {
                setState(*box, State::OPENED);
                compare(*box);
            } else {
                // Opened by a power-up: on to its match.
                play(MATCH_SOUND);
                setState(*box, State::MACH);
            }
            break;
        case State::MISSMACH:
            play(MISMATCH_SOUND);
            setState(*box, State::CLOSE);
            break;
        case State::CLOSE:
            release(*box);
            play(CLOSE_SOUND);
            setState(*box, State::CLOSED);
            break;
        case State::MACH:
            release(*box);
            break;
        case State::CLOSED:
        case State::OPENED:
            break;
    }
}

// The partner may still be opening, as `selected` is set at the tap; the test for OPENED also
// finds an open box whose selection a power-up's match has cleared.
void MinigamePairBoard::compare(Box& opened) {
    const Box* partner = nullptr;
    for (const Box& other : _boxes)
        if (other.name != opened.name && (other.selected || other.state == State::OPENED)) partner = &other;
    if (!partner) return;
    if (partner->picture == opened.picture)
        match(opened.picture);
    else
        missmatch();
}

void MinigamePairBoard::match(const std::string& picture) {
    for (Box& box : _boxes) {
        box.selected = false;
        if (box.picture != picture || !box.touchable) continue;
        // Cleared before the state changes: it refuses further taps and makes sequenceEnded() send
        // a box opened here on to MACH instead of to compare().
        box.touchable = false;
        if (box.state == State::CLOSED) {
            setState(box, State::OPEN);
        } else if (box.state != State::MACH) {
            play(MATCH_SOUND);
            setState(box, State::MACH);
        }
    }
    const auto before = _itemsInStack.size();
    _itemsInStack.erase(std::remove(_itemsInStack.begin(), _itemsInStack.end(), picture),
                        _itemsInStack.end());
    if (_itemsInStack.size() != before) ++_found;
    showProgress();
    // Completion is reported while the last boxes still have their match sequences ahead of them.
    if (_itemsInStack.empty() && !_complete) {
        _complete = true;
        if (_listener.completed) _listener.completed();
    }
}

void MinigamePairBoard::missmatch() {
    for (Box& box : _boxes) {
        box.selected = false;
        // A box still opening is left to finish; it goes through compare() when its own sequence
        // ends.
        if (box.state == State::OPENED) setState(box, State::MISSMACH);
    }
}

void MinigamePairBoard::powerUpMatch() {
    if (_itemsInStack.empty()) {
        showProgress();
        return;
    }
    match(_itemsInStack.front());
}

}  // namespace game
