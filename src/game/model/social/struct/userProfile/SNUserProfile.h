#pragma once

#include <optional>
#include <string>

#include "game/model/social/interfaces/ISocialProfile.h"

namespace platform::core {
class Value;
}

namespace game {

// A person on a social network, made from a plain record with the keys "id",
// "first_name", "last_name", "photo" and "link", any of which may be missing (an id may
// be a number). A photo is kept when it is an http or https address, or a relative path
// of plain names ("social/photos/a.png", no "..", no scheme, not absolute), which
// becomes a picture of the application folder ("app:/social/photos/a.png"); anything
// else is dropped, so a network's answer never reaches the device's storage.
class SNUserProfile : public ISocialProfile {
public:
    explicit SNUserProfile(const platform::core::Value& record);

    // The application picture of a relative path, or none when the path may leave the folder.
    static std::optional<std::string> applicationPicture(const std::string& address);
    // Whether `address` names a picture on the web (http or https, any letter case).
    static bool isWebAddress(const std::string& address);

    const std::string& vid() const override { return _vid; }
    const std::string& nameFirst() const override { return _nameFirst; }
    const std::string& nameLast() const override { return _nameLast; }
    const std::string& nameFull() const override { return _nameFull; }
    bool hasPhoto() const override { return !_photo.empty(); }
    const std::string& photo() const override { return _photo; }
    bool canInvite() const override { return _canInvite; }
    void setCanInvite(bool value) { _canInvite = value; }
    const std::string& link() const override { return _link; }

private:
    std::string _vid;
    std::string _nameFirst;
    std::string _nameLast;
    std::string _nameFull;
    std::string _photo;
    std::string _link;
    bool _canInvite = false;
};

}  // namespace game
