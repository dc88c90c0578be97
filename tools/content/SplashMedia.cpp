/*
 * Draws the logo and newspaper photos with cairo, turns tables of notes into MP3 data with LAME,
 * and returns the results as bytes paired with target paths. The callers' way in is files() for
 * the application folder and packFiles() for the pack sources; both build everything in memory and
 * add the pictures made by Pictures. A sound takes one path: its note table goes through
 * synthesise() to 16-bit mono samples, then through mp3() to encoded bytes. Those two steps must
 * agree on SAMPLE_RATE, or pitch and length would shift. A failed drawing or encoding throws an
 * Error, so the caller gets no partial list.
 */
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
#include "Pictures.h"
#include "platform/core/Error.h"

namespace content {

namespace {

// stb hands over the JPEG in pieces, one call after another, so each piece is appended to the
// vector that came in as the context. The signature is fixed by stb's callback type.
void writeTo(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(context);
    const auto* begin = static_cast<const uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

// Centres the inked part of the text, not its advance, on centreX. x_bearing is the gap between
// the pen and the first ink, so it is taken off too: with a width of 400 and a bearing of 10, a
// centre of 667 puts the pen at 457 and the ink from 467 to 867.
void drawText(cairo_t* cr, const char* text, double size, double centreX, double baseline) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_move_to(cr, centreX - extents.width / 2 - extents.x_bearing, baseline);
    cairo_show_text(cr, text);
}

}  // namespace

// Paints from back to front, checks cairo once, then repacks the pixels as RGB triples for stb,
// which takes no cairo format.
std::vector<uint8_t> SplashMedia::logoJpeg() {
    CairoSurface surface(LOGO_WIDTH, LOGO_HEIGHT);
    cairo_t* cr = cairo_create(surface.get());
    // Night sky over the city, a magnifier and the title.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, LOGO_HEIGHT);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.07, 0.16);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.16, 0.20, 0.34);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference while the pattern is its source; this gives back the one
    // from creation.
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 0.04, 0.05, 0.09);
    // The remainders vary the buildings without random numbers, so each run draws the same
    // skyline. Building 1 is 70 + 37 = 107 wide and 120 + 53 = 173 high: it starts at x 96, its
    // top is at y 577, and it overlaps building 2, which starts at 192. The rectangles gather in
    // one path and are filled together after the loop.
    for (int i = 0; i < 14; ++i) {
        const double width = 70 + (i * 37) % 60;
        const double height = 120 + (i * 53) % 170;
        cairo_rectangle(cr, i * 96.0, LOGO_HEIGHT - height, width, height);
    }
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.95, 0.78, 0.32);
    cairo_set_line_width(cr, 18);
    // cairo_arc joins itself to a current point with a line if there is one. The fill above has
    // emptied the path, so the ring starts clean.
    cairo_arc(cr, 667, 300, 110, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 30);
    // The handle starts on the ring: 78 right and 78 down from the centre is a distance of about
    // 110, the radius. Move the two together.
    cairo_move_to(cr, 745, 378);
    cairo_line_to(cr, 850, 483);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    drawText(cr, "KESTROVA", 96, 667, 620);
    // cairo keeps the first error in the context and ignores later drawing, so one check covers
    // all the calls above. It must be read before the context is destroyed.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the logo cannot be drawn: ") +
                                    cairo_status_to_string(status));

    // cairo keeps premultiplied BGRA words; the picture is opaque, so only the order changes.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // The stride counts bytes and may be larger than four times the width, so rows are found from
    // the byte pointer and only then read as 32-bit words.
    const int stride = cairo_image_surface_get_stride(surface.get());
    std::vector<uint8_t> rgb(static_cast<size_t>(LOGO_WIDTH) * LOGO_HEIGHT * 3);
    for (int y = 0; y < LOGO_HEIGHT; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < LOGO_WIDTH; ++x) {
            const uint32_t pixel = row[x];
            // Rows in the output are packed without padding: pixel x 2 of row 1 starts at (1334 +
            // 2) * 3 = 4008.
            uint8_t* out = &rgb[(static_cast<size_t>(y) * LOGO_WIDTH + x) * 3];
            // Shifting the word, not reading its bytes, keeps this independent of byte order. A
            // pixel 0xFF0D1229 gives 0D, 12, 29, and the alpha on top is dropped.
            out[0] = static_cast<uint8_t>(pixel >> 16);
            out[1] = static_cast<uint8_t>(pixel >> 8);
            out[2] = static_cast<uint8_t>(pixel);
        }
    }
    std::vector<uint8_t> jpeg;
    // Three components per pixel at quality 88. stb reports failure as 0, and the bytes arrive in
    // jpeg through writeTo.
    if (stbi_write_jpg_to_func(&writeTo, &jpeg, LOGO_WIDTH, LOGO_HEIGHT, 3, rgb.data(), 88) == 0)
        throw platform::core::Error("the logo cannot be written as JPEG");
    return jpeg;
}

