/*
 * Reads one file through an AsyncFileReader, and both success and failure end in finish(). That
 * stores the data, fires the completion and then closes the reader.
 */
#include "game/model/assets/download/task/AssetTaskMobileImpl.h"

#include "platform/runtime/ApplicationFolders.h"

namespace game {

using platform::core::Value;
using platform::runtime::ApplicationFolders;

void AssetTaskMobileImpl::register_() {
    const ApplicationFolders& folders = ApplicationFolders::current();
    const auto file = (url().isAppDir() ? folders.application() : folders.storage()) / url().url();
    _reader = std::make_unique<platform::runtime::AsyncFileReader>(*_loop);
    _reader->open(file,
                  {
                      [this](uint64_t loaded, uint64_t total) { reportProgress(fraction(loaded, total)); },
                      [this](std::vector<uint8_t> bytes) {
                          // Stores the fraction without a signal, so progress() reads 1 when
                          // completion fires, whatever step was reported last.
                          setProgress(1);
                          finish(AssetData::bytes(Value::bytes(std::move(bytes))));
                      },
                      [this](const std::string&) { finish(AssetData()); },
                  });
}

void AssetTaskMobileImpl::finish(AssetData data) {
    setData(std::move(data));
    // The reader is released after the completion: it is running this callback.
    const auto self = shared_from_this();
    fireComplete();
    remove();
}

// Closes the reader but keeps the object, since finish() gets here from inside the reader's own
// callback. Before register_() there is no reader and nothing happens.
void AssetTaskMobileImpl::remove() {
    if (_reader) _reader->close();
}

}  // namespace game
