#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/display/FragmentFilter.h"
#include "platform/display/Texture.h"

namespace game {

// The filter of the keyframe layer's radial progress bar. It carries the share of the
// bar's progress, the bar's map texture and a scale for the bar to read; its target is
// drawn unchanged (the bar's marker and its multiplying blend show the progress).
// "progress" and "scale" are numeric properties, so they can be tweened.
class RadialMask : public platform::display::FragmentFilter {
public:
    double progress() const { return _progress; }
    void setProgress(double value) { _progress = value; }
    const std::shared_ptr<platform::display::Texture>& mapTexture() const { return _mapTexture; }
    void setMapTexture(std::shared_ptr<platform::display::Texture> texture) {
        _mapTexture = std::move(texture);
    }
    double scale() const { return _scale; }
    void setScale(double value) { _scale = value; }

    // Lets go of the map texture.
    void dispose() { _mapTexture.reset(); }

    platform::display::FilterImage process(platform::render::Painter& painter,
                                           const platform::display::FilterImage& input) override;

    std::optional<double> numericProperty(std::string_view name) const override;
    bool setNumericProperty(std::string_view name, double value) override;

private:
    double _progress = 0;
    std::shared_ptr<platform::display::Texture> _mapTexture;
    double _scale = 1;
};

}  // namespace game
