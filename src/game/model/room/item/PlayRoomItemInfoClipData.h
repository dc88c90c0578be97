#pragma once

#include "game/model/room/IPlayRoomItemInfoData.h"
#include "game/model/room/item/DisplayItemMatch.h"

namespace game {

// A room item's values as its clip's name gives them. Fails with an Error for a name
// that is no item.
class PlayRoomItemInfoClipData final : public IPlayRoomItemInfoData {
public:
    explicit PlayRoomItemInfoClipData(const DisplayItemMatch& match);

    const std::string& clipName() const override { return _clipName; }
    const PlayRoomItemType& type() const override { return *_type; }
    const std::string& name() const override { return _name; }
    const std::string& id() const override { return _id; }

private:
    std::string _clipName;
    const PlayRoomItemType* _type;
    std::string _name;
    std::string _id;
};

// The placeholder of an empty place of the search list: no clip, type item, no name and
// no number.
class PlayRoomItemInfoFakeData final : public IPlayRoomItemInfoData {
public:
    const std::string& clipName() const override { return _empty; }
    const PlayRoomItemType& type() const override;
    const std::string& name() const override { return _empty; }
    const std::string& id() const override { return _empty; }

private:
    std::string _empty;
};

}  // namespace game
