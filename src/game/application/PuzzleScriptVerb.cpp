#include "game/application/PuzzleScriptVerb.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "game/model/puzzles/JigsawPuzzle.h"
#include "game/model/puzzles/PuzzlePiece.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/ScriptPlayer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace game {

namespace {

namespace pd = platform::display;
using platform::display::ScriptPlayer;
using platform::runtime::ScriptCommand;
using Point = pd::Point;

constexpr double DEFAULT_DRAG_MS = 600;
constexpr double MIN_DRAG_MS = 100;
// Four quarter turns bring any item upright.
constexpr int MAX_TURNS = 4;
// How long the board may take to come to rest after a touch.
constexpr double REST_TIMEOUT_MS = 10000;
// A drop within this many board units of the place counts as on it (the board rounds a
// dropped item to whole units).
constexpr float ON_PLACE = 1;
// The grid, in board units, over which a place aside is looked for.
constexpr float ASIDE_STEP = 10;
// An aside goes at least this far, well past a tap's reach.
constexpr float MIN_ASIDE_DRAG = 20;

// The board a piece lies on, when the object is a piece; else none.
JigsawPuzzle* boardOf(pd::DisplayObject* object) {
    if (!dynamic_cast<PuzzlePiece*>(object)) return nullptr;
    for (pd::DisplayObjectContainer* up = object->parent(); up; up = up->parent())
        if (auto* board = dynamic_cast<JigsawPuzzle*>(up)) return board;
    return nullptr;
}

// A stage point on the item's picture that a touch reaches, rather than something lying
// over it: the centre of its bounds, else the first point of a grid over them.
std::optional<Point> grabPoint(pd::DisplayObject& item) {
    pd::Stage* stage = item.stage();
    if (!stage) return std::nullopt;
    const auto reaches = [stage, &item](Point at) {
        for (const pd::DisplayObject* hit = stage->hitTestStage(at); hit; hit = hit->parent())
            if (hit == &item) return true;
        return false;
    };
    const pd::Rect bounds = item.getBounds(nullptr);
    const Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    if (reaches(centre)) return centre;
    constexpr int STEPS = 8;
    for (int i = 1; i < STEPS; ++i)
        for (int j = 1; j < STEPS; ++j) {
            const Point at{bounds.x + bounds.width * i / STEPS, bounds.y + bounds.height * j / STEPS};
            if (reaches(at)) return at;
        }
    return std::nullopt;
}

std::string describe(Point at) {
    std::ostringstream text;
    text << "(" << std::lround(at.x) << ", " << std::lround(at.y) << ")";
    return text.str();
}

// The area two rectangles share; 0 when they only touch. A turned item's bounds carry the
// turn's rounding (an edge at 719.99994 for 720), so a strip thinner than this counts as
// touching.
constexpr float TOUCHING = 0.5f;
float overlapArea(const pd::Rect& a, const pd::Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > TOUCHING && h > TOUCHING ? w * h : 0;
}

// One `assemble`: a step of the script player, called each turn until the board has placed
// its picture. It touches the board only once everything on it is at rest, and looks at
// it afresh each time: the board is held weakly, so a window that closes meanwhile fails
// the command rather than leaving it with a dangling board.
class Assembly {
public:
    Assembly(ScriptPlayer& player, ScriptCommand command, double dragMs)
        : _player(player),
          _command(std::move(command)),
          _dragMs(dragMs),
          _deadline(player.nowMs() + ScriptPlayer::DEFAULT_WAITFOR_TIMEOUT_MS) {}

