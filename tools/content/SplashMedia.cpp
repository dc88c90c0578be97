#include "SplashMedia.h"

#include <cairo.h>
#include <lame/lame.h>
#include <stb/stb_image_write.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "CairoSurface.h"
#include "platform/core/Error.h"

namespace content {

namespace {

void writeTo(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

void drawText(cairo_t* cr, const char* text, double size, double centreX, double baseline) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, centreX - extents.width / 2 - extents.x_bearing, baseline);
    cairo_show_text(cr, text);
}

// The opaque picture drawn by `cr` on `surface` as JPEG bytes; `cr` is destroyed.
std::vector<uint8_t> opaqueJpeg(CairoSurface& surface, cairo_t* cr, int width, int height, const char* what) {
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the ") + what +
                                    " cannot be drawn: " + cairo_status_to_string(status));

    // cairo keeps premultiplied BGRA words; the picture is opaque, so only the order changes.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = row[x];
            uint8_t* out = &rgb[(static_cast<size_t>(y) * width + x) * 3];
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
        }
    }
    std::vector<uint8_t> jpeg;
    if (stbi_write_jpg_to_func(&writeTo, &jpeg, width, height, 3, rgb.data(), 88) == 0)
        throw platform::core::Error(std::string("the ") + what + " cannot be written as JPEG");
    return jpeg;
}

}  // namespace

std::vector<uint8_t> SplashMedia::logoJpeg() {
    CairoSurface surface(LOGO_WIDTH, LOGO_HEIGHT);
    cairo_t* cr = cairo_create(surface.get());
    // Night sky over the city, a magnifier and the title.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, LOGO_HEIGHT);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.07, 0.16);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.16, 0.20, 0.34);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.04, 0.05, 0.09);
    for (int i = 0; i < 14; ++i) {
        const double width = 70 + (i * 37) % 60;
        const double height = 120 + (i * 53) % 170;
        cairo_rectangle(cr, i * 96.0, LOGO_HEIGHT - height, width, height);
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.78, 0.32);
    cairo_set_line_width(cr, 18);
    cairo_arc(cr, 667, 300, 110, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 30);
    cairo_move_to(cr, 745, 378);
    cairo_line_to(cr, 850, 483);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawText(cr, "KESTROVA", 96, 667, 620);
    return opaqueJpeg(surface, cr, LOGO_WIDTH, LOGO_HEIGHT, "logo");
}

// A placeholder portrait: the head and shoulders of a figure on a blue-grey ground.
std::vector<uint8_t> SplashMedia::defaultAvatarJpeg() {
    CairoSurface surface(AVATAR_SIZE, AVATAR_SIZE);
    cairo_t* cr = cairo_create(surface.get());
    cairo_pattern_t* ground = cairo_pattern_create_linear(0, 0, 0, AVATAR_SIZE);
    cairo_pattern_add_color_stop_rgb(ground, 0, 0.52, 0.60, 0.70);
    cairo_pattern_add_color_stop_rgb(ground, 1, 0.33, 0.40, 0.50);
    cairo_set_source(cr, ground);
    cairo_paint(cr);
    cairo_pattern_destroy(ground);
    cairo_set_source_rgb(cr, 0.88, 0.90, 0.93);
    cairo_arc(cr, 64, 50, 24, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_move_to(cr, 18, AVATAR_SIZE);
    cairo_curve_to(cr, 18, 92, 40, 80, 64, 80);
    cairo_curve_to(cr, 88, 80, 110, 92, 110, AVATAR_SIZE);
    cairo_close_path(cr);
    cairo_fill(cr);
    return opaqueJpeg(surface, cr, AVATAR_SIZE, AVATAR_SIZE, "default avatar");
}

std::vector<int16_t> SplashMedia::synthesise(const std::vector<Note>& notes) {
    std::vector<int16_t> samples;
    for (const Note& note : notes) {
        const auto count = static_cast<size_t>(std::lround(note.seconds * SAMPLE_RATE));
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            const double attack = std::min(1.0, t / 0.01);
            const double envelope = attack * std::exp(-3.0 * t / std::max(note.seconds, 0.01));
            const double tone = std::sin(2 * std::numbers::pi * note.frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * note.frequency * t);
            const double value = note.frequency > 0 ? 0.35 * envelope * tone : 0;
            samples.push_back(static_cast<int16_t>(std::lround(value * 32767 / 1.3)));
        }
    }
    return samples;
}

