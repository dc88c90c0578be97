/*
 * Holds the values of one friend's entry, set at construction and only read afterwards, and offers
 * the shown name as the text to search by.
 */
#pragma once

#include <string>

#include "game/asset/uiElements/ISearchable.h"

namespace game {

// A friend as the friends list shows it, made from the friend's profile.
class FriendGlobalAsset : public ISearchable {
public:
    // The texts are taken by value and moved into the fields, so a caller that passes temporaries
    // pays for no copy. priority comes last among the parameters only because it has a default;
    // its field is set before talent and bonusRate, in declaration order.
    FriendGlobalAsset(std::string id, std::string avatarURL, std::string displayName, int32_t level,
                      std::string talent, double bonusRate, int32_t priority = 0)
        : _id(std::move(id)),
          _avatarURL(std::move(avatarURL)),
          _displayName(std::move(displayName)),
          _level(level),
          _priority(priority),
          _talent(std::move(talent)),
          _bonusRate(bonusRate) {}

    // The friend's social-network id.
    const std::string& id() const { return _id; }
    const std::string& avatarURL() const { return _avatarURL; }
    const std::string& displayName() const { return _displayName; }
    int32_t level() const { return _level; }
    int32_t priority() const { return _priority; }
    const std::string& talent() const { return _talent; }
    double bonusRate() const { return _bonusRate; }
    // A search goes by the displayed name, not by the id, and gets its own copy of it.
    std::string valueToSearch() const override { return _displayName; }

private:
    std::string _id;
    std::string _avatarURL;
    std::string _displayName;
    int32_t _level;
    int32_t _priority;
    std::string _talent;
    double _bonusRate;
};

}  // namespace game
