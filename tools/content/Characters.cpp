/*
 * Draws cartoon people from two tables, one of looks (colours, hair, extras) and one of moods
 * (numbers that move the features). All shapes use one fixed frame 240 units wide, and
 * Characters::draw scales and clips that frame into the caller's box. Painting runs from back to
 * front: body, back hair, face, front hair, with the three head layers sharing one tilt and drop.
 * Later shapes cover earlier ones, so the order of the calls is part of the picture.
 */
#include "Characters.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/Error.h"

namespace content {

using drawing::Canvas;
using drawing::Colour;
using platform::core::Error;
namespace dr = drawing;

namespace {

constexpr double PI = std::numbers::pi;
// The natural frame of a figure; a portrait shows its top.
constexpr double FIGURE_WIDTH = 240, FIGURE_HEIGHT = 420, BUST_HEIGHT = 320, PORTRAIT_HEIGHT = 240;

Colour hex(const char* text) {
    return Colour::parse(text);
}

enum class Hair { Bob, Bun, Long, Short, Curly, Cap };

// looks() fills this by position, so a new or moved member shifts the values of every entry. The
// two flags may be left out and are then false.
struct Look {
    Colour skin, hair, clothes, accent, eyes;
    Hair style;
    bool glasses = false, beard = false;
};

// Built on the first call and kept until the program ends, so references and iterators into it
// stay valid. The keys are the names callers pass to Characters::draw.
const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> all = {
        {"assistant",
         {hex("#f2c9a8"), hex("#9a4a2a"), hex("#2f7a7a"), hex("#f4ecd6"), hex("#3a7a4a"), Hair::Bob}},
        {"inspector_vera",
         {hex("#e8b890"), hex("#3a2a22"), hex("#c8a878"), hex("#b03a2e"), hex("#5a3a22"), Hair::Bun}},
        {"festival_host",
         {hex("#f0c8a0"), hex("#e0b850"), hex("#8e44ad"), hex("#f1c40f"), hex("#2a6a9a"), Hair::Curly}},
        {"astronomer_ilya",
         {hex("#e8c0a0"), hex("#8a8a90"), hex("#2c3e6a"), hex("#c9a640"), hex("#3a4a6a"), Hair::Short, true,
          true}},
        {"dockmaster_oleg",
         {hex("#d8a880"), hex("#5a3a22"), hex("#24406a"), hex("#e8e0d0"), hex("#3a3a3a"), Hair::Cap, false,
          true}},
        {"keeper_mira",
         {hex("#eac4a4"), hex("#c8c8cc"), hex("#6a4a7a"), hex("#d8b060"), hex("#4a5a3a"), Hair::Long}},
        {"player",
         {hex("#eebf9a"), hex("#5a3a22"), hex("#4a5560"), hex("#c8a878"), hex("#4a3a2a"), Hair::Cap}},
    };
    return all;
}

// How a mood sets the face: the brows' tilt (inner end up is positive) and height, the
// eyes' opening, the mouth's curve (a smile is positive) and whether it is open, and the
// head's tilt and drop.
struct Mood {
    // Filled by position in moods(). eyeOpen scales a half-height of 9 units, headTilt is in
    // degrees, and browLift and headDrop are frame units; a negative headDrop raises the head.
    double browTilt, browLift, eyeOpen, mouthCurve, mouthOpen, headTilt, headDrop;
    // Chooses joined hands over hanging arms and keeps the shoulders up; face() also requires it
    // for the upward gaze.
    bool hopefulPose;
};

const std::map<std::string, Mood>& moods() {
    static const std::map<std::string, Mood> all = {
        {"normal", {0, 0, 1, 0.15, 0, 0, 0, true}},      {"hopeful", {0.35, 5, 1.1, 0.45, 0, -4, -4, true}},
        {"sad", {0.6, 2, 0.55, -0.6, 0, 8, 10, false}},  {"smile", {0, 3, 0.9, 0.9, 0.35, 0, 0, true}},
        {"small_smile", {0, 1, 1, 0.45, 0, 0, 0, true}}, {"angry", {-0.6, -3, 0.8, -0.35, 0, 0, 2, false}},
        {"funny", {0.1, 6, 0.3, 1, 0.8, -6, 0, true}},   {"surprised", {0.1, 10, 1.35, 0, 1, 0, -2, true}},
    };
    return all;
}

// The part of the hair behind the head, painted before face() so that the face covers its middle.
// Short hair and the cap have nothing there.
void backHair(Canvas& c, const Look& l) {
    const dr::Style hair = dr::lit(l.hair, 1.6);
    switch (l.style) {
        case Hair::Bob:
            c.moveTo(62, 110)
                .curveTo(56, 40, 184, 40, 178, 110)
                .lineTo(184, 176)
                .curveTo(150, 186, 90, 186, 56, 176);
            c.close().fill(hair);
            break;
        case Hair::Long:
            c.moveTo(60, 110)
                .curveTo(54, 40, 186, 40, 180, 110)
                .lineTo(178, 226)
                .curveTo(150, 236, 90, 236, 62, 226);
            c.close().fill(hair);
            break;
        case Hair::Bun:
            c.circle(120, 34, 26).fill(hair);
            c.moveTo(66, 112)
                .curveTo(60, 44, 180, 44, 174, 112)
                .lineTo(170, 140)
                .lineTo(70, 140)
                .close()
                .fill(hair);
            break;
        case Hair::Curly:
            for (int i = 0; i < 11; ++i) {
                // With y pointing down, angles from PI to 2 PI run over the top of the head. The
                // eleven curls go from 0.95 PI to 2.05 PI, so the row starts and ends just below
                // ear-to-ear level.
                const double a = PI * (0.95 + i * 0.11);
                c.circle(120 + 70 * std::cos(a), 112 + 74 * std::sin(a), 24);
            }
            for (const double y : {130.0, 160.0, 186.0}) c.circle(60, y, 22).circle(180, y, 22);
            // One fill for all the curls: the gradient is spread over the extents of the whole
            // path, so the light falls across the head and not on each curl apart.
            c.fill(hair);
            break;
        case Hair::Short:
        case Hair::Cap:
            break;
    }
}

// The fringe or headgear, painted after face() so that it lies over the forehead.
void frontHair(Canvas& c, const Look& l) {
    const dr::Style hair = dr::lit(l.hair, 1.4);
    switch (l.style) {
        case Hair::Bob:
        case Hair::Long:
            c.moveTo(66, 100)
                .curveTo(70, 46, 170, 40, 176, 100)
                .curveTo(150, 74, 110, 66, 66, 100)
                .close()
                .fill(hair);
            break;
        case Hair::Bun:
            c.moveTo(68, 104)
                .curveTo(70, 50, 170, 50, 172, 104)
                .curveTo(140, 70, 100, 70, 68, 104)
                .close()
                .fill(hair);
            break;
        case Hair::Curly:
            // Curls further from the middle sit lower, following the brow: x 108 gives y 69.6 and
            // x 84 gives y 76.8.
            for (const double x : {84.0, 108.0, 132.0, 156.0}) c.circle(x, 66 + std::abs(x - 120) * 0.3, 16);
            c.fill(hair);
            break;
        case Hair::Short:
            c.moveTo(68, 100)
                .curveTo(68, 46, 172, 46, 172, 100)
                .curveTo(160, 76, 90, 70, 68, 100)
                .close()
                .fill(hair);
            break;
        case Hair::Cap:
            // The cap takes its colours from the clothes. The brim is painted after the crown to
            // cover its lower edge, and the two small triangles let some hair show at the temples.
            c.moveTo(64, 84)
                .curveTo(64, 30, 176, 30, 176, 84)
                .close()
                .fill(dr::lit(l.clothes.darker(0.2), 1.6));
            c.moveTo(56, 86)
                .curveTo(90, 74, 150, 74, 190, 88)
                .lineTo(186, 98)
                .curveTo(150, 88, 90, 88, 58, 96)
                .close();
            c.fill(dr::lit(l.clothes.darker(0.4), 1.4));
            c.rect(92, 48, 20, 14, 3).fill(dr::lit(l.accent, 1));
            c.moveTo(66, 100).lineTo(66, 120).lineTo(74, 104).close().fill(dr::flat(l.hair));
            c.moveTo(174, 100).lineTo(174, 120).lineTo(166, 104).close().fill(dr::flat(l.hair));
            break;
    }
}

void eye(Canvas& c, const Look& l, const Mood& m, double cx, double cy, bool lookUp, bool lookDown) {
    const double open = 9 * m.eyeOpen;
    if (m.eyeOpen < 0.4) {  // squeezed shut with laughter
        c.arc(cx, cy + 3, 9, PI * 1.15, PI * 1.85).stroke(hex("#2b2118"), 3);
        return;
    }
    c.ellipse(cx, cy, 11, open).fill(dr::flat(hex("#fbf8f2"), 1.2));
    const double dy = lookUp ? -2.5 : (lookDown ? 3 : 0);
    // The clip keeps the iris inside the white: at eyeOpen 0.55 the white reaches only 4.95 units
    // up and down, while the iris has radius 6.5. The clip is lifted again before the lid line,
    // which is wider than the eye.
    c.save();
    c.ellipse(cx, cy, 11, open);
    cairo_clip(c.cr());
    c.circle(cx, cy + dy, 6.5).fill(dr::round(l.eyes, 0));
    c.circle(cx, cy + dy, 3).fill(dr::flat(hex("#1a1410")));
    c.circle(cx - 2.5, cy + dy - 2.5, 1.8).fill(dr::flat(hex("#ffffff")));
    c.restore();
    // A lid line marks a half-closed eye. The limit is strict, so of the present moods only "sad"
    // at 0.55 gets one: "angry" is exactly 0.8, and "funny" at 0.3 has already returned.
    if (m.eyeOpen < 0.8)
        c.moveTo(cx - 12, cy - open + 1).lineTo(cx + 12, cy - open + 1).stroke(l.skin.darker(0.35), 2.5);
}

void face(Canvas& c, const Look& l, const Mood& m) {
    c.ellipse(120, 112, 52, 62).fill(dr::round(l.skin, 1.6));
    c.ellipse(68, 116, 8, 13).fill(dr::lit(l.skin.darker(0.05), 1.2));
    c.ellipse(172, 116, 8, 13).fill(dr::lit(l.skin.darker(0.05), 1.2));
    // With the present moods only "hopeful" looks up and only "sad" looks down. "sad" has the
    // steeper brows but lacks the pose, and "funny" has narrow eyes but a smiling mouth.
    const bool up = m.hopefulPose && m.browTilt > 0.2, down = m.eyeOpen < 0.7 && m.mouthCurve < 0;
    eye(c, l, m, 100, 108, up, down);
    eye(c, l, m, 140, 108, up, down);
    // A smaller y is higher, so the lift is subtracted. For "sad" browY is 90, with the inner end
    // at 85.2 and the outer at 93; for "angry" it is 95, with the ends at 99.8 and 92, which makes
    // a frown.
    const double browY = 92 - m.browLift;
    for (const double side : {-1.0, 1.0}) {
        const double inner = 120 + side * 8, outer = 120 + side * 32;
        c.moveTo(inner, browY - m.browTilt * 8).lineTo(outer, browY + m.browTilt * 5);
        c.stroke(l.hair.darker(0.2), 4);
    }
    c.moveTo(120, 114).curveTo(116, 128, 118, 132, 124, 131).stroke(l.skin.darker(0.3), 2);
    for (const double x : {92.0, 148.0}) c.ellipse(x, 134, 9, 5).fill(dr::flat(hex("#e88a8a50")));
    const double mouthY = 146, width = 17, curve = m.mouthCurve * 10;
    if (m.mouthOpen > 0) {
        c.moveTo(120 - width, mouthY)
            .curveTo(120 - width * 0.6, mouthY + 4 + curve + m.mouthOpen * 10, 120 + width * 0.6,
                     mouthY + 4 + curve + m.mouthOpen * 10, 120 + width, mouthY);
        // A broad smile closes with a straight upper edge. Other open mouths get a second curve
        // back to the start: for "surprised" the control points lie at y 160 below and 140 above,
        // which makes a rounded opening.
        if (m.mouthCurve > 0.5)
            c.close();
        else
            c.curveTo(120 + width * 0.6, mouthY - m.mouthOpen * 6, 120 - width * 0.6,
                      mouthY - m.mouthOpen * 6, 120 - width, mouthY);
        c.fill(dr::flat(hex("#8a2a2a"), 1.5));
    } else {
        // The corners move against the middle. "sad" gives curve -6, so the corners sit at 147.8
        // and the control points at 140; "small_smile" gives 4.5, with corners at 144.65 and
        // control points at 150.5.
        c.moveTo(120 - width, mouthY - curve * 0.3)
            .curveTo(120 - width * 0.4, mouthY + curve, 120 + width * 0.4, mouthY + curve, 120 + width,
                     mouthY - curve * 0.3);
        c.stroke(hex("#9a3a3a"), 3.5);
    }
    if (l.glasses) {
        c.circle(100, 108, 15).circle(140, 108, 15).stroke(hex("#2b2118"), 3);
        c.moveTo(115, 106).lineTo(125, 106).stroke(hex("#2b2118"), 3);
    }
    // Comes after the mouth, so that the moustache stroke lies over it.
    if (l.beard) {
        c.moveTo(70, 124).curveTo(74, 196, 166, 196, 170, 124).curveTo(160, 160, 80, 160, 70, 124).close();
        c.fill(dr::lit(l.hair, 1.4));
        c.moveTo(104, 150).curveTo(112, 144, 128, 144, 136, 150).stroke(l.hair.darker(0.25), 5);
    }
}

void body(Canvas& c, const Look& l, const Mood& m) {
    // Without the hopeful pose the shoulders sink by 8 units, while the collar points at y 188
    // stay where the neck meets the clothes.
    const double drop = m.hopefulPose ? 0 : 8;
    c.rect(102, 158, 36, 40, 8).fill(dr::lit(l.skin.darker(0.08), 1.4));
    c.moveTo(34, 250 + drop).curveTo(36, 206 + drop, 70, 192 + drop, 100, 188);
    c.lineTo(140, 188).curveTo(170, 192 + drop, 204, 206 + drop, 206, 250 + drop);
    c.lineTo(214, 420).lineTo(26, 420).close().fill(dr::lit(l.clothes, 1.8));
    c.polygon({{100, 188}, {120, 232}, {140, 188}}).fill(dr::lit(l.accent, 1.2));
    c.moveTo(100, 188).lineTo(86, 250).lineTo(120, 232).moveTo(140, 188).lineTo(154, 250).lineTo(120, 232);
    c.stroke(l.clothes.darker(0.4), 2.5);
    for (const double y : {268.0, 312.0, 356.0}) c.circle(120, y, 4).fill(dr::round(l.accent.darker(0.2), 1));
    const dr::Style sleeve = dr::lit(l.clothes.darker(0.1), 1.6);
    const dr::Style hand = dr::round(l.skin, 1.4);
    // The arms come after the trunk and its buttons. The joined hands cover the middle button at y
    // 312.
    if (m.hopefulPose) {
        // Hands held together at the chest.
        c.moveTo(44, 250)
            .curveTo(40, 320, 70, 336, 112, 312)
            .lineTo(104, 290)
            .curveTo(80, 300, 72, 290, 76, 250)
            .close();
        c.fill(sleeve);
        c.moveTo(196, 250)
            .curveTo(200, 320, 170, 336, 128, 312)
            .lineTo(136, 290)
            .curveTo(160, 300, 168, 290, 164, 250)
            .close();
        c.fill(sleeve);
        c.ellipse(120, 302, 20, 16).fill(hand);
        c.moveTo(112, 294).lineTo(112, 310).moveTo(120, 292).lineTo(120, 312).moveTo(128, 294).lineTo(128,
                                                                                                      310);
        c.stroke(l.skin.darker(0.3), 1.2);
    } else {
        // Arms hanging by the sides.
        c.moveTo(40, 256)
            .curveTo(32, 320, 34, 360, 40, 396)
            .lineTo(66, 396)
            .curveTo(66, 350, 68, 300, 72, 262)
            .close();
        c.fill(sleeve);
        c.moveTo(200, 256)
            .curveTo(208, 320, 206, 360, 200, 396)
            .lineTo(174, 396)
            .curveTo(174, 350, 172, 300, 168, 262)
            .close();
        c.fill(sleeve);
        c.ellipse(53, 404, 13, 16).fill(hand);
        c.ellipse(187, 404, 13, 16).fill(hand);
    }
}

}  // namespace

