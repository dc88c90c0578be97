#pragma once

#include <memory>
#include <vector>

#include "platform/display/IAnimatable.h"
#include "platform/display/Image.h"

namespace platform::display {

// An image that steps through frames of textures at a frame rate while a juggler
// advances it. "complete" is dispatched each time the clip reaches the end of its last
// frame; a clip that does not loop then stops there.
class MovieClip : public Image, public IAnimatable {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> textures, double fps = 12);

    // A frame of its own duration; a duration <= 0 takes the frame rate's.
    void addFrame(std::shared_ptr<Texture> texture, double duration = -1);
    void addFrameAt(int index, std::shared_ptr<Texture> texture, double duration = -1);
    void removeFrameAt(int index);
    double frameDuration(int index) const;
    void setFrameDuration(int index, double duration);

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);

    int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    int totalFrames() const { return static_cast<int>(_frames.size()); }
    double fps() const { return _fps; }
    // Frames with the default duration follow the new rate.
    void setFps(double fps);
    bool loop() const { return _loop; }
    void setLoop(bool value) { _loop = value; }
    bool isPlaying() const;
    double totalTime() const;
    double currentTime() const { return _currentTime; }

    void advanceTime(double seconds) override;

private:
    struct Frame {
        std::shared_ptr<Texture> texture;
        double duration;
        bool ownDuration;
    };

    void checkIndex(int index, int size, const char* what) const;
    void showFrame(int frame);
    double startOf(int frame) const;

    std::vector<Frame> _frames;
    double _fps;
    double _currentTime = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
    bool _atEnd = false;
};

}  // namespace platform::display