    bool operator()() {
        if (_touch) {
            if (_touch()) {
                _touch = nullptr;
                _poses.clear();
                _deadline = _player.nowMs() + REST_TIMEOUT_MS;
            }
            return false;
        }
        JigsawPuzzle* board = currentBoard();
        if (!board) {
            waitOr("no piece " + path() + " on a jigsaw board");
            return false;
        }
        if (board->piecesPlaced() >= board->piecesTotal()) return true;
        if (board->destroyed() || !board->stage()) fail("the board closed before its picture was whole");
        if (board->locked() || !atRest(*board)) {
            waitOr("the board did not come to rest");
            return false;
        }
        if (++_touches > maxTouches(*board))
            fail("the picture did not come together in " + std::to_string(maxTouches(*board)) + " touches");
        nextTouch(*board);
        return false;
    }

private:
    const std::string& path() const { return _command.args[0]; }
    [[noreturn]] void fail(const std::string& what) const { ScriptPlayer::fail(_command, what); }
    void waitOr(const std::string& what) const {
        if (_player.nowMs() >= _deadline) fail(what);
    }
    // Every item may need its turns, an aside and its drag home.
    static int maxTouches(const JigsawPuzzle& board) { return 8 * board.piecesTotal() + 8; }

    JigsawPuzzle* currentBoard() {
        if (const auto held = _board.lock()) return static_cast<JigsawPuzzle*>(held.get());
        if (_seen) fail("the board closed before its picture was whole");
        JigsawPuzzle* found = boardOf(_player.find(path()));
        if (found) {
            _board = found->sharedSelf();
            _seen = true;
            _deadline = _player.nowMs() + REST_TIMEOUT_MS;
        }
        return found;
    }

    // Whether every free item lies as it lay on the turn before, none turning: a join's
    // bounce scales the group about its middle, which moves it, and no board lock covers it.
    bool atRest(const JigsawPuzzle& board) {
        std::vector<Pose> poses;
        for (const auto& item : board.freeItems()) {
            if (item->rotating()) return false;
            poses.push_back(
                Pose{item.get(), item->x(), item->y(), item->scaleX(), item->scaleY(), item->orientation()});
        }
        const bool still = poses == _poses;
        _poses = std::move(poses);
        return still;
    }

    static bool isFree(const JigsawPuzzle& board, const PuzzlePiece* item) {
        const auto& free = board.freeItems();
        return std::any_of(free.begin(), free.end(), [item](const auto& f) { return f.get() == item; });
    }

    static bool atHome(const JigsawPuzzle& board, const PuzzlePiece& item) {
        const Point home = board.homeOf(item);
        return item.orientation() == 0 && std::hypot(home.x - item.x(), home.y - item.y()) <= ON_PLACE;
    }

    // The item's bounds in the board's units.
    static pd::Rect boundsOf(JigsawPuzzle& board, PuzzlePiece& item) {
        return item.getBounds(board.container().get());
    }

    void nextTouch(JigsawPuzzle& board) {
        auto focus = _focus.lock();
        if (focus && (!isFree(board, focus.get()) || atHome(board, *focus))) focus.reset();
        if (focus && _dragged) {
            const Point home = board.homeOf(*focus);
            fail("an item came to rest at " + describe(Point{focus->x(), focus->y()}) +
                 ", not on its place " + describe(home));
        }
        if (!focus) {
            _focus.reset();
            _turns = 0;
            _dragged = false;
            if (moveAside(board)) return;
            focus = topmostInReach(board, [](const PuzzlePiece&) { return true; });
            if (!focus) fail("no item left off its place is within a touch's reach");
            _focus = focus;
        }
        if (focus->orientation() != 0) {
            if (_turns++ == MAX_TURNS) fail("an item did not turn upright");
            _touch = _player.tap(grab(*focus));
            return;
        }
        // An item off its place lies aside, off the picture's place, unless the view had no
        // room for it: a drag too short for the board would be a tap.
        const Point home = board.homeOf(*focus);
        if (!dragTo(board, *focus, home))
            fail("an item lies too near its place for a drag: " + describe(Point{focus->x(), focus->y()}) +
                 " for " + describe(home));
        _dragged = true;
    }

    // Drags the item so that its position comes to `target` (board units); false, touching
    // nothing, when that is within a tap's reach of where it lies.
    bool dragTo(JigsawPuzzle& board, PuzzlePiece& item, Point target) {
        const Point grabbed = grab(item);
        const Point from = board.container()->localToGlobal(Point{item.x(), item.y()});
        const Point to = board.container()->localToGlobal(target);
        if (std::hypot(to.x - from.x, to.y - from.y) <= JigsawPuzzle::TAP_DISTANCE) return false;
        _touch = _player.drag(grabbed, Point{grabbed.x + to.x - from.x, grabbed.y + to.y - from.y}, _dragMs);
        return true;
    }