void Characters::draw(Canvas& canvas, const std::string& look, const std::string& mood, Framing framing,
                      double width, double height) {
    // The content:: prefix is needed: inside the class a plain looks() would find the static
    // member that returns names. Both lookups come before any drawing, so an unknown name leaves
    // the canvas untouched.
    const auto l = content::looks().find(look);
    if (l == content::looks().end()) throw Error("\"" + look + "\" is not a drawn character");
    const auto m = content::moods().find(mood);
    if (m == content::moods().end()) throw Error("\"" + mood + "\" is not a mood of the drawn characters");
    const double frameHeight = framing == Framing::Figure ? FIGURE_HEIGHT
                               : framing == Framing::Bust ? BUST_HEIGHT
                                                          : PORTRAIT_HEIGHT;
    // The smaller ratio keeps the proportions and the rest becomes equal margins. A figure in a
    // box of 300 by 840 gets min(1.25, 2) = 1.25 and is moved down by (840 - 525) / 2 = 157.5.
    const double fit = std::min(width / FIGURE_WIDTH, height / frameHeight);
    canvas.save();
    canvas.translate((width - FIGURE_WIDTH * fit) / 2, (height - frameHeight * fit) / 2);
    canvas.scale(fit, fit);
    // The whole body is drawn for each framing; this clip is what cuts a bust or a portrait off at
    // its lower edge.
    canvas.rect(0, 0, FIGURE_WIDTH, frameHeight);
    cairo_clip(canvas.cr());
    body(canvas, l->second, m->second);
    canvas.save();
    canvas.translate(0, m->second.headDrop);
    // Turns the head about a point at the neck, so the chin stays over the collar while the crown
    // swings.
    canvas.rotate(m->second.headTilt, 120, 170);
    backHair(canvas, l->second);
    face(canvas, l->second, m->second);
    frontHair(canvas, l->second);
    canvas.restore();
    canvas.restore();
}

// The names come out sorted, since the map orders its keys; moods() works the same way.
std::vector<std::string> Characters::looks() {
    std::vector<std::string> out;
    for (const auto& [name, look] : content::looks()) out.push_back(name);
    return out;
}

std::vector<std::string> Characters::moods() {
    std::vector<std::string> out;
    for (const auto& [name, mood] : content::moods()) out.push_back(name);
    return out;
}

}  // namespace content
