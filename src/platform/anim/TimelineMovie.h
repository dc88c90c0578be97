#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationPack.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/IAnimatable.h"

namespace platform::anim {

// A movie symbol of an animation pack, playing: its layers' keyframes place textures
// and instances of other symbols as children, bottom layer first. Frames are numbered
// from 1; a frame number outside the timeline is taken as the nearest end, so a request
// for frame 0 shows frame 1.
//
// A movie moves on only while it is on a stage. It is advanced either by whoever holds
// it (a juggler: it is an IAnimatable), or, when it drives itself, by the stage's
// frame events; a movie inside another movie moves with that movie, whatever drives it,
// even while the outer one stands still.
//
// Events: "frameEntered" each time playing brings a new frame; "complete" each time
// playing passes the last frame of the timeline; with a sequence playing, an event
// named after the sequence (data: the name) each time playing passes its last frame
// instead. After passing the end a looping movie starts the timeline (or sequence)
// again, and one that does not loop stops on the last frame.
//
// An instance a keyframe places stays the same object while the next keyframes of its
// layer place the same texture or symbol under the same name, so a nested movie keeps
// playing and what the program gave it (a texture, children, listeners) stays; only the
// placement (position, scale, rotation, skew, pivot, alpha, visibility) of each new
// keyframe is applied when that keyframe begins.
class TimelineMovie : public display::DisplayObjectContainer, public display::IAnimatable {
public:
    static constexpr const char* FRAME_ENTERED = "frameEntered";

    // Fails with a core::Error for a symbol that is not a movie. `symbol` belongs to the pack.
    TimelineMovie(std::shared_ptr<const AnimationPack> pack, const SymbolDefinition& symbol,
                  bool drivesItself = false);
    ~TimelineMovie() override;

    const std::string& symbolName() const { return _symbol->name; }
    const std::shared_ptr<const AnimationPack>& pack() const { return _pack; }

    int currentFrame() const { return _frame; }
    int totalFrames() const { return _symbol->frames; }
    // Frames per second; fails for a rate that is not above 0.
    double frameRate() const { return _frameRate; }
    void setFrameRate(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    bool isPlaying() const { return _playing; }

    // Plays on from the current frame; a movie stopped at the end of what it played
    // without looping starts that again.
    void play();
    void stop();
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    // By label; an unknown label fails with a core::Error.
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);
    bool hasLabel(std::string_view label) const;
    int frameOfLabel(std::string_view label) const;

    // Plays the named frame range from its first frame; an unknown name fails.
    void playSequence(std::string_view name);
    bool hasSequence(std::string_view name) const;
    std::vector<std::string> sequenceNames() const;
    // Empty when the whole timeline plays.
    const std::string& currentSequence() const { return _sequence; }

    // Children by instance name, in display order (bottom first).
    using display::DisplayObjectContainer::getChildByName;
    std::vector<display::DisplayObject*> getChildrenByName(std::string_view name) const;
    // The `index`-th child of that name (0: the first), or null.
    display::DisplayObject* getChildByName(std::string_view name, int index) const;
    // The same, when that child is a movie.
    TimelineMovie* getMovieByName(std::string_view name, int index = 0) const;

    bool drivesItself() const { return _drivesItself; }

    void advanceTime(double seconds) override;
    // A disposed movie is done: the juggler that advances it lets it go.
    bool isComplete() const override { return _disposed; }
    void dispose() override;

private:
    struct Placed {
        const PartDefinition* part;
        std::shared_ptr<display::DisplayObject> object;
    };

    void step(double seconds);
    void stepFrames(int count);
    // Shows `frame` (already clamped): rebuilds the layers whose keyframe changes.
    void showFrame(int frame);
    void rebuildLayer(size_t layer, int keyframe);
    void restack();
    std::shared_ptr<display::DisplayObject> createPart(const PartDefinition& part) const;
    int clamp(int frame) const;
    void jump(int frame, bool playing);
    int rangeStart() const;
    int rangeEnd() const;

    std::shared_ptr<const AnimationPack> _pack;
    const SymbolDefinition* _symbol;
    bool _drivesItself;
    double _frameRate;
    bool _loop;
    bool _playing = true;
    bool _finished = false;  // stopped by passing the end without looping
    bool _disposed = false;
    int _frame = 1;
    double _pending = 0;  // seconds not yet turned into frames
    std::string _sequence;
    int _sequenceFrom = 1, _sequenceTo = 1;
    // Raised by every change of the playhead from outside, so a listener that moves the
    // playhead during an advance ends that advance.
    uint64_t _generation = 0;
    std::vector<int> _layerKeyframes;  // the keyframe each layer shows (-1: none)
    std::vector<std::vector<Placed>> _layerParts;
};

}  // namespace platform::anim