// Notes are laid end to end, and time starts at zero again for each one, so each has its own
// attack and two equal notes in a row sound as two strokes. An empty list gives no samples.
std::vector<int16_t> SplashMedia::synthesise(const std::vector<Note>& notes) {
    std::vector<int16_t> samples;
    for (const Note& note : notes) {
        // Half a second becomes 11025 samples. The count is unsigned, so a note's length must not
        // be negative.
        const auto count = static_cast<size_t>(std::lround(note.seconds * SAMPLE_RATE));
        for (size_t i = 0; i < count; ++i) {
            const double t = static_cast<double>(i) / SAMPLE_RATE;
            // The volume climbs from 0 to 1 over the first 10 ms, about 220 samples; starting at
            // full volume would be heard as a click.
            const double attack = std::min(1.0, t / 0.01);
            // The decay is scaled to the note's length, so a short and a long note both fall to
            // about 5% (e to the -3) by their end. The lower limit keeps the divisor above zero.
            const double envelope = attack * std::exp(-3.0 * t / std::max(note.seconds, 0.01));
            // The pitch plus its octave at 0.3 of the strength. The sum stays within 1.3 either
            // way, which is the divisor used below.
            const double tone = std::sin(2 * std::numbers::pi * note.frequency * t) +
                                0.3 * std::sin(4 * std::numbers::pi * note.frequency * t);
            const double value = note.frequency > 0 ? 0.35 * envelope * tone : 0;
            // The division by 1.3 brings the tone back to at most 1, so the peak is 0.35 * 32767,
            // about 11468. That fits 16 bits with room to spare; raising 0.35 above 1 could
            // overflow the cast.
            samples.push_back(static_cast<int16_t>(std::lround(value * 32767 / 1.3)));
        }
    }
    return samples;
}

// Each call makes its own encoder, and the unique_ptr closes it on a normal return as well as on a
// throw. The samples are taken as mono at SAMPLE_RATE.
std::vector<uint8_t> SplashMedia::mp3(const std::vector<int16_t>& samples) {
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), &lame_close);
    if (!lame) throw platform::core::Error("the MP3 encoder does not start");
    // The settings have to be made before lame_init_params, which checks them and prepares the
    // encoder.
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
    // The same rate in and out means LAME does not resample.
    lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
    lame_set_brate(lame.get(), 48);
    lame_set_quality(lame.get(), 5);
    // No encoder tag: the same tune always gives the same bytes.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw platform::core::Error("the MP3 encoder refuses its settings");
    std::vector<int16_t> input = samples;
    // LAME's worst case for one call is 1.25 times the samples plus 7200 bytes. 11025 samples
    // reserve 13781 + 7200 = 20981 bytes, far more than 48 kbit/s fills.
    std::vector<uint8_t> out(static_cast<size_t>(1.25 * static_cast<double>(input.size())) + 7200);
    // A result of zero or more is the number of bytes written, a negative one an error code. With
    // one channel the right-hand buffer carries nothing new, so the same samples are passed twice.
    const int encoded =
        lame_encode_buffer(lame.get(), input.data(), input.data(), static_cast<int>(input.size()), out.data(),
                           static_cast<int>(out.size()));
    if (encoded < 0) throw platform::core::Error("the MP3 encoder failed: " + std::to_string(encoded));
    std::vector<uint8_t> tail(7200);
    // LAME holds back samples until a frame is full. The flush pads and writes out the rest;
    // without it the end of the tune would be missing.
    const int flushed = lame_encode_flush(lame.get(), tail.data(), static_cast<int>(tail.size()));
    if (flushed < 0) throw platform::core::Error("the MP3 encoder failed: " + std::to_string(flushed));
    // The buffer still has its worst-case size, so it is cut to the bytes really written before
    // the tail is added. Otherwise unused zeros would lie between the two.
    out.resize(static_cast<size_t>(encoded));
    out.insert(out.end(), tail.begin(), tail.begin() + flushed);
    return out;
}

