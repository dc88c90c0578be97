/*
 * Plays a movie symbol by moving a playhead, counted from frame 1, over the whole timeline or one
 * sequence. advanceTime passes time to step, which turns it into frames for stepFrames and then
 * steps the nested movies. showFrame rebuilds the layers whose keyframe changed and restacks the
 * children. Listeners run in the middle of stepping and may call play, stop, a goto or
 * playSequence. Each of these raises _generation, which tells stepFrames to give up its remaining
 * frames.
 */
#include "platform/anim/TimelineMovie.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/Error.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

namespace platform::anim {

namespace {

// Decides whether a part in a new keyframe can keep the object of an old one. Placement is left
// out on purpose, so a nested movie that only moves keeps its object and its own playhead.
bool sameInstance(const PartDefinition& a, const PartDefinition& b) {
    return a.kind == b.kind && a.ref == b.ref && a.name == b.name;
}

// The pivots add up: a symbol pivot of 10 and a part pivot of 5 give 15.
void place(display::DisplayObject& object, const PartPlacement& p, float pivotX, float pivotY) {
    object.setPosition(p.x, p.y);
    object.setScaleX(p.scaleX);
    object.setScaleY(p.scaleY);
    object.setRotation(p.rotation);
    object.setSkewX(p.skewX);
    object.setSkewY(p.skewY);
    object.setPivotX(pivotX + p.pivotX);
    object.setPivotY(pivotY + p.pivotY);
    object.setAlpha(p.alpha);
    object.setVisible(p.visible);
}

}  // namespace

// _symbol is a plain pointer, so the symbol must belong to the given pack, whose shared ownership
// keeps it alive. A layer's keyframe index starts at -1, meaning that it shows nothing yet.
TimelineMovie::TimelineMovie(std::shared_ptr<const AnimationPack> pack, const SymbolDefinition& symbol,
                             bool drivesItself)
    : _pack(std::move(pack)),
      _symbol(&symbol),
      _drivesItself(drivesItself),
      _frameRate(_pack->definition().frameRate),
      _loop(symbol.loop),
      _layerKeyframes(symbol.layers.size(), -1),
      _layerParts(symbol.layers.size()) {
    if (symbol.kind != SymbolDefinition::Kind::Movie)
        throw core::Error(_pack->name() + ": symbol \"" + symbol.name + "\" is an image, not a movie");
    setName(symbol.name);
    showFrame(1);
    if (_drivesItself) {
        // Only an outermost movie: one inside another moves with it.
        addEventListener<display::EnterFrameEvent>(display::Event::ENTER_FRAME,
                                                   [this](display::EnterFrameEvent& e) {
                                                       // The parent is looked up at each event because it
                                                       // can change after construction. A nested movie
                                                       // already gets its time from the parent's step, and
                                                       // advancing it here as well would count that time
                                                       // twice.
                                                       if (!dynamic_cast<TimelineMovie*>(parent()))
                                                           advanceTime(e.passedTime());
                                                   });
    }
}

TimelineMovie::~TimelineMovie() = default;

void TimelineMovie::setFrameRate(double fps) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(fps > 0) || !std::isfinite(fps))
        throw std::invalid_argument("TimelineMovie: frame rate " + std::to_string(fps) + " is not above 0");
    _frameRate = fps;
}

int TimelineMovie::clamp(int frame) const {
    return std::clamp(frame, 1, _symbol->frames);
}

int TimelineMovie::rangeStart() const {
    return _sequence.empty() ? 1 : _sequenceFrom;
}

int TimelineMovie::rangeEnd() const {
    return _sequence.empty() ? _symbol->frames : _sequenceTo;
}

// A movie that ran to its end starts again from the beginning of its range, so a finished sequence
// replays as a sequence. Time left over from before a stop is dropped, but a call on a movie
// already playing keeps it, so repeated calls do not slow the movie down.
void TimelineMovie::play() {
    ++_generation;
    if (_finished) showFrame(rangeStart());
    if (!_playing) _pending = 0;
    _finished = false;
    _playing = true;
}

// The frame and the sequence are kept, so play() carries on from here. Because _finished is
// cleared, that holds on the last frame too.
void TimelineMovie::stop() {
    ++_generation;
    _playing = false;
    _finished = false;
}

// Leaves any sequence, so the range is the whole timeline again. The frame is clamped: in a movie
// of 10 frames, 0 shows frame 1 and 99 shows frame 10.
void TimelineMovie::jump(int frame, bool playing) {
    ++_generation;
    _sequence.clear();
    _pending = 0;
    _playing = playing;
    _finished = false;
    showFrame(clamp(frame));
}

void TimelineMovie::gotoAndPlay(int frame) {
    jump(frame, true);
}

