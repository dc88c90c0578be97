#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/runtime/WebClient.h"
#include "platform/runtime/WebRequest.h"

namespace platform::controls {

// A picture loaded from a web address (http or https only; the web client further
// allows plain http to loopback hosts only). Nothing is shown until the picture has
// arrived and been decoded; then "complete" is dispatched. A failure (refused
// address, time-out, an answer over the size limit, a picture that does not decode
// or is too large) shows nothing and dispatches "error" with the message as its
// data. A new source replaces the old at once: a picture still on its way for the
// old one is never shown.
//
// With an explicit size the picture is scaled to fit it (keeping its proportions
// unless told otherwise) and centred; without one the control takes the picture's
// size. The web client must outlive the control.
class WebImage : public display::DisplayObjectContainer {
public:
    static constexpr const char* ERROR = "error";
    static constexpr double DEFAULT_TIMEOUT_MS = 30000;
    static constexpr size_t DEFAULT_MAX_BYTES = 8 * 1024 * 1024;
    // Pixels a side: larger pictures are refused before they are decoded.
    static constexpr int MAX_DIMENSION = 4096;

    explicit WebImage(runtime::WebClient& web);
    ~WebImage() override;

    const std::string& source() const { return _source; }
    // An empty source clears the picture.
    void setSource(std::string url);

    double timeoutMs() const { return _timeoutMs; }
    void setTimeoutMs(double ms) { _timeoutMs = ms; }
    size_t maxBytes() const { return _maxBytes; }
    void setMaxBytes(size_t bytes) { _maxBytes = bytes; }
    bool maintainAspectRatio() const { return _keepRatio; }
    void setMaintainAspectRatio(bool value);

    bool isLoading() const { return static_cast<bool>(_request); }
    bool isLoaded() const { return static_cast<bool>(_image); }
    // The picture's own size in points; 0 until it has arrived.
    float originalSourceWidth() const;
    float originalSourceHeight() const;
    // Why the last source shows nothing; empty after a success.
    const std::string& errorMessage() const { return _error; }
    // The shown picture, or null.
    const std::shared_ptr<display::Image>& image() const { return _image; }

    void setSize(float width, float height);
    void setWidth(float value) override;
    void setHeight(float value) override;
    void clearExplicitSize();

    display::Rect getBounds(const display::DisplayObject* targetSpace) override;
    void dispose() override;

private:
    void clear();
    void arrived(const std::string& body);
    void failed(std::string message);
    void placeImage();

    runtime::WebClient& _web;
    std::string _source;
    std::shared_ptr<runtime::WebRequest> _request;
    std::shared_ptr<display::Image> _image;
    std::string _error;
    double _timeoutMs = DEFAULT_TIMEOUT_MS;
    size_t _maxBytes = DEFAULT_MAX_BYTES;
    bool _keepRatio = true;
    std::optional<float> _explicitWidth, _explicitHeight;
};

}  // namespace platform::controls
