/*
 * Loads a picture over the web and shows it as a child image fitted to the control's box. Setting
 * a source drops the previous request and picture, then sends a new request. Its answer is checked
 * and decoded step by step, and each refusal ends in the same failure path, which stores the
 * message, logs it and dispatches the error event. Any change of size or proportions places the
 * current picture again.
 */
#include "platform/controls/WebImage.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace platform::controls {

namespace {

// The prefix must be in lower case, as only the text is lowered. The cast matters because tolower
// is undefined for negative char values.
bool startsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

WebImage::WebImage(runtime::WebClient& web) : _web(web) {}

WebImage::~WebImage() {
    // The request's callbacks hold a bare pointer to this control, so they must not run after it
    // is gone.
    if (_request) _request->cancel();
}

void WebImage::setSource(std::string url) {
    // Repeating an address does nothing while it is loading or shown. After a failure neither is
    // held, so the same address is tried again.
    if (url == _source && (_request || _image)) return;
    clear();
    _source = std::move(url);
    if (_source.empty()) return;
    if (!startsWithNoCase(_source, "http://") && !startsWithNoCase(_source, "https://")) {
        failed("only http and https addresses are loaded");
        return;
    }
    auto request = runtime::WebRequest::create(runtime::WebRequest::Method::Get, _source);
    request->setIdleTimeoutMs(_timeoutMs).setMaxResponseBytes(_maxBytes);
    // A cancelled request calls neither, so an old source never reaches these.
    request->onComplete([this](const runtime::WebRequest::Response& response) {
        // Released before the outcome is handled: listeners then see loading as over, and a new
        // source set by a listener is not wiped afterwards.
        _request.reset();
        arrived(response.body);
    });
    request->onFailure([this](const runtime::WebRequest::Failure& failure) {
        _request.reset();
        failed(failure.message);
    });
    // Stored before sending, so that a callback finds the request already in place to release.
    _request = request;
    _web.send(std::move(request));
}

void WebImage::setMaintainAspectRatio(bool value) {
    _keepRatio = value;
    placeImage();
}

float WebImage::originalSourceWidth() const {
    return _image ? _image->texture()->width() : 0;
}
float WebImage::originalSourceHeight() const {
    return _image ? _image->texture()->height() : 0;
}

void WebImage::setSize(float width, float height) {
    _explicitWidth = std::max(width, 0.f);
    _explicitHeight = std::max(height, 0.f);
    placeImage();
}

void WebImage::setWidth(float value) {
    _explicitWidth = std::max(value, 0.f);
    placeImage();
}

void WebImage::setHeight(float value) {
    _explicitHeight = std::max(value, 0.f);
    placeImage();
}

void WebImage::clearExplicitSize() {
    _explicitWidth.reset();
    _explicitHeight.reset();
    placeImage();
}

// Measures the box, not the fitted picture, so empty margins count. Without an explicit size it is
// empty until the picture arrives.
display::Rect WebImage::getBounds(const display::DisplayObject* targetSpace) {
    const float width = _explicitWidth.value_or(originalSourceWidth());
    const float height = _explicitHeight.value_or(originalSourceHeight());
    return display::geometry::transformRect(getTransformationMatrix(targetSpace),
                                            display::Rect{0, 0, width, height});
}

void WebImage::dispose() {
    clear();
    DisplayObjectContainer::dispose();
}

void WebImage::clear() {
    if (_request) {
        _request->cancel();
        _request.reset();
    }
    if (_image) {
        removeChild(_image.get(), true);
        _image.reset();
    }
    _error.clear();
}

void WebImage::arrived(const std::string& body) {
    const auto* bytes = reinterpret_cast<const stbi_uc*>(body.data());
    // stb_image takes the length as an int, so a longer body cannot be passed on.
    if (body.empty() || body.size() > static_cast<size_t>(INT_MAX)) {
        failed("no picture in the answer");
        return;
    }
    int width = 0, height = 0, channels = 0;
    // Reads only the picture's header, so the size limit applies before memory for all the pixels
    // is needed.
    if (!stbi_info_from_memory(bytes, static_cast<int>(body.size()), &width, &height, &channels)) {
        const char* reason = stbi_failure_reason();
        failed(std::string("the answer is not a picture: ") + (reason ? reason : "unknown format"));
        return;
    }
    if (width > MAX_DIMENSION || height > MAX_DIMENSION) {
        failed("the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", more than " +
               std::to_string(MAX_DIMENSION) + " pixels a side");
        return;
    }
    std::shared_ptr<display::Texture> texture;
    try {
        texture = display::Texture::fromImageBytes(reinterpret_cast<const uint8_t*>(body.data()), body.size(),
                                                   1, runtime::WebRequest::loggableAddress(_source));
    } catch (const core::Error& e) {
        failed(e.what());
        return;
    }
    _image = std::make_shared<display::Image>(std::move(texture));
    addChild(_image);
    placeImage();
    // Dispatched last, so listeners find the picture attached and placed.
    dispatchEventWith(display::Event::COMPLETE);
}

void WebImage::failed(std::string message) {
    _error = std::move(message);
    core::Log::info("web image: " + runtime::WebRequest::loggableAddress(_source) + ": " + _error);
    dispatchEventWith(ERROR, false, _error);
}

void WebImage::placeImage() {
    if (!_image) return;
    const float own = _image->texture()->width();
    const float ownHeight = _image->texture()->height();
    // A side that is not set falls back to the picture's own: 200x100 with only the width set to
    // 100 is fitted into 100x100.
    float width = _explicitWidth.value_or(own);
    float height = _explicitHeight.value_or(ownHeight);
    if (_keepRatio && own > 0 && ownHeight > 0) {
        // The smaller ratio makes both sides fit: 200x100 in a box of 100x100 gives min(0.5, 1),
        // so 100x50, placed 25 down.
        const float scale = std::min(width / own, height / ownHeight);
        const float fittedWidth = own * scale;
        const float fittedHeight = ownHeight * scale;
        _image->readjustSize(fittedWidth, fittedHeight);
        _image->setPosition((width - fittedWidth) / 2, (height - fittedHeight) / 2);
        return;
    }
    _image->readjustSize(width, height);
    _image->setPosition(0, 0);
}

}  // namespace platform::controls
