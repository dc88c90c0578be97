#pragma once

#include <string>

#include "game/asset/uiElements/ISearchable.h"

namespace game {

// A person on a social network: the player or one of the player's friends there. The
// search control finds it by its full name.
class ISocialProfile : public ISearchable {
public:
    // The person's user id on the network.
    virtual const std::string& vid() const = 0;
    virtual const std::string& nameFirst() const = 0;
    virtual const std::string& nameLast() const = 0;
    // First name, one blank, last name.
    virtual const std::string& nameFull() const = 0;
    virtual bool hasPhoto() const = 0;
    // The address of the person's picture: always a web address, or empty.
    virtual const std::string& photo() const = 0;
    // The person may be invited to the game.
    virtual bool canInvite() const = 0;
    // The person's profile page; empty for the player's own profile.
    virtual const std::string& link() const = 0;

    std::string valueToSearch() const override { return nameFull(); }
};

}  // namespace game
