/*
 * Gives tests a social adapter that needs no SDK and no login chain. make() turns the plain Person
 * records into profiles and hands them to the base adapter, which from then on answers for the
 * player and the friends. The overrides note what is asked of them in public members, so a test
 * reads the logout count and the invitations straight from the adapter after driving the code
 * under test.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/model/social/implementation/SNBaseAdapter.h"
#include "platform/core/Value.h"

namespace socialtest {

// A network adapter whose login has already run: the player and the friends as given.
// Its logout only reports itself, as an adapter does once its SDK has logged out.
class LoggedInSocial : public game::SNBaseAdapter {
public:
    struct Person {
        std::string id;
        std::string firstName;
        std::string lastName;
        std::string photo;
    };

    static std::shared_ptr<LoggedInSocial> make(std::string platformKey, const Person& player,
                                                const std::vector<Person>& friends = {},
                                                std::string token = "network-token") {
        auto adapter = std::make_shared<LoggedInSocial>(std::move(platformKey), std::move(token));
        adapter->setProfile(profileOf(player));
        for (const Person& person : friends) adapter->addFriend(profileOf(person));
        return adapter;
    }

    LoggedInSocial(std::string platformKey, std::string token)
        : _platformKey(std::move(platformKey)), _token(std::move(token)) {}

    void logout() override {
        // Counted before loggedOut() runs, so whatever that call sets off already sees the new
        // number.
        ++logouts;
        loggedOut();
    }
    void sendInvite(const std::string& friendId, const std::string& text) override {
        invites.emplace_back(friendId, text);
    }
    std::string token() const override { return _token; }
    std::string platformKey() const override { return _platformKey; }

    int logouts = 0;
    std::vector<std::pair<std::string, std::string>> invites;

private:
    // Builds the profile from a Value record because that is what SNUserProfile is constructed
    // from. The photo passes through the profile's own rules: an empty one, for example, leaves
    // hasPhoto() false.
    static std::shared_ptr<game::SNUserProfile> profileOf(const Person& person) {
        platform::core::Value record = platform::core::Value::object();
        record.set("id", person.id);
        record.set("first_name", person.firstName);
        record.set("last_name", person.lastName);
        record.set("photo", person.photo);
        return std::make_shared<game::SNUserProfile>(record);
    }

    std::string _platformKey;
    std::string _token;
};

}  // namespace socialtest
