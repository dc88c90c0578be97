#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/asset/uiElements/UIControlView.h"

namespace game {

// An entry of the version window's list: a title over the release notes of one version,
// on the item of the window's own pack. It takes 920 across and 160 down until its
// mediator has measured the notes; each new height re-lays the list out.
class VersionEntryView : public UIControlView {
public:
    static constexpr const char* SOURCE = "app:/common/x1/window_version_info.zip";
    static constexpr float WIDTH = 920;
    static constexpr float BASE_HEIGHT = 160;

    const std::string& version() const { return _version; }
    // The key of the entry's title; the version follows it after a blank.
    virtual std::string titleKey() const = 0;

    float width() override { return WIDTH; }
    float height() override { return _height; }
    // Keeps the height and re-lays the list out.
    void setHeight(float value) override;

protected:
    VersionEntryView(const char* item, bool sharedClip, std::string version, std::function<void()> relayout);

private:
    std::string _version;
    std::function<void()> _relayout;
    float _height = BASE_HEIGHT;
};

// The running build's entry, on the pack's shared clip "current".
class CurrentVersionView : public VersionEntryView {
public:
    explicit CurrentVersionView(std::function<void()> relayout);
    std::string titleKey() const override { return "window_version_info/version/current"; }
};

// An earlier build's entry, on a clip of its own of the item "previous".
class PreviousVersionView : public VersionEntryView {
public:
    PreviousVersionView(std::string version, std::function<void()> relayout);
    std::string titleKey() const override { return "window_version_info/version/previous"; }
};

}  // namespace game