// The notes last 7.25 seconds together. The closing rest is encoded as silence, so the pause
// between repeats is part of the file and needs nothing from the player.
std::vector<SplashMedia::Note> SplashMedia::mainTheme() {
    // A minor phrase, slow, with a rest before it comes round again.
    return {{220.0, 0.5}, {261.6, 0.5}, {329.6, 0.5}, {293.7, 0.75}, {261.6, 0.25},
            {246.9, 0.5}, {220.0, 1.0}, {0, 0.25},    {196.0, 0.5},  {246.9, 0.5},
            {293.7, 0.5}, {261.6, 1.0}, {0, 0.5}};
}

// Six seconds in all, in two halves of three seconds; the second half begins with the short rest.
std::vector<SplashMedia::Note> SplashMedia::mapTheme() {
    // A lighter major walk for the town, looping after a rest.
    return {{261.6, 0.4}, {329.6, 0.4}, {392.0, 0.4}, {440.0, 0.6}, {392.0, 0.4}, {329.6, 0.8},
            {0, 0.3},     {293.7, 0.4}, {349.2, 0.4}, {440.0, 0.4}, {392.0, 1.0}, {0, 0.5}};
}

// 4.5 seconds in all. The opening pitch comes twice as two separate entries, which strikes it
// again; one entry of 0.5 would hold it instead.
std::vector<SplashMedia::Note> SplashMedia::newspaperTheme() {
    // A brisk march of the printing presses, round again after a rest.
    return {{392.0, 0.25}, {392.0, 0.25}, {523.3, 0.5},  {493.9, 0.25}, {440.0, 0.25}, {392.0, 0.5},
            {0, 0.25},     {349.2, 0.25}, {440.0, 0.25}, {523.3, 0.5},  {587.3, 0.75}, {0, 0.5}};
}

// The same four pitches as levelUp(), with the last one held for 0.35 seconds and not 0.5.
std::vector<SplashMedia::Note> SplashMedia::newQuest() {
    return {{523.3, 0.1}, {659.3, 0.1}, {784.0, 0.1}, {1046.5, 0.35}};
}

std::vector<SplashMedia::Note> SplashMedia::enterGame() {
    return {{659.3, 0.12}, {880.0, 0.12}, {1318.5, 0.4}};
}

// Mirrored by closeWindow(): the two pitches change places while the lengths stay, so a change
// here usually belongs there too.
std::vector<SplashMedia::Note> SplashMedia::openWindows() {
    return {{523.3, 0.08}, {784.0, 0.16}};
}

std::vector<SplashMedia::Note> SplashMedia::closeWindow() {
    return {{784.0, 0.08}, {523.3, 0.16}};
}

// At 50 ms, a fifth of the tone is the attack of synthesise(). A much shorter note would end
// before reaching full volume.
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

