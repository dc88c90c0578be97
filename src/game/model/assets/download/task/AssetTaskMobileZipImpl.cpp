/*
 * Reads a whole archive into memory and opens it from those bytes. An address that does not
 * resolve, a failed read and a zip that does not open all go through failed(), which logs the
 * reason and finishes without data. Listeners therefore get a completion in each case and tell the
 * outcomes apart by the data.
 */
#include "game/model/assets/download/task/AssetTaskMobileZipImpl.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/runtime/ApplicationFolders.h"
#include "platform/runtime/ZipArchive.h"

namespace game {

void AssetTaskMobileZipImpl::register_() {
    _reader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    const auto file = platform::runtime::ApplicationFolders::current().resolve(url().fullUrl());
    // An empty path is opened just for its failure: the error callback ignores the reader's
    // message and gives its own reason, and the other two callbacks are null because no data is
    // expected.
    if (!file) {
        // Still on a later turn, as every completion.
        _reader->open({}, {nullptr, nullptr, [this](const std::string&) {
                               failed("not a file of the application or storage folder");
                           }});
        return;
    }
    _reader->open(*file, {nullptr,
                          [this](std::vector<uint8_t> bytes) {
                              AssetData::Archive archive;
                              // An error that left this callback would skip finish(), and whoever
                              // waits for the task would never hear of its end.
                              try {
                                  // The bytes are moved in, so a large pack is not held in memory
                                  // twice.
                                  archive = std::make_shared<platform::runtime::ZipArchive>(std::move(bytes),
                                                                                            url().fullUrl());
                              } catch (const platform::core::Error& e) {
                                  return failed(e.message());
                              }
                              finish(AssetData::archive(std::move(archive)));
                          },
                          [this](const std::string& message) { failed(message); }});
}

void AssetTaskMobileZipImpl::failed(const std::string& why) {
    platform::core::Log::warning("assets: the zip " + url().fullUrl() + " cannot be opened: " + why);
    finish(AssetData());
}

void AssetTaskMobileZipImpl::finish(AssetData data) {
    setData(std::move(data));
    const auto self = shared_from_this();
    fireComplete();
    // Comes after the completion because the reader is still running the callback that led here.
    remove();
}

void AssetTaskMobileZipImpl::remove() {
    if (_reader) _reader->close();
}

}  // namespace game