std::vector<uint8_t> SplashMedia::mp3(const std::vector<int16_t>& samples) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
    if (!lame) throw platform::core::Error("the MP3 encoder does not start");
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), 48);
    lame_set_quality(lame.get(), 5);
    // No encoder tag: the same tune always gives the same bytes.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw platform::core::Error("the MP3 encoder refuses its settings");
    std::vector<int16_t> input = samples;
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * static_cast<double>(input.size())) + 7200);
    const int encoded =
        lame_encode_buffer(lame.get(), input.data(), input.data(), static_cast<int>(input.size()), out.data(),
                           static_cast<int>(out.size()));
    if (encoded < 0) throw platform::core::Error("the MP3 encoder failed: " + std::to_string(encoded));
    std::vector<uint8_t> tail(7200);
    const int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
    if (flushed < 0) throw platform::core::Error("the MP3 encoder failed: " + std::to_string(flushed));
    out.resize(static_cast<size_t>(encoded));
    out.insert(out.end(), tail.begin(), tail.begin() + flushed);
    return out;
}

std::vector<SplashMedia::Note> SplashMedia::mainTheme() {
    // A minor phrase, slow, with a rest before it comes round again.
    return {{220.0, 0.5}, {261.6, 0.5}, {329.6, 0.5}, {293.7, 0.75}, {261.6, 0.25},
            {246.9, 0.5}, {220.0, 1.0}, {0, 0.25},    {196.0, 0.5},  {246.9, 0.5},
            {293.7, 0.5}, {261.6, 1.0}, {0, 0.5}};
}

std::vector<SplashMedia::Note> SplashMedia::mapTheme() {
    // A lighter major walk for the town, looping after a rest.
    return {{261.6, 0.4}, {329.6, 0.4}, {392.0, 0.4}, {440.0, 0.6}, {392.0, 0.4}, {329.6, 0.8},
            {0, 0.3},     {293.7, 0.4}, {349.2, 0.4}, {440.0, 0.4}, {392.0, 1.0}, {0, 0.5}};
}

std::vector<SplashMedia::Note> SplashMedia::newspaperTheme() {
    // A brisk march of the printing presses, round again after a rest.
    return {{392.0, 0.25}, {392.0, 0.25}, {523.3, 0.5},  {493.9, 0.25}, {440.0, 0.25}, {392.0, 0.5},
            {0, 0.25},     {349.2, 0.25}, {440.0, 0.25}, {523.3, 0.5},  {587.3, 0.75}, {0, 0.5}};
}

std::vector<SplashMedia::Note> SplashMedia::newQuest() {
    return {{523.3, 0.1}, {659.3, 0.1}, {784.0, 0.1}, {1046.5, 0.35}};
}

std::vector<SplashMedia::Note> SplashMedia::enterGame() {
    return {{659.3, 0.12}, {880.0, 0.12}, {1318.5, 0.4}};
}

std::vector<SplashMedia::Note> SplashMedia::openWindows() {
    return {{523.3, 0.08}, {784.0, 0.16}};
}

std::vector<SplashMedia::Note> SplashMedia::closeWindow() {
    return {{784.0, 0.08}, {523.3, 0.16}};
}

std::vector<SplashMedia::Note> SplashMedia::click() {
    return {{1046.5, 0.05}};
}

std::vector<SplashMedia::Note> SplashMedia::options() {
    // Two soft steps of a fourth, for the settings windows.
    return {{587.3, 0.07}, {784.0, 0.12}};
}

std::vector<SplashMedia::Note> SplashMedia::levelUp() {
    // A rising major arpeggio that holds its top.
    return {{523.3, 0.1}, {659.3, 0.1}, {784.0, 0.1}, {1046.5, 0.5}};
}

std::vector<SplashMedia::Note> SplashMedia::locationLevelUp() {
    return {{392.0, 0.1}, {523.3, 0.1}, {659.3, 0.35}};
}

std::vector<SplashMedia::Note> SplashMedia::eat() {
    // Two soft low gulps.
    return {{196.0, 0.09}, {0, 0.05}, {174.6, 0.12}};
}

std::vector<SplashMedia::Note> SplashMedia::useItem() {
    return {{880.0, 0.06}, {1174.7, 0.14}};
}

std::vector<SplashMedia::Note> SplashMedia::playerRoomExit() {
    // A door swinging shut: two falling steps and a low knock.
    return {{659.3, 0.08}, {493.9, 0.1}, {0, 0.04}, {246.9, 0.18}};
}

