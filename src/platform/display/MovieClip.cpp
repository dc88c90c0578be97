/*
 * Moves a playhead, kept as a frame index and a time in seconds, over a list of textures with
 * durations. advanceTime() adds time, steps past the frames that have ended, shows the one reached
 * through Image and then reports completion. Start times are summed from the durations when
 * needed, not stored. The list is never empty once the clip is constructed, which the index
 * arithmetic relies on.
 */
#include "platform/display/MovieClip.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace platform::display {

// The base class is built before the check below, so an empty list passes it null instead of
// calling front().
MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps)
    : Image(textures.empty() ? nullptr : textures.front()), _fps(fps) {
    if (textures.empty()) throw std::invalid_argument("MovieClip: no frames");
    if (fps <= 0)
        throw std::invalid_argument("MovieClip: frame rate " + std::to_string(fps) + " is not positive");
    for (auto& texture : textures) addFrame(std::move(texture));
}

void MovieClip::checkIndex(int index, int size, const char* what) const {
    if (index < 0 || index >= size)
        throw std::out_of_range(std::string("MovieClip::") + what + ": frame " + std::to_string(index) +
                                " is outside 0.." + std::to_string(size - 1));
}

void MovieClip::addFrame(std::shared_ptr<Texture> texture, double duration) {
    addFrameAt(totalFrames(), std::move(texture), duration);
}

void MovieClip::addFrameAt(int index, std::shared_ptr<Texture> texture, double duration) {
    // One index past the last is allowed here, so inserting at the end appends: with 3 frames, 0
    // to 3 are accepted.
    checkIndex(index, totalFrames() + 1, "addFrameAt");
    if (!texture) throw std::invalid_argument("MovieClip::addFrameAt: the texture is null");
    // The flag records whose duration it is, so setFps() can leave the frame's own ones alone. At
    // 12 fps the default is about 0.083 s.
    const bool own = duration > 0;
    _frames.insert(_frames.begin() + index, Frame{std::move(texture), own ? duration : 1.0 / _fps, own});
}

void MovieClip::removeFrameAt(int index) {
    checkIndex(index, totalFrames(), "removeFrameAt");
    // Removing the last frame would leave the clamp below with an index of -1.
    if (totalFrames() == 1)
        throw std::logic_error("MovieClip::removeFrameAt: a clip keeps at least one frame");
    _frames.erase(_frames.begin() + index);
    if (_currentFrame >= totalFrames()) _currentFrame = totalFrames() - 1;
    // Needed even when the index stays the same, since removing an earlier frame puts another
    // texture at that index.
    showFrame(_currentFrame);
}

double MovieClip::frameDuration(int index) const {
    checkIndex(index, totalFrames(), "frameDuration");
    return _frames[static_cast<size_t>(index)].duration;
}

void MovieClip::setFrameDuration(int index, double duration) {
    checkIndex(index, totalFrames(), "setFrameDuration");
    Frame& frame = _frames[static_cast<size_t>(index)];
    frame.ownDuration = duration > 0;
    frame.duration = frame.ownDuration ? duration : 1.0 / _fps;
}

void MovieClip::setFps(double fps) {
    if (fps <= 0)
        throw std::invalid_argument("MovieClip: frame rate " + std::to_string(fps) + " is not positive");
    _fps = fps;
    for (Frame& frame : _frames)
        if (!frame.ownDuration) frame.duration = 1.0 / fps;
    // The old time was measured with the old durations: frame 3 starts at 0.25 s at 12 fps but at
    // 0.125 s at 24. Time already spent in the frame is dropped.
    _currentTime = startOf(_currentFrame);
}

void MovieClip::play() {
    // Rewinds just a clip that ran to its end without looping; a paused one resumes where it was.
    if (_atEnd && !_loop) setCurrentFrame(0);
    _playing = true;
}

void MovieClip::pause() {
    _playing = false;
}

void MovieClip::stop() {
    _playing = false;
    setCurrentFrame(0);
}

void MovieClip::gotoAndStop(int frame) {
    // A bad index throws here, before the playing state changes.
    setCurrentFrame(frame);
    _playing = false;
}

void MovieClip::gotoAndPlay(int frame) {
    setCurrentFrame(frame);
    _playing = true;
}

void MovieClip::setCurrentFrame(int frame) {
    checkIndex(frame, totalFrames(), "setCurrentFrame");
    _currentFrame = frame;
    _currentTime = startOf(frame);
    _atEnd = false;
    showFrame(frame);
}

bool MovieClip::isPlaying() const {
    // Reaching the end leaves _playing set, so turning looping on lets the clip run again.
    return _playing && (_loop || !_atEnd);
}

double MovieClip::totalTime() const {
    double total = 0;
    for (const Frame& frame : _frames) total += frame.duration;
    return total;
}

double MovieClip::startOf(int frame) const {
    double start = 0;
    for (int i = 0; i < frame; ++i) start += _frames[static_cast<size_t>(i)].duration;
    return start;
}

void MovieClip::showFrame(int frame) {
    setTexture(_frames[static_cast<size_t>(frame)].texture);
}

void MovieClip::advanceTime(double seconds) {
    if (!isPlaying() || seconds <= 0) return;
    const double total = totalTime();
    const int before = _currentFrame;
    _currentTime += seconds;
    bool completed = false;
    while (true) {
        const double frameEnd = startOf(_currentFrame) + _frames[static_cast<size_t>(_currentFrame)].duration;
        // A time exactly on the boundary belongs to the next frame.
        if (_currentTime < frameEnd) break;
        if (_currentFrame + 1 < totalFrames()) {
            ++_currentFrame;
            continue;
        }
        // Past the last frame.
        completed = true;
        if (!_loop) {
            _currentTime = total;
            _atEnd = true;
            break;
        }
        // Whole cycles at once, so a long pause does not loop frame by frame.
        _currentTime -= total * std::floor(_currentTime / total);
        // A 1 s clip at 3.25 s keeps 0.25 s and searches again from the first frame; however many
        // cycles passed, completion is reported once per call.
        _currentFrame = 0;
    }
    if (_currentFrame != before) showFrame(_currentFrame);
    // Dispatched last, so a listener that stops or moves the clip is not overruled by the rest of
    // this step.
    if (completed) dispatchEventWith(Event::COMPLETE);
}

}  // namespace platform::display