// collectionsClose() plays these three pitches backwards with the same lengths.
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
    // files() uses the names as file names in the same folder as its own list, so they must differ
    // from each other and from that list. Some entries are pairs that mirror each other, such as
    // PauseStart and PauseStop. The two Timer entries are a 0.04 second tick filled up with rest
    // to exactly 1 and 0.5 seconds, so played end to end they tick once and twice a second.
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
            {"Timer20s.mp3", {{880.0, 0.04}, {0, 0.96}}},
            {"Timer10s.mp3", {{1046.5, 0.04}, {0, 0.46}}}};
}

namespace {

// A transparent square picture drawn by `draw`, as PNG bytes.
std::vector<uint8_t> drawPng(int size, const char* what, const std::function<void(cairo_t*)>& draw) {
    CairoSurface surface(size, size);
    cairo_t* cr = cairo_create(surface.get());
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    // SOURCE replaces the pixels, alpha included. Under OVER, painting a fully transparent colour
    // would change nothing, so the operator is switched back only after the clearing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The callback only borrows the context: it must neither destroy it nor keep it.
    draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the ") + what +
                                    " cannot be drawn: " + cairo_status_to_string(status));
    std::vector<uint8_t> png;
    // cairo calls this repeatedly with successive pieces of the PNG. It captures nothing, so that
    // it can turn into the plain function pointer cairo expects; the vector travels as the
    // closure.
    const auto write = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), write, &png) != CAIRO_STATUS_SUCCESS)
        throw platform::core::Error(std::string("the ") + what + " cannot be written as PNG");
    return png;
}

}  // namespace

// The channels run from 0 to 1, as cairo takes them. The sky fills the whole square, so the
// transparent ground of drawPng() does not show, and the roofs come last to cover the lower edge
// of the sun.
std::vector<uint8_t> SplashMedia::newsPhotoPng(double r, double g, double b) {
    return drawPng(256, "newspaper photo", [r, g, b](cairo_t* cr) {
        cairo_rectangle(cr, 0, 0, 256, 256);
        cairo_set_source_rgb(cr, r, g, b);
        cairo_fill(cr);
        // A low sun and the roofs of the town against it.
        cairo_arc(cr, 180, 110, 34, 0, 2 * std::numbers::pi);
        cairo_set_source_rgb(cr, 1, 0.93, 0.7);
        cairo_fill(cr);
        // The points run along the skyline from left to right, a smaller y being a higher roof.
        // The last two are the bottom corners, which close the shape into an area that can be
        // filled.
        const double roofs[][2] = {{0, 190},   {30, 160},  {60, 190},  {80, 140},  {110, 140}, {120, 170},
                                   {150, 120}, {180, 170}, {210, 150}, {256, 180}, {256, 256}, {0, 256}};
        cairo_move_to(cr, roofs[0][0], roofs[0][1]);
        for (const auto& point : roofs) cairo_line_to(cr, point[0], point[1]);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.18);
        cairo_fill(cr);
    });
}

// A note table becomes a file only by being listed here or in roomTones(). All the encoding
// happens during this call, before anything is returned.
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
        {app / "common/sounds/sounds/NewQuest.mp3", mp3(synthesise(newQuest()))}};
    // The names are joined to the folder as they stand, extension included.
    for (const auto& [name, notes] : roomTones())
        files.push_back({app / "common/sounds/sounds" / name, mp3(synthesise(notes))});
    for (OutputFile& picture : Pictures::appFiles(app)) files.push_back(std::move(picture));
    return files;
}

// Both photos share one drawing and differ only in the colour of the sky.
std::vector<OutputFile> SplashMedia::packFiles(const std::filesystem::path& packSources) {
    std::vector<OutputFile> files = {
        {packSources / "common/news/harbour_photo.png", newsPhotoPng(0.95, 0.6, 0.35)},
        {packSources / "common/news/observatory_photo.png", newsPhotoPng(0.3, 0.35, 0.6)}};
    for (OutputFile& picture : Pictures::packFiles(packSources)) files.push_back(std::move(picture));
    return files;
}

}  // namespace content