    // The topmost free item off its place that the test accepts and a touch reaches.
    std::shared_ptr<PuzzlePiece> topmostInReach(JigsawPuzzle& board,
                                                const std::function<bool(PuzzlePiece&)>& accept) {
        const auto& free = board.freeItems();
        for (auto item = free.rbegin(); item != free.rend(); ++item)
            if (!atHome(board, **item) && accept(**item) && grabPoint(**item)) return *item;
        return nullptr;
    }

    // Drags the topmost item in reach that lies over the picture's place, off its place,
    // to where it covers the fewest others; false when there is none or no room.
    bool moveAside(JigsawPuzzle& board) {
        const pd::Rect picture = board.border();
        const auto item = topmostInReach(board, [&](PuzzlePiece& candidate) {
            return overlapArea(boundsOf(board, candidate), picture) > 0;
        });
        if (!item) return false;
        const auto spot = asideSpot(board, *item);
        return spot && dragTo(board, *item, *spot);
    }

    // The position, off the picture's place and inside the view, where the item's bounds
    // cover the least of the other free items; none when the view has no such room.
    static std::optional<Point> asideSpot(JigsawPuzzle& board, PuzzlePiece& item) {
        const pd::Rect bounds = boundsOf(board, item);
        const Point offset{bounds.x - item.x(), bounds.y - item.y()};
        std::vector<pd::Rect> others;
        for (const auto& other : board.freeItems())
            if (other.get() != &item) others.push_back(boundsOf(board, *other));
        const pd::Rect& view = board.view();
        const pd::Rect& picture = board.border();
        std::optional<Point> best;
        float least = 0;
        for (float y = view.y; y + bounds.height <= view.y + view.height; y += ASIDE_STEP)
            for (float x = view.x; x + bounds.width <= view.x + view.width; x += ASIDE_STEP) {
                const pd::Rect spot{x, y, bounds.width, bounds.height};
                if (overlapArea(spot, picture) > 0 ||
                    std::hypot(x - bounds.x, y - bounds.y) <= MIN_ASIDE_DRAG)
                    continue;
                float covered = 0;
                for (const pd::Rect& other : others) covered += overlapArea(spot, other);
                if (!best || covered < least) {
                    best = Point{x - offset.x, y - offset.y};
                    least = covered;
                }
            }
        return best;
    }

    Point grab(pd::DisplayObject& item) const {
        const auto point = grabPoint(item);
        if (!point) fail("no touch reaches the item in hand: something lies over all of it");
        return *point;
    }

    struct Pose {
        const PuzzlePiece* item;
        float x, y, scaleX, scaleY;
        int orientation;
        bool operator==(const Pose&) const = default;
    };

    ScriptPlayer& _player;
    ScriptCommand _command;
    double _dragMs;
    double _deadline;
    ScriptPlayer::Step _touch;
    std::weak_ptr<pd::DisplayObject> _board;
    std::weak_ptr<PuzzlePiece> _focus;
    std::vector<Pose> _poses;
    bool _seen = false;
    bool _dragged = false;
    int _turns = 0;
    int _touches = 0;
};

}  // namespace

void addPuzzleScriptVerb(ScriptPlayer& player) {
    player.addVerb({"assemble", 1, 2}, [&player](const ScriptCommand& command) {
        const double dragMs =
            command.args.size() > 1 ? platform::runtime::scriptNumber(command, 1) : DEFAULT_DRAG_MS;
        if (dragMs < MIN_DRAG_MS)
            ScriptPlayer::fail(command, "'" + command.args[1] + "' is too short for a drag: " +
                                            std::to_string(static_cast<int>(MIN_DRAG_MS)) + " ms at least");
        auto assembly = std::make_shared<Assembly>(player, command, dragMs);
        return ScriptPlayer::Step([assembly] { return (*assembly)(); });
    });
}

}  // namespace game
