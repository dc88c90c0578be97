#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "PixelCheck.h"
#include "platform/core/Error.h"
#include "platform/render/SdlWindow.h"

using namespace rendertest;
using platform::core::Error;
using platform::render::SdlWindow;

namespace {

// Sets or unsets environment variables for one test and puts them back after it.
class ScopedEnv {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        _saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        for (auto it = _saved.rbegin(); it != _saved.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> _saved;
};

// When its last window goes, SDL terminates EGL and Mesa unmaps its driver. Memory the
// driver still points at from its globals then looks leaked to LeakSanitizer, which can
// neither see those globals nor name the unmapped frames (so no suppression can match
// them). Keeping the driver mapped for the rest of the process lets it see them.
void keepGraphicsDriverMapped() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.ends_with("_dri.so")) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

TEST(SdlWindow, WithNoDisplayItFailsWithAClearMessage) {
    ScopedEnv env;
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", nullptr);
    try {
        SdlWindow window("kestrova");
        FAIL() << "opened a window with no display";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("cannot open a window: no display is available"),
                  std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("--headless"), std::string::npos) << e.what();
    }
}

// SDL's off-screen driver, asked for by name, gives a real window GL context with nothing shown.
TEST(SdlWindow, DrawsAFrameAndDeliversEvents) {
    ScopedEnv env;
    env.set("SDL_VIDEODRIVER", "offscreen");
    SdlWindow window("kestrova", 64, 48);
    keepGraphicsDriverMapped();
    ASSERT_EQ(window.width(), 64);
    ASSERT_EQ(window.height(), 48);
    Painter& painter = window.painter();
    painter.beginFrame(window.width(), window.height(), 0x102030);
    painter.drawQuad(quad({0, 0, 8, 8}, {1, 0, 0, 1}));
    painter.endFrame();
    const auto frame = window.readFrame();
    ASSERT_EQ(frame.size(), 64u * 48u * 4u);
    EXPECT_TRUE(near({frame[0], frame[1], frame[2], frame[3]}, {255, 0, 0, 255}));
    const size_t last = frame.size() - 4;
    EXPECT_TRUE(
        near({frame[last], frame[last + 1], frame[last + 2], frame[last + 3]}, {0x10, 0x20, 0x30, 255}));
    window.present();

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<platform::runtime::InputEvent> events;
    window.pollEvents(events);
    bool quitSeen = false;
    for (const auto& e : events)
        quitSeen = quitSeen || std::holds_alternative<platform::runtime::QuitEvent>(e);
    EXPECT_TRUE(quitSeen);
}

}  // namespace