std::vector<SplashMedia::Note> SplashMedia::collection() {
    // Coins falling into place: a quick descending run that ends high.
    return {{1318.5, 0.06}, {1046.5, 0.06}, {784.0, 0.06}, {1568.0, 0.3}};
}

std::vector<SplashMedia::Note> SplashMedia::collectionsOpen() {
    return {{392.0, 0.07}, {523.3, 0.07}, {784.0, 0.18}};
}

std::vector<SplashMedia::Note> SplashMedia::collectionsClose() {
    return {{784.0, 0.07}, {523.3, 0.07}, {392.0, 0.18}};
}

std::vector<SplashMedia::Note> SplashMedia::tabClick() {
    return {{1318.5, 0.04}};
}

std::vector<SplashMedia::Note> SplashMedia::scrollList() {
    return {{659.3, 0.04}, {698.5, 0.06}};
}

std::vector<SplashMedia::Note> SplashMedia::questStart() {
    // A short rising call: a new task waits.
    return {{523.3, 0.07}, {659.3, 0.07}, {880.0, 0.2}};
}

std::vector<SplashMedia::Note> SplashMedia::removeWish() {
    return {{587.3, 0.06}, {440.0, 0.12}};
}

std::vector<std::pair<std::string, std::vector<SplashMedia::Note>>> SplashMedia::roomTones() {
    return {{"HogEnter.mp3", {{392.0, 0.1}, {523.3, 0.1}, {659.3, 0.1}, {784.0, 0.3}}},
            {"RoomComplete.mp3",
             {{523.3, 0.1}, {659.3, 0.1}, {784.0, 0.1}, {1046.5, 0.12}, {784.0, 0.08}, {1046.5, 0.4}}},
            {"RoomCompleteFail.mp3", {{392.0, 0.18}, {349.2, 0.18}, {311.1, 0.18}, {261.6, 0.45}}},
            {"HogClick.mp3", {{1174.7, 0.05}, {1568.0, 0.08}}},
            {"ItemGoAway.mp3", {{880.0, 0.05}, {1318.5, 0.1}}},
            {"Penalty.mp3", {{196.0, 0.12}, {0, 0.03}, {164.8, 0.2}}},
            {"PauseStart.mp3", {{659.3, 0.07}, {440.0, 0.12}}},
            {"PauseStop.mp3", {{440.0, 0.07}, {659.3, 0.12}}},
            {"TimeBuy.mp3", {{784.0, 0.06}, {987.8, 0.06}, {1174.7, 0.2}}},
            {"BuyItem.mp3", {{1318.5, 0.05}, {1568.0, 0.05}, {2093.0, 0.18}}},
            {"AddAnomaly.mp3", {{220.0, 0.1}, {277.2, 0.1}, {329.6, 0.25}}},
            {"RemoveAnomaly.mp3", {{329.6, 0.1}, {277.2, 0.1}, {220.0, 0.25}}},
            {"PowerUpBomb.mp3", {{146.8, 0.08}, {110.0, 0.3}}},
            {"PowerUpLaser.mp3", {{1760.0, 0.04}, {1568.0, 0.04}, {1396.9, 0.04}, {1318.5, 0.15}}},
            {"PowerUpFlashLight.mp3", {{987.8, 0.06}, {1318.5, 0.2}}},
            {"PowerUpTimer.mp3", {{1046.5, 0.05}, {0, 0.05}, {1046.5, 0.05}, {0, 0.05}, {1318.5, 0.15}}},
            {"StarMoneyCollect.mp3", {{1568.0, 0.05}, {2093.0, 0.15}}},
            {"FoldItem.mp3", {{311.1, 0.05}, {233.1, 0.08}}},
            // The looped ticks beep after a short rest: a loop starts 80 ms into its sound.
            {"Timer20s.mp3", {{0, 0.1}, {880.0, 0.04}, {0, 0.86}}},
            {"Timer10s.mp3", {{0, 0.1}, {1046.5, 0.04}, {0, 0.36}}}};
}

namespace {

// A transparent square picture drawn by `draw`, as PNG bytes.
std::vector<uint8_t> drawPng(int size, const char* what, const std::function<void(cairo_t*)>& draw) {
    CairoSurface surface(size, size);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the ") + what +
                                    " cannot be drawn: " + cairo_status_to_string(status));
    std::vector<uint8_t> png;
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), write, &png) != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the ") + what + " cannot be written as PNG");
    return png;
}