void TimelineMovie::gotoAndStop(int frame) {
    jump(frame, false);
}

// An unknown label throws before jump() runs, so the movie stays as it was.
void TimelineMovie::gotoAndPlay(std::string_view label) {
    jump(frameOfLabel(label), true);
}

void TimelineMovie::gotoAndStop(std::string_view label) {
    jump(frameOfLabel(label), false);
}

bool TimelineMovie::hasLabel(std::string_view label) const {
    return _symbol->labels.find(label) != _symbol->labels.end();
}

int TimelineMovie::frameOfLabel(std::string_view label) const {
    const auto it = _symbol->labels.find(label);
    if (it == _symbol->labels.end())
        throw core::Error("movie \"" + _symbol->name + "\" has no frame label \"" + std::string(label) +
                          "\"");
    return it->second;
}

void TimelineMovie::playSequence(std::string_view name) {
    const SequenceDefinition* sequence = _symbol->sequence(name);
    if (!sequence)
        throw core::Error("movie \"" + _symbol->name + "\" has no sequence \"" + std::string(name) + "\"");
    ++_generation;
    _sequence = sequence->name;
    _sequenceFrom = sequence->from;
    _sequenceTo = sequence->to;
    _pending = 0;
    _playing = true;
    _finished = false;
    showFrame(_sequenceFrom);
}

bool TimelineMovie::hasSequence(std::string_view name) const {
    return _symbol->sequence(name) != nullptr;
}

std::vector<std::string> TimelineMovie::sequenceNames() const {
    std::vector<std::string> names;
    for (const auto& s : _symbol->sequences) names.push_back(s.name);
    return names;
}

std::vector<display::DisplayObject*> TimelineMovie::getChildrenByName(std::string_view name) const {
    std::vector<display::DisplayObject*> out;
    for (const auto& child : children())
        if (child->name() == name) out.push_back(child.get());
    return out;
}

display::DisplayObject* TimelineMovie::getChildByName(std::string_view name, int index) const {
    if (index < 0) return nullptr;
    // The index counts only children with this name: among "a", "b", "a", index 1 gives the third
    // child.
    for (const auto& child : children())
        if (child->name() == name && index-- == 0) return child.get();
    return nullptr;
}

TimelineMovie* TimelineMovie::getMovieByName(std::string_view name, int index) const {
    return dynamic_cast<TimelineMovie*>(getChildByName(name, index));
}

// The stage test is made only here, for the movie at the top; nested movies are reached through
// step().
void TimelineMovie::advanceTime(double seconds) {
    if (seconds <= 0 || !stage()) return;
    step(seconds);
}

void TimelineMovie::step(double seconds) {
    // A listener may drop the last outside reference to this movie while it is still stepping.
    const auto keepAlive = sharedSelf();
    if (_playing) {
        _pending += seconds;
        const double frameTime = 1.0 / _frameRate;
        // Only whole frames are taken and the rest waits for the next call. At 10 frames a second,
        // 0.05 s waiting plus 0.27 s gives 3 frames and leaves 0.02 s.
        const double whole = std::floor(_pending / frameTime);
        _pending -= whole * frameTime;
        // A long pause does not replay many loops frame by frame: whole passes beyond one
        // are dropped (their events with them).
        const int length = rangeEnd() - rangeStart() + 1;
        // With a range of 10 frames, 47 due frames become 10 + 7 = 17, which ends on the same
        // frame of the loop. One full pass is also enough to bring a movie that does not loop to
        // its end. The comparison is made in double, so a huge count is reduced before it becomes
        // an int.
        int count = whole > 2.0 * length ? length + static_cast<int>(std::fmod(whole, length))
                                         : static_cast<int>(whole);
        stepFrames(count);
    }
    // Nested movies advance even when this one is stopped. They are copied out first because their
    // listeners may change the child list, and one that has left this movie by its turn is
    // skipped.
    std::vector<std::shared_ptr<TimelineMovie>> nested;
    for (const auto& child : children())
        if (auto movie = std::dynamic_pointer_cast<TimelineMovie>(child)) nested.push_back(std::move(movie));
    for (const auto& movie : nested)
        if (movie->parent() == this) movie->step(seconds);
}

