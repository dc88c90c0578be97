/*
 * Turns a room name into a picture address and puts it on an image control it doesn't own. The
 * control is held weakly, so a window that goes away first leaves nothing to clear.
 */
#include "game/view/windows/room/RoomPreviewView.h"

#include "game/asset/uiElements/UIImage.h"
#include "game/view/controlMenu/tasksMenu/TaskPictures.h"
#include "platform/core/Log.h"

namespace game {

RoomPreviewView::RoomPreviewView(UIImage* image, std::string roomName) : _roomName(std::move(roomName)) {
    if (!image) return;
    _image = std::static_pointer_cast<UIImage>(image->sharedSelf());
    const std::string source = previewSource(_roomName);
    if (source.empty()) {
        platform::core::Log::error("RoomPreviewView: \"" + _roomName +
                                   "\" is no plain room name; no preview is shown");
        return;
    }
    image->setImageSrc(source);
}

// Clears the picture here too; after an earlier dispose the weak pointer is empty and this does
// nothing.
RoomPreviewView::~RoomPreviewView() {
    dispose();
}

// A slash is refused on top of the segment check, since a name of several plain segments would
// point into a subfolder.
std::string RoomPreviewView::previewSource(const std::string& roomName) {
    if (!TaskPictures::plainSegments(roomName) || roomName.find('/') != std::string::npos) return "";
    return PREFIX + roomName + ".png";
}

void RoomPreviewView::dispose() {
    if (const auto image = _image.lock()) image->clearImage();
    _image.reset();
}

}  // namespace game