// The round badge under a 128-pixel picture: a disc of the fill colour with a 4-pixel ring.
void badge(cairo_t* cr, double r, double g, double b, double ring) {
    cairo_arc(cr, 64, 64, 58, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, ring, ring, ring);
    cairo_stroke(cr);
}
// A grey badge.
void badge(cairo_t* cr, double grey, double ring) {
    badge(cr, grey, grey, grey, ring);
}

}  // namespace

std::vector<uint8_t> SplashMedia::newsPhotoPng(double r, double g, double b) {
    return drawPng(256, "newspaper photo", [r, g, b](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 256, 256);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill(cr);
        // A low sun and the roofs of the town against it.
        cairo_arc(cr, 180, 110, 34, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(cr, 1, 0.93, 0.7);
        cairo_fill(cr);
        const double roofs[][2] = {{0, 190},   {30, 160},  {60, 190},  {80, 140},  {110, 140}, {120, 170},
                                   {150, 120}, {180, 170}, {210, 150}, {256, 180}, {256, 256}, {0, 256}};
        cairo_move_to(cr, roofs[0][0], roofs[0][1]);
        for (const auto& point : roofs) cairo_line_to(cr, point[0], point[1]);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::unknownItemPng() {
    return drawPng(128, "unknown item picture", [](cairo_t* cr) {
        badge(cr, 0.55, 0.85);
        // A question mark: a hook and a dot.
        cairo_set_line_width(cr, 12);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_arc(cr, 64, 48, 18, std::numbers::pi, 2.4 * std::numbers::pi);
        cairo_line_to(cr, 64, 78);
        cairo_stroke(cr);
        cairo_arc(cr, 64, 98, 7, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::anomalyPng(const std::string& kind) {
    return drawPng(128, "anomaly picture", [kind](cairo_t* cr) {
        const double pi = std::numbers::pi;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (kind == "clouds") {
            badge(cr, 0.35, 0.5, 0.75, 0.9);
            // Three puffs over a flat base.
            cairo_set_source_rgb(cr, 0.95, 0.95, 0.97);
            for (const auto& [x, y, r] :
                 {std::array{44.0, 72.0, 18.0}, std::array{64.0, 58.0, 24.0}, std::array{86.0, 72.0, 17.0}}) {
                cairo_arc(cr, x, y, r, 0, 2 * pi);
                cairo_fill(cr);
            }
            cairo_rectangle(cr, 30, 70, 70, 20);
            cairo_fill(cr);
        } else if (kind == "frost") {
            badge(cr, 0.55, 0.75, 0.9, 0.95);
            // A six-armed snowflake with a twig on each arm.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 6);
            for (int i = 0; i < 6; ++i) {
                const double a = i * pi / 3;
                cairo_move_to(cr, 64, 64);
                cairo_line_to(cr, 64 + 40 * std::cos(a), 64 + 40 * std::sin(a));
                for (const double side : {-0.5, 0.5}) {
                    cairo_move_to(cr, 64 + 24 * std::cos(a), 64 + 24 * std::sin(a));
                    cairo_line_to(cr, 64 + 24 * std::cos(a) + 12 * std::cos(a + side * 1.6),
                                  64 + 24 * std::sin(a) + 12 * std::sin(a + side * 1.6));
                }
            }
            cairo_stroke(cr);
        } else if (kind == "flip") {
            badge(cr, 0.55, 0.4, 0.7, 0.9);
            // Two arrows chasing each other round.
            cairo_set_source_rgb(cr, 1, 0.95, 0.8);
            cairo_set_line_width(cr, 8);
            for (const double start : {0.2 * pi, 1.2 * pi}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, 64, 64, 30, start, start + 0.75 * pi);
                cairo_stroke(cr);
                const double end = start + 0.75 * pi;
                const double x = 64 + 30 * std::cos(end), y = 64 + 30 * std::sin(end);
                cairo_move_to(cr, x + 12 * std::cos(end), y + 12 * std::sin(end));
                cairo_line_to(cr, x - 12 * std::cos(end), y - 12 * std::sin(end));
                cairo_line_to(cr, x + 14 * std::cos(end + pi / 2), y + 14 * std::sin(end + pi / 2));
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        } else if (kind == "garguly") {
            badge(cr, 0.45, 0.45, 0.48, 0.8);
            // A stone face with horns, eyes aglow.
            cairo_set_source_rgb(cr, 0.7, 0.7, 0.68);
            cairo_arc(cr, 64, 70, 30, 0, 2 * pi);
            cairo_fill(cr);
            for (const double side : {-1.0, 1.0}) {
                cairo_move_to(cr, 64 + side * 18, 48);
                cairo_line_to(cr, 64 + side * 34, 22);
                cairo_line_to(cr, 64 + side * 30, 54);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
            cairo_set_source_rgb(cr, 1, 0.75, 0.2);
            for (const double side : {-1.0, 1.0})
                cairo_arc(cr, 64 + side * 12, 64, 6, 0, 2 * pi), cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
            cairo_set_line_width(cr, 4);
            cairo_move_to(cr, 50, 84);
            cairo_line_to(cr, 78, 84);
            cairo_stroke(cr);
        } else {
            badge(cr, 0.85, 0.45, 0.25, 0.95);
            // A stopwatch.
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_arc(cr, 64, 70, 32, 0, 2 * pi);
            cairo_fill(cr);
            cairo_rectangle(cr, 57, 26, 14, 10);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, 64, 70);
            cairo_line_to(cr, 64, 48);
            cairo_move_to(cr, 64, 70);
            cairo_line_to(cr, 80, 78);
            cairo_stroke(cr);
        }
    });
}

std::vector<uint8_t> SplashMedia::noAnomalyPng() {
    return drawPng(128, "no anomaly picture", [](cairo_t* cr) {
        badge(cr, 0.35, 0.2, 0.45, 0.8);
        // A calm room: an empty ring, crossed out.
        cairo_set_line_width(cr, 10);
        cairo_arc(cr, 64, 64, 30, 0, 2 * std::numbers::pi);
        cairo_stroke(cr);
        cairo_move_to(cr, 40, 88);
        cairo_line_to(cr, 88, 40);
        cairo_stroke(cr);
    });
}

std::vector<uint8_t> SplashMedia::dropCashPng() {
    return drawPng(64, "cash pickup picture", [](cairo_t* cr) {
        cairo_scale(cr, 0.5, 0.5);
        badge(cr, 0.2, 0.62, 0.3, 1);
        // Two banknotes, one over the other.
        for (const double shift : {-8.0, 8.0}) {
            cairo_rectangle(cr, 30 + shift, 44 + shift, 60, 34);
            cairo_set_source_rgb(cr, 0.75, 0.95, 0.7);
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 4);
            cairo_set_source_rgb(cr, 0.1, 0.4, 0.15);
            cairo_stroke(cr);
        }
        cairo_arc(cr, 68, 69, 8, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::dropCoinPng() {
    return drawPng(64, "coin pickup picture", [](cairo_t* cr) {
        cairo_scale(cr, 0.5, 0.5);
        badge(cr, 0.93, 0.72, 0.15, 1);
        cairo_arc(cr, 64, 64, 36, 0, 2 * std::numbers::pi);
        cairo_set_line_width(cr, 8);
        cairo_set_source_rgb(cr, 0.7, 0.48, 0.05);
        cairo_stroke(cr);
        cairo_rectangle(cr, 58, 40, 12, 48);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::dropExpPng() {
    return drawPng(64, "experience pickup picture", [](cairo_t* cr) {
        cairo_scale(cr, 0.5, 0.5);
        badge(cr, 0.45, 0.25, 0.75, 1);
        // A five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? 40 : 17;
            cairo_line_to(cr, 64 + radius * std::cos(angle), 64 + radius * std::sin(angle));
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 0.9, 0.35);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::collectionSidePng() {
    return drawPng(128, "collection indicator picture", [](cairo_t* cr) {
        badge(cr, 0.1, 0.55, 0.45, 1);
        cairo_rectangle(cr, 32, 58, 64, 36);
        cairo_set_source_rgb(cr, 0.6, 0.38, 0.18);
        cairo_fill(cr);
        for (const double x : {44.0, 64.0, 84.0}) {
            cairo_arc(cr, x, 50, 11, 0, 2 * std::numbers::pi);
            cairo_set_source_rgb(cr, 1, 0.82, 0.2);
            cairo_fill(cr);
        }
    });
}

std::vector<uint8_t> SplashMedia::buffPng(double r, double g, double b) {
    return drawPng(128, "buff picture", [r, g, b](cairo_t* cr) {
        badge(cr, r, g, b, 1);
        // A white star of five points.
        for (int i = 0; i < 10; ++i) {
            const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double radius = i % 2 ? 16 : 38;
            const double x = 64 + radius * std::cos(angle), y = 66 + radius * std::sin(angle);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::taskPicturePng(double hue, const std::string& label) {
    return drawPng(128, "task picture", [hue, &label](cairo_t* cr) {
        badge(cr, 0.5 + 0.35 * std::cos(hue), 0.5 + 0.35 * std::cos(hue - 2.094),
              0.5 + 0.35 * std::cos(hue + 2.094), 1);
        cairo_set_source_rgb(cr, 1, 1, 1);
        drawText(cr, label.c_str(), 44, 64, 80);
    });
}

std::vector<std::string> SplashMedia::taskPictures() {
    return {"task_icons/default",
            "task_icons/mode_night",
            "task_icons/collection",
            "task_icons/anomaly",
            "task_icons/snetchen",
            "task_icons/minigame",
            "task_icons/craft",
            "task_icons/research",
            "task_icons/item",
            "task_icons/puzzle",
            "task_icons/repeated",
            "task_icons/character_quest",
            "icons/pier_pin",
            "icons/warehouse_pin",
            "icons/lighthouse_pin",
            "icons/harbour_lab_pin",
            "icons/dome_pin",
            "icons/archive_pin",
            "icons/mode_night",
            "icons/puzzle",
            "icons/puzzlePiece",
            "icons/puzzles",
            "icons/collections",
            "icons/repeated",
            "icons/game_pair_pin",
            "icons/game_think_pin",
            "icons/Hexagons",
            "loca_previews/pier",
            "loca_previews/warehouse",
            "loca_previews/lighthouse",
            "loca_previews/dome",
            "loca_previews/archive",
            "loca_previews/warehouse_pair",
            "loca_previews/harbour_square_hexagon",
            "loca_previews/star_garden_hexagon",
            "chars_previews/astronomer_ilya",
            "chars_previews/inspector_vera"};
}

std::vector<std::string> SplashMedia::buffPictures() {
    return {"espresso",    "hearty_meal", "double_exp",  "cheap_rooms", "big_flask",
            "lucky_charm", "extra_finds", "quick_lab",   "cheap_lab",   "golden_touch",
            "vip",         "extra_time",  "fewer_items", "puzzle_luck", "mystery_gift"};
}

std::vector<std::string> SplashMedia::itemPictures() {
    return {"ben_package",
            "bp_harbour_kit",
            "bp_telescope_lens",
            "bp_tide_chart",
            "brass_ring",
            "captain_log",
            "cat_collar",
            "chest_big",
            "chest_offer",
            "chest_small",
            "cloud_bottle",
            "coffee",
            "coin_1",
            "coin_2",
            "coin_3",
            "comet_photo",
            "energy",
            "energy_drink",
            "fan",
            "gargoyle_statue",
            "glass",
            "harbour_shells",
            "hard",
            "heater",
            "hourglass",
            "ice_crystal",
            "ink",
            "lantern_token",
            "lucky_charm",
            "mirror",
            "old_coins",
            "old_letter",
            "paper",
            "patrol_whistle",
            "pier_key",
            "racing_watch",
            "relic_bell",
            "relic_compass",
            "research_lens",
            "rusty_anchor",
            "salt",
            "sandwich",
            "shell_1",
            "shell_2",
            "shell_3",
            "shell_4",
            "ship_relics",
            "soft",
            "star_chart_1",
            "star_chart_2",
            "star_chart_3",
            "starter_pack",
            "telescope_lens",
            "tide_chart",
            "tilted_frame",
            "tower_key",
            "vip_card"};
}

std::vector<uint8_t> SplashMedia::laserCrossPng() {
    return drawPng(64, "laser cross picture", [](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 1, 0.25, 0.2, 0.9);
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 32, 32, 22, 0, 2 * std::numbers::pi);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 7);
        for (const auto& [x0, y0, x1, y1] :
             {std::array{32.0, 4.0, 32.0, 60.0}, std::array{4.0, 32.0, 60.0, 32.0}}) {
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
        }
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_arc(cr, 32, 32, 4, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    });
}

std::vector<uint8_t> SplashMedia::powerUpPng(const std::string& kind) {
    return drawPng(128, "power-up picture", [&kind](cairo_t* cr) {
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (kind == "bomb") {
            badge(cr, 0.85, 0.45, 0.15, 1);
            cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
            cairo_arc(cr, 60, 70, 28, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
            cairo_set_line_width(cr, 5);
            cairo_move_to(cr, 78, 48);
            cairo_curve_to(cr, 86, 36, 94, 36, 96, 28);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 1, 0.86, 0.2);
            cairo_arc(cr, 97, 26, 7, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        } else if (kind == "laser") {
            badge(cr, 0.7, 0.15, 0.2, 1);
            cairo_set_source_rgb(cr, 1, 0.5, 0.45);
            cairo_set_line_width(cr, 8);
            cairo_move_to(cr, 28, 100);
            cairo_line_to(cr, 100, 28);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 3);
            cairo_move_to(cr, 28, 100);
            cairo_line_to(cr, 100, 28);
            cairo_stroke(cr);
            cairo_arc(cr, 100, 28, 8, 0, 2 * std::numbers::pi);
            cairo_fill(cr);
        } else if (kind == "flashLight") {
            badge(cr, 0.15, 0.3, 0.6, 1);
            cairo_set_source_rgba(cr, 1, 0.95, 0.6, 0.85);
            cairo_move_to(cr, 58, 52);
            cairo_line_to(cr, 100, 24);
            cairo_line_to(cr, 108, 64);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 0.85, 0.85, 0.9);
            cairo_set_line_width(cr, 16);
            cairo_move_to(cr, 30, 86);
            cairo_line_to(cr, 62, 60);
            cairo_stroke(cr);
        } else {
            badge(cr, 0.2, 0.55, 0.3, 1);
            cairo_set_source_rgb(cr, 1, 0.9, 0.55);
            cairo_move_to(cr, 40, 30);
            cairo_line_to(cr, 88, 30);
            cairo_line_to(cr, 40, 98);
            cairo_line_to(cr, 88, 98);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_set_line_width(cr, 6);
            cairo_move_to(cr, 36, 28);
            cairo_line_to(cr, 92, 28);
            cairo_move_to(cr, 36, 100);
            cairo_line_to(cr, 92, 100);
            cairo_stroke(cr);
        }
    });
}

std::vector<std::pair<std::string, std::string>> SplashMedia::powerUpPictures() {
    return {{"items/bomb", "bomb"},
            {"items/laser", "laser"},
            {"items/flash_light", "flashLight"},
            {"items/over_time", "overTime"}};
}

std::vector<uint8_t> SplashMedia::dropEnergyPng() {
    constexpr int SIZE = 64;
    CairoSurface surface(SIZE, SIZE);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_arc(cr, 32, 32, 29, 0, 2 * std::numbers::pi);
    cairo_set_source_rgb(cr, 0.16, 0.5, 0.73);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    const double bolt[][2] = {{36, 8}, {18, 36}, {30, 36}, {26, 56}, {46, 26}, {34, 26}, {38, 8}};
    cairo_move_to(cr, bolt[0][0], bolt[0][1]);
    for (const auto& point : bolt) cairo_line_to(cr, point[0], point[1]);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 1, 0.86, 0.2);
    cairo_fill(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the energy picture cannot be drawn: ") +
                                    cairo_status_to_string(status));
    std::vector<uint8_t> png;
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), write, &png) != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error("the energy picture cannot be written as PNG");
    return png;
}

std::vector<OutputFile> SplashMedia::files(const std::filesystem::path& app) {
    std::vector<OutputFile> files = {
        {app / "preloader/logo.jpg", logoJpeg()},
        {app / "common/sounds/music_theme/MainTheme.mp3", mp3(synthesise(mainTheme()))},
        {app / "common/sounds/music_theme/MapTheme.mp3", mp3(synthesise(mapTheme()))},
        {app / "common/sounds/music_theme/NewspaperTheme.mp3", mp3(synthesise(newspaperTheme()))},
        {app / "common/sounds/sounds/EnterGame.mp3", mp3(synthesise(enterGame()))},
        {app / "common/sounds/sounds/OpenWindows.mp3", mp3(synthesise(openWindows()))},
        {app / "common/sounds/sounds/CloseWindow.mp3", mp3(synthesise(closeWindow()))},
        {app / "common/sounds/sounds/Click.mp3", mp3(synthesise(click()))},
        {app / "common/sounds/sounds/LevelUp.mp3", mp3(synthesise(levelUp()))},
        {app / "common/sounds/sounds/LocationLevelUp.mp3", mp3(synthesise(locationLevelUp()))},
        {app / "common/sounds/sounds/Eat.mp3", mp3(synthesise(eat()))},
        {app / "common/sounds/sounds/UseItem.mp3", mp3(synthesise(useItem()))},
        {app / "common/sounds/sounds/Collection.mp3", mp3(synthesise(collection()))},
        {app / "common/sounds/sounds/Options.mp3", mp3(synthesise(options()))},
        {app / "common/sounds/sounds/PlayerRoomExit.mp3", mp3(synthesise(playerRoomExit()))},
        {app / "common/sounds/sounds/CollectionsOpen.mp3", mp3(synthesise(collectionsOpen()))},
        {app / "common/sounds/sounds/CollectionsClose.mp3", mp3(synthesise(collectionsClose()))},
        {app / "common/sounds/sounds/TabClick.mp3", mp3(synthesise(tabClick()))},
        {app / "common/sounds/sounds/ScrollList.mp3", mp3(synthesise(scrollList()))},
        {app / "common/sounds/sounds/RemoveWish.mp3", mp3(synthesise(removeWish()))},
        {app / "common/sounds/sounds/QuestStart.mp3", mp3(synthesise(questStart()))},
        {app / "common/sounds/sounds/NewQuest.mp3", mp3(synthesise(newQuest()))},
        {app / "common/items/drop_energy.png", dropEnergyPng()},
        {app / "common/items/drop_cash.png", dropCashPng()},
        {app / "common/items/drop_coin.png", dropCoinPng()},
        {app / "common/items/drop_exp.png", dropExpPng()},
        {app / "common/items/unknow_item.png", unknownItemPng()},
        // The missing pieces of a puzzle, as its find-or-buy window shows them.
        {app / "common/items/puzzle_pieces.png", taskPicturePng(4.2, "P")},
        {app / "common/cross.png", laserCrossPng()},
        {app / "common/no_anomaly.png", noAnomalyPng()}};
    for (const auto& [name, notes] : roomTones())
        files.push_back({app / "common/sounds/sounds" / name, mp3(synthesise(notes))});
    return files;
}

std::vector<OutputFile> SplashMedia::packFiles(const std::filesystem::path& packSources) {
    std::vector<OutputFile> files = {
        {packSources / "common/task_icons/collection_side.png", collectionSidePng()},
        {packSources / "common/news/harbour_photo.png", newsPhotoPng(0.95, 0.6, 0.35)},
        {packSources / "common/news/observatory_photo.png", newsPhotoPng(0.3, 0.35, 0.6)},
        {packSources / "common/awatars/default_img.jpg", defaultAvatarJpeg()}};
    // The anomalies' pictures, as their windows and slots show them.
    for (const char* kind : {"clouds", "frost", "flip", "garguly", "race_time"})
        files.push_back({packSources / "anomaly" / (std::string(kind) + ".png"), anomalyPng(kind)});
    // The task pictures of common.zip, each with the first letter of its name.
    const auto tasks = taskPictures();
    for (size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = tasks[i].substr(tasks[i].find('/') + 1);
        const double hue = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(tasks.size());
        files.push_back(
            {packSources / "common" / (tasks[i] + ".png"), taskPicturePng(hue, name.substr(0, 1))});
    }
    // Hues around the colour circle, one a buff.
    const auto names = buffPictures();
    for (size_t i = 0; i < names.size(); ++i) {
        const double hue = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(names.size());
        files.push_back({packSources / "buffs" / (names[i] + ".png"),
                         buffPng(0.5 + 0.35 * std::cos(hue), 0.5 + 0.35 * std::cos(hue - 2.094),
                                 0.5 + 0.35 * std::cos(hue + 2.094))});
    }
    // The items' pictures, each with the first letter of its name, hues around the circle.
    const auto items = itemPictures();
    for (size_t i = 0; i < items.size(); ++i) {
        const double hue = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(items.size());
        files.push_back(
            {packSources / "items" / (items[i] + ".png"), taskPicturePng(hue, items[i].substr(0, 1))});
    }
    for (const auto& [picture, kind] : powerUpPictures())
        files.push_back({packSources / "common" / (picture + ".png"), powerUpPng(kind)});
    return files;
}

}  // namespace content