void TimelineMovie::stepFrames(int count) {
    for (int i = 0; i < count && _playing; ++i) {
        const uint64_t generation = _generation;
        // The end is handled one step after the last frame appears, so that frame gets its full
        // time. A looping movie of 3 frames goes from 1 to 2, then 3, then sends its end event and
        // returns to 1.
        if (_frame < rangeEnd()) {
            showFrame(_frame + 1);
            dispatchEventWith(FRAME_ENTERED);
        } else {
            // The end of a sequence is sent under the sequence's own name. Copies are passed
            // because a listener that jumps clears _sequence during the dispatch.
            if (_sequence.empty())
                dispatchEventWith(display::Event::COMPLETE);
            else
                dispatchEventWith(std::string(_sequence), false, std::string(_sequence));
            if (generation != _generation) return;  // a listener took the playhead
            if (_loop) {
                showFrame(rangeStart());
                dispatchEventWith(FRAME_ENTERED);
            } else {
                _playing = false;
                _finished = true;
                _pending = 0;
            }
        }
        if (generation != _generation) return;
    }
}

// Placement is fixed within a keyframe, so a layer still on the same one is left alone, and
// changes the program made to its objects last until the next keyframe.
void TimelineMovie::showFrame(int frame) {
    _frame = frame;
    bool changed = false;
    for (size_t i = 0; i < _symbol->layers.size(); ++i) {
        const int key = _symbol->layers[i].keyframeAt(frame);
        if (key == _layerKeyframes[i]) continue;
        rebuildLayer(i, key);
        changed = true;
    }
    if (changed) restack();
}

// Gives the layer the parts of a keyframe, or none if the index is negative. An old object is
// reused at most once, so two identical parts keep two objects, and one the program has taken out
// of this movie is replaced by a new one. New objects become children only in restack().
void TimelineMovie::rebuildLayer(size_t layer, int keyframe) {
    std::vector<Placed> old = std::move(_layerParts[layer]);
    std::vector<Placed> now;
    std::vector<bool> taken(old.size(), false);
    _layerKeyframes[layer] = keyframe;
    if (keyframe >= 0) {
        for (const PartDefinition& part :
             _symbol->layers[layer].keyframes[static_cast<size_t>(keyframe)].parts) {
            std::shared_ptr<display::DisplayObject> object;
            for (size_t j = 0; j < old.size() && !object; ++j) {
                if (taken[j] || !sameInstance(*old[j].part, part) || old[j].object->parent() != this)
                    continue;
                taken[j] = true;
                object = old[j].object;
            }
            if (!object) object = createPart(part);
            float pivotX = 0, pivotY = 0;
            if (part.kind == PartDefinition::Kind::Symbol) {
                const SymbolDefinition* symbol = _pack->definition().symbol(part.ref);
                pivotX = symbol->pivotX;
                pivotY = symbol->pivotY;
            }
            place(*object, part.placement, pivotX, pivotY);
            now.push_back({&part, std::move(object)});
        }
    }
    // The new list is stored before the leftovers are removed, so the layer's record never names
    // an object that is being taken out.
    _layerParts[layer] = std::move(now);
    for (size_t j = 0; j < old.size(); ++j)
        if (!taken[j] && old[j].object->parent() == this) removeChild(old[j].object.get());
}

// Puts the placed objects in layer order; children the program added stay where they are
// among them.
void TimelineMovie::restack() {
    // The child index of the placed object handled last; the next one has to end up above it. An
    // object already higher stays put, which leaves the program's children between them
    // undisturbed.
    int last = -1;
    for (const auto& layer : _layerParts) {
        for (const Placed& placed : layer) {
            display::DisplayObject* object = placed.object.get();
            const int index = getChildIndex(object);
            if (index < 0) {
                addChildAt(placed.object, last + 1);
            } else if (index <= last) {
                // Taking the object out from below moves the others down by one, so index `last`
                // is just above the previous object. With children A, X, B and the order B, A,
                // this gives X, B, A.
                setChildIndex(object, last);
            }
            last = getChildIndex(object);
        }
    }
}

// Building a nested movie shows its first frame, which calls this again for its own parts. The
// part's name then replaces the symbol name that the movie's constructor set.
std::shared_ptr<display::DisplayObject> TimelineMovie::createPart(const PartDefinition& part) const {
    std::shared_ptr<display::DisplayObject> object;
    if (part.kind == PartDefinition::Kind::Texture) {
        object = std::make_shared<display::Image>(_pack->texture(part.ref));
    } else {
        const SymbolDefinition& symbol = *_pack->definition().symbol(part.ref);
        if (symbol.kind == SymbolDefinition::Kind::Image)
            object = std::make_shared<display::Image>(_pack->texture(symbol.texture));
        else
            object = std::make_shared<TimelineMovie>(_pack, symbol, _drivesItself);
    }
    object->setName(part.name);
    return object;
}

void TimelineMovie::dispose() {
    // Also ends a stepFrames loop under way, which tests this flag before each frame.
    _playing = false;
    _disposed = true;
    display::DisplayObjectContainer::dispose();
}

}  // namespace platform::anim
