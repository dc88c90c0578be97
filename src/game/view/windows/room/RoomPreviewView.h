#pragma once

#include <memory>
#include <string>

namespace game {

class UIImage;

// The preview picture of a room on an image control of a window: "common/loca_previews/"
// + the room's name + ".png", which the asset loader resolves. A room name that is not a
// plain file name is never spliced into the address: the control stays empty and the log
// says why. Disposing the preview clears the picture; the control stays its clip's.
class RoomPreviewView {
public:
    static constexpr const char* PREFIX = "common/loca_previews/";

    RoomPreviewView(UIImage* image, std::string roomName);
    ~RoomPreviewView();
    RoomPreviewView(const RoomPreviewView&) = delete;
    RoomPreviewView& operator=(const RoomPreviewView&) = delete;

    // The address of the room's preview; empty for a name that is not plain.
    static std::string previewSource(const std::string& roomName);

    const std::string& roomName() const { return _roomName; }
    void dispose();

private:
    std::weak_ptr<UIImage> _image;
    std::string _roomName;
};

}  // namespace game
