/*
 * Runs a web image control against a real HTTP server on the loopback interface. Setting a source
 * starts a request, turning the event loop delivers its outcome, and the listeners record that
 * outcome as strings for the tests to compare. Covered are loading and fitting, refused addresses,
 * replaced or abandoned requests, and failures.
 */
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/controls/WebImage.h"
#include "platform/core/Clock.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/TestHttpServer.h"
#include "support/TurnUntil.h"

using namespace platform;
using controls::WebImage;

namespace {

// Encodes a picture of the given size in memory, with every byte of its pixels 200, so that no
// image files are needed.
std::string png(int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appending keeps the data whole however many pieces the encoder hands over.
            static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
        },
        &out, w, h, 4, rgba.data(), w * 4);
    return out;
}

// Members are destroyed in reverse order, so the image goes before the web client it was built on,
// and the client before its loop and clock.
struct WebImageFixture : ::testing::Test {
    core::VirtualClock clock;
    runtime::EventLoop loop{clock};
    runtime::WebClient web{loop};
    TestHttpServer http;
    std::shared_ptr<WebImage> image = std::make_shared<WebImage>(web);
    std::vector<std::string> events;

    void SetUp() override {
        http.server.Get("/six-by-four.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(png(6, 4), "image/png");
        });
        http.server.Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
            // The delay keeps this answer on its way long enough for a test to replace the source
            // or destroy the control first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            res.set_content(png(2, 2), "image/png");
        });
        http.server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("no picture here", "text/plain");
        });
        http.server.Get("/wide.png", [](const httplib::Request&, httplib::Response& res) {
            // One pixel over the limit on a single side is enough to be refused, while the picture
            // itself stays small.
            res.set_content(png(WebImage::MAX_DIMENSION + 1, 1), "image/png");
        });
        http.start();
        image->addEventListener(display::Event::COMPLETE,
                                [this](display::Event&) { events.emplace_back("complete"); });
        image->addEventListener(WebImage::ERROR, [this](display::Event& e) {
            events.push_back("error: " + std::any_cast<std::string>(e.data()));
        });
    }
    // Turns the loop until the image stops loading, whether it succeeded or failed. Tests assert
    // the result, so a load that never ends fails there and not in a later check.
    bool settle() {
        return testsupport::turnUntil(loop, [&] { return !image->isLoading(); });
    }
};

}  // namespace

TEST_F(WebImageFixture, LoadsAPictureOverLoopbackHttpAndReportsItsSize) {
    image->setSource(http.url("/six-by-four.png"));
    EXPECT_TRUE(image->isLoading());
    EXPECT_FALSE(image->isLoaded());
    EXPECT_EQ(image->numChildren(), 0);  // nothing shown while it is on its way
    EXPECT_FLOAT_EQ(image->width(), 0);
    ASSERT_TRUE(settle());
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    ASSERT_TRUE(image->isLoaded());
    EXPECT_FLOAT_EQ(image->originalSourceWidth(), 6);
    EXPECT_FLOAT_EQ(image->originalSourceHeight(), 4);
    EXPECT_FLOAT_EQ(image->width(), 6);

    // In a box of its own it is fitted and centred, or stretched when told.
    image->setSize(12, 12);
    // The smaller scale wins: min(12 / 6, 12 / 4) = 2 gives 12 by 8, and the 4 points left over in
    // height are split, putting the picture at y = 2.
    EXPECT_FLOAT_EQ(image->image()->width(), 12);
    EXPECT_FLOAT_EQ(image->image()->height(), 8);
    EXPECT_FLOAT_EQ(image->image()->y(), 2);
    image->setMaintainAspectRatio(false);
    EXPECT_FLOAT_EQ(image->image()->height(), 12);

    image->setSource("");
    EXPECT_FALSE(image->isLoaded());
    EXPECT_EQ(image->numChildren(), 0);
}

TEST_F(WebImageFixture, OnlyHttpAndHttpsAddressesAreRequested) {
    for (const char* source :
         {"ftp://127.0.0.1/pic.png", "file:///etc/passwd", "app:/common/pic.png", "pic.png"}) {
        events.clear();
        image->setSource(source);
        // No loop turn comes between setting the source and these checks, so the refusal must be
        // reported from within the call itself.
        EXPECT_FALSE(image->isLoading()) << source;
        EXPECT_EQ(events, (std::vector<std::string>{"error: only http and https addresses are loaded"}))
            << source;
    }
    EXPECT_TRUE(http.received().empty());
    // A plain http address of another host is refused by the web client, before any socket.
    events.clear();
    image->setSource("http://example.com/pic.png");
    ASSERT_TRUE(settle());
    ASSERT_EQ(events.size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(events[0].rfind("error: ", 0), 0u);
    EXPECT_FALSE(image->isLoaded());
}

TEST_F(WebImageFixture, ASecondSourceSetBeforeTheFirstArrivesWins) {
    // No loop turn separates the two calls, so the first request is still pending when the second
    // source replaces it.
    image->setSource(http.url("/slow.png"));
    image->setSource(http.url("/six-by-four.png"));
    ASSERT_TRUE(settle());
    // Time for the slow answer to come back, which nobody hears any more.
    for (int i = 0; i < 100; ++i) {
        // A hundred rounds of at least 5 milliseconds make half a second or more of real time,
        // longer than the server's 300 millisecond delay. The sleep has to be real because the
        // server's thread does not follow the virtual clock.
        loop.turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FLOAT_EQ(image->originalSourceWidth(), 6);

    // A control destroyed while its picture is on the way hears nothing either.
    auto doomed = std::make_shared<WebImage>(web);
    doomed->setSource(http.url("/slow.png"));
    doomed.reset();
    for (int i = 0; i < 100; ++i) {
        loop.turn();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The abandoned request must also have left the client, not merely gone unheard.
    EXPECT_EQ(web.runningCount(), 0u);
}

TEST_F(WebImageFixture, FailuresShowNothingAndSayWhy) {
    struct Case {
        std::string path;
        size_t maxBytes;
        std::string messageStart;
    };
    // Each case fails at a different stage: the status, the decoding, the size of the answer and
    // the dimensions of the picture. Only the start of each message is compared.
    const Case cases[] = {
        {"/missing.png", WebImage::DEFAULT_MAX_BYTES, "HTTP status 404"},
        {"/text", WebImage::DEFAULT_MAX_BYTES, "the answer is not a picture"},
        {"/six-by-four.png", 10, "answer larger than 10 bytes"},
        {"/wide.png", WebImage::DEFAULT_MAX_BYTES, "the picture is 4097x1, more than 4096 pixels a side"},
    };
    for (const Case& c : cases) {
        events.clear();
        // The image is shared by all cases, so the limit is set every time; the 10 bytes of the
        // third case would otherwise also stop the wide picture before its dimensions were looked
        // at.
        image->setMaxBytes(c.maxBytes);
        image->setSource(http.url(c.path));
        ASSERT_TRUE(settle()) << c.path;
        ASSERT_EQ(events.size(), 1u) << c.path;
        EXPECT_EQ(events[0].rfind("error: " + c.messageStart, 0), 0u) << events[0];
        EXPECT_EQ(image->errorMessage().rfind(c.messageStart, 0), 0u) << c.path;
        EXPECT_FALSE(image->isLoaded()) << c.path;
        EXPECT_EQ(image->numChildren(), 0) << c.path;
    }
}
