/*
 * Draws a named object into a box of any size. The name is looked up in a table that holds a
 * design size, a default colour and a drawing function; the design is then scaled to fit, centred
 * and painted by that function. The functions work in their own design coordinates, paint from
 * back to front and derive most shades from the one colour they are given. A few helpers for
 * boards, ropes and flames are shared, and some objects reuse others. The graphics state is saved
 * around the function, so it may leave a transform or a fill rule behind.
 */
#include "Objects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/Error.h"

namespace content {

using drawing::Canvas;
using drawing::Colour;
using drawing::Point;
using platform::core::Error;
namespace dr = drawing;

namespace {

constexpr double PI = std::numbers::pi;

// For literals in this file. A malformed one throws when it is evaluated, which for a colour
// inside a drawing function is when that object is drawn.
Colour hex(const char* text) {
    return Colour::parse(text);
}

// These constants are parsed during static initialisation, so a malformed literal here would throw
// before main and end the program.
const Colour IRON = hex("#4a4f57");
const Colour BRASS = hex("#c9a640");
const Colour GLASS = hex("#bfe3f0");
const Colour ROPE = hex("#b8925a");
const Colour PAPER = hex("#f3ead2");
const Colour INK = hex("#2b2118");
const Colour WOOD = hex("#8a6238");
const Colour LEAF = hex("#4f8a3c");

// A board with its grain along its length.
void plank(Canvas& c, double x, double y, double w, double h, const Colour& wood) {
    // The corner radius follows the thinner side, so a long board does not get bulging ends: 94 by
    // 24.7 gives a radius of about 3.
    c.rect(x, y, w, h, std::min(w, h) * 0.12).fill(dr::lit(wood, 1.2));
    // The grain follows the longer side; a square counts as lying across.
    const bool across = w >= h;
    // Two grain lines, at one and two thirds of the thickness. They bend 1.2 units one way and
    // then the other, and stop 8 percent short of both ends.
    for (int i = 1; i < 3; ++i) {
        if (across) {
            const double gy = y + h * i / 3;
            c.moveTo(x + w * 0.08, gy)
                .curveTo(x + w * 0.4, gy - 1.2, x + w * 0.6, gy + 1.2, x + w * 0.92, gy);
        } else {
            const double gx = x + w * i / 3;
            c.moveTo(gx, y + h * 0.08)
                .curveTo(gx - 1.2, y + h * 0.4, gx + 1.2, y + h * 0.6, gx, y + h * 0.92);
        }
        c.stroke(wood.darker(0.3).withAlpha(0.6), 0.9);
    }
}

// The current path stroked as a twisted rope.
void rope(Canvas& c, const Colour& colour, double width) {
    // The path is painted twice, but a paint call clears it. The copy taken before the tube is
    // appended again for the dashes that suggest the twist.
    cairo_t* cr = c.cr();
    cairo_path_t* path = cairo_copy_path(cr);
    c.tube(colour, width);
    cairo_append_path(cr, path);
    // Dashes and gaps scale with the rope, so the twist looks alike at any width: at width 9 the
    // pattern is 2.7 on and 4.5 off, repeating every 7.2 units.
    const double dash[] = {width * 0.3, width * 0.5};
    cairo_set_dash(cr, dash, 2, 0);
    c.stroke(colour.darker(0.4).withAlpha(0.75), width * 0.55);
    // The dash pattern belongs to the context and outlives the stroke; left set, it would break up
    // the lines of whatever is drawn next.
    cairo_set_dash(cr, nullptr, 0, 0);
    // cairo_copy_path hands ownership to the caller, so the copy must be freed here.
    cairo_path_destroy(path);
}

// A translucent white spot, flattened to 55 percent of its width: a radius of 4 gives 4 by 2.2.
void glint(Canvas& c, double x, double y, double r) {
    c.ellipse(x, y, r, r * 0.55).fill(dr::flat(hex("#ffffffa0")));
}

// ---- the listed items of the pier ----

void anchor(Canvas& c, const Colour& m) {
    c.ring(55, 12, 10, 5).fill(dr::lit(m));
    c.rect(50, 18, 10, 92, 4).fill(dr::lit(m));
    c.rect(20, 25, 70, 9, 4).fill(dr::lit(m.lighter(0.1)));
    c.circle(20, 29.5, 6).fill(dr::round(m));
    c.circle(90, 29.5, 6).fill(dr::round(m));
    // The arms are one curve, symmetric about the shank at x = 55: both ends lie 41 units from it.
    // The flukes and the ball painted afterwards cover the tube's round ends and its lowest point.
    c.moveTo(14, 80).curveTo(16, 112, 40, 122, 55, 122).curveTo(70, 122, 94, 112, 96, 80);
    c.tube(m, 11);
    c.polygon({{2, 88}, {11, 60}, {24, 86}}).fill(dr::lit(m));
    c.polygon({{86, 86}, {99, 60}, {108, 88}}).fill(dr::lit(m));
    c.circle(55, 120, 7).fill(dr::round(m));
}

void ropeCoil(Canvas& c, const Colour& r) {
    // The dark floor of the coil goes down first and stays visible inside the innermost loop.
    c.ellipse(60, 50, 20, 10).fill(dr::flat(r.darker(0.65)));
    // From the outermost loop inwards, each is 9 units narrower, 6 flatter and 2 higher than the
    // last. The 9 matches the rope's width, so neighbours touch at the sides. The fourth loop has
    // radii 27 and 16 and is centred on y = 44.
    for (int loop = 0; loop < 4; ++loop) {
        const double rx = 54 - loop * 9, ry = 34 - loop * 6;
        c.ellipse(60, 50 - loop * 2, rx, ry);
        rope(c, r.lighter(loop * 0.05), 9);
    }
    // The loose end starts on the right side of the coil and is painted over it.
    c.moveTo(104, 62).curveTo(114, 70, 108, 80, 116, 86);
    rope(c, r, 8);
}

void net(Canvas& c, const Colour& n) {
    // One outline serves three times, for the faint fill, the clip and the edge, because each use
    // clears the path.
    const std::vector<Point> outline = {{6, 12},   {30, 18},  {70, 14},  {110, 18}, {134, 8},
                                        {128, 40}, {136, 70}, {118, 96}, {96, 84},  {70, 98},
                                        {44, 86},  {22, 96},  {8, 66},   {14, 40}};
    c.polygon(outline).fill(dr::flat(n.withAlpha(0.28)));
    cairo_t* cr = c.cr();
    // The clip confines the mesh to the net and lasts until the restore. The edge, the rope and
    // the floats come after it, since they overlap the outline and would be cut.
    c.save();
    c.polygon(outline);
    cairo_clip(cr);
    // 26 pairs of curves, starting at d = -120 and ending at 155. Each strand shifts 100 units
    // sideways over its fall of 100, so the range must begin well left of the net for its lower
    // left to be covered too.
    for (double d = -120; d < 160; d += 11) {
        c.moveTo(d, 0).curveTo(d + 30, 30, d + 60, 70, d + 100, 100);
        c.moveTo(d + 100, 0).curveTo(d + 70, 30, d + 40, 70, d, 100);
    }
    c.stroke(n.darker(0.25), 2.2);
    c.restore();
    c.polygon(outline).stroke(n.darker(0.4), 2.5);
    c.moveTo(6, 12).curveTo(40, 22, 90, 8, 134, 8);
    rope(c, ROPE, 6);
    // The floats follow the head rope: three sit at y = 15, while the one at x = 122 moves up to y
    // = 10 because the rope rises towards its right end.
    for (const double x : {24.0, 58.0, 92.0, 122.0})
        c.ellipse(x, 13 + (x > 100 ? -3 : 2), 7, 5).fill(dr::round(hex("#d9a066")));
}

void bucket(Canvas& c, const Colour& w) {
    // The handle comes before the body, which hides its lower ends; the two round pins at the end
    // of the function mark where it is attached.
    c.moveTo(12, 38).curveTo(20, 2, 70, 2, 78, 38);
    c.tube(IRON, 4);
    c.moveTo(10, 36).lineTo(80, 36).lineTo(72, 102).curveTo(60, 108, 30, 108, 18, 102).close();
    c.fill(dr::lit(w, 1.6));
    // The stave lines follow the taper: t runs across the 70 units of the top edge and the 54 of
    // the bottom one. For t = 0.2 the line goes from x = 24 down to about 29.
    for (const double t : {0.2, 0.4, 0.6, 0.8}) {
        c.moveTo(10 + 70 * t, 37).lineTo(18 + 54 * t, 104);
        c.stroke(w.darker(0.35).withAlpha(0.7), 1.2);
    }
    for (const double y : {50.0, 90.0}) {
        // The side wall moves in from x = 10 at y = 36 to x = 18 at y = 102, that is 8 units over
        // 66. A hoop at y = 50 therefore starts at about 11.7 and one at y = 90 at about 16.5; the
        // right end mirrors it as 90 - inset.
        const double inset = 10 + (y - 36) / 66 * 8;
        c.moveTo(inset, y).curveTo(30, y + 5, 60, y + 5, 90 - inset, y);
        c.tube(IRON, 5);
    }
    // The dark opening is painted late so that it covers the straight top edge of the body and
    // gives the bucket a round mouth.
    c.ellipse(45, 36, 35, 7).fill(dr::flat(w.darker(0.55), 1.5));
    c.circle(11, 38, 3.5).fill(dr::round(IRON));
    c.circle(79, 38, 3.5).fill(dr::round(IRON));
}

void oar(Canvas& c, const Colour& w) {
    c.moveTo(30, 14).lineTo(30, 104);
    c.tube(w, 9);
    c.rect(25, 2, 10, 22, 4).fill(dr::lit(w.darker(0.3)));
    // The blade begins at y = 94, ten units above the shaft's end, so it hides the rounded end.
    // The thin line drawn last carries the shaft on down the blade.
    c.moveTo(30, 94)
        .curveTo(48, 104, 50, 140, 42, 154)
        .curveTo(36, 160, 24, 160, 18, 154)
        .curveTo(10, 140, 12, 104, 30, 94);
    c.close().fill(dr::lit(w.lighter(0.12), 1.6));
    c.moveTo(30, 104).lineTo(30, 150).stroke(w.darker(0.25), 2);
}

// Paints a drop with its tip at base - height, using a gradient of its own instead of a Style. It
// fills through cairo directly, so the path must be empty when it is called.
void flameShape(Canvas& c, double cx, double base, double height) {
    c.moveTo(cx, base - height)
        .curveTo(cx + height * 0.45, base - height * 0.45, cx + height * 0.35, base, cx, base)
        .curveTo(cx - height * 0.35, base, cx - height * 0.45, base - height * 0.45, cx, base - height)
        .close();
    // The glow is centred 30 percent above the base with a radius of 70 percent, so it ends
    // exactly at the tip. With base 70 and height 22 the centre is at 63.4, the radius 15.4 and
    // the tip at 48.
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx, base - height * 0.3, 0, cx, base - height * 0.3, height * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.85, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 0.78, 0.25, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.35, 0.1, 1);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    // The context holds its own reference to the pattern it was given as source, so only the one
    // created here is dropped.
    cairo_pattern_destroy(p);
}

void lantern(Canvas& c, const Colour& b) {
    // Angles grow clockwise because y points down, so going from PI to 2 * PI passes over the top
    // and gives an upright handle.
    c.arc(35, 14, 10, PI, 2 * PI);
    c.tube(IRON, 3.5);
    c.polygon({{14, 32}, {56, 32}, {46, 16}, {24, 16}}).fill(dr::lit(b));
    c.circle(35, 14, 4).fill(dr::round(b));
    // The flame goes between the translucent pane and the bars, so it shows in front of the glass
    // but behind the middle bar. The outer bars, each 4 wide, are centred on the pane's edges at x
    // = 17 and x = 53.
    c.rect(17, 32, 36, 48).fill(dr::round(hex("#ffe8a0e0"), 0));
    flameShape(c, 35, 70, 22);
    for (const double x : {15.0, 33.0, 51.0}) c.rect(x, 32, 4, 48, 1.5).fill(dr::lit(b.darker(0.2), 1));
    c.rect(12, 80, 46, 12, 3).fill(dr::lit(b));
    c.polygon({{16, 92}, {54, 92}, {50, 98}, {20, 98}}).fill(dr::lit(b.darker(0.25)));
}

// Adds a piece of a ring to the path without painting it. The angles are in radians, clockwise,
// with `from` below `to`.
void sector(Canvas& c, double cx, double cy, double outer, double inner, double from, double to) {
    // A fresh subpath keeps cairo from drawing a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, outer, from, to);
    // Running the inner arc backwards lets cairo join the two arcs along one straight side;
    // closing the path adds the other.
    cairo_arc_negative(c.cr(), cx, cy, inner, to, from);
    cairo_close_path(c.cr());
}

void buoy(Canvas& c, const Colour& r) {
    c.ring(50, 50, 46, 24).fill(dr::round(hex("#f4f1ea"), 1.5));
    for (int k = 0; k < 4; ++k) {
        // In degrees the first sector runs from -22.5 to 45 and the others follow in quarter
        // turns. Each covers 67.5 degrees, which leaves 22.5 of the pale ring between them.
        const double from = -PI / 4 + k * PI / 2 + PI / 8, to = from + PI / 4 + PI / 8;
        sector(c, 50, 50, 46, 24, from, to);
        c.fill(dr::round(r, 0));
    }
    // The rope runs along the middle of the ring, at radius 35 between 24 and 46.
    c.circle(50, 50, 35);
    rope(c, ROPE, 3.5);
    for (int k = 0; k < 4; ++k) {
        const double a = k * PI / 2 + PI / 4;
        // Each band lies on the far edge of a coloured sector and reaches from radius 20 to 49,
        // past both edges of the ring, so the rope seems to wrap around it.
        c.moveTo(50 + 20 * std::cos(a), 50 + 20 * std::sin(a))
            .lineTo(50 + 49 * std::cos(a), 50 + 49 * std::sin(a));
        rope(c, ROPE, 5);
    }
}

void compass(Canvas& c, const Colour& b) {
    c.rect(34, 0, 12, 8, 3).fill(dr::lit(b));
    c.circle(40, 42, 37).fill(dr::round(b, 1.8));
    c.circle(40, 42, 29).fill(dr::round(hex("#f4ecd6"), 1.2));
    // Sixteen marks, 22.5 degrees apart. Every fourth starts at radius 22 instead of 25, which
    // makes it 6 units long rather than 3.
    for (int i = 0; i < 16; ++i) {
        const double a = i * PI / 8, r0 = i % 4 == 0 ? 22 : 25;
        c.moveTo(40 + r0 * std::cos(a), 42 + r0 * std::sin(a))
            .lineTo(40 + 28 * std::cos(a), 42 + 28 * std::sin(a));
    }
    c.stroke(INK.withAlpha(0.7), 1.2);
    c.star(40, 42, 20, 5, 4).fill(dr::flat(hex("#8a7446"), 0.8));
    // The two halves of the needle share their base at y = 42, the centre of the dial; the round
    // pivot covers the joint.
    c.polygon({{40, 18}, {44.5, 42}, {35.5, 42}}).fill(dr::flat(hex("#c0392b")));
    c.polygon({{40, 66}, {44.5, 42}, {35.5, 42}}).fill(dr::flat(hex("#2c3e70")));
    c.circle(40, 42, 3.5).fill(dr::round(b));
    // A highlight from 198 to 261 degrees, clockwise from the right, which is the upper left of
    // the glass.
    c.arc(40, 42, 24, PI * 1.1, PI * 1.45).stroke(hex("#ffffffb0"), 3);
}

void spyglass(Canvas& c, const Colour& b) {
    // The sections grow from the eyepiece on the left to the front: 12, 16, 22 and 30 units high.
    // All are centred on y = 25, so a change of height needs a matching change of y.
    c.rect(2, 19, 12, 12, 2).fill(dr::lit(INK.lighter(0.2)));
    c.rect(10, 17, 34, 16, 3).fill(dr::lit(b.lighter(0.15)));
    c.rect(40, 14, 40, 22, 3).fill(dr::lit(hex("#6b4a2a")));
    c.rect(76, 10, 48, 30, 4).fill(dr::lit(b));
    // The bands stand a little proud of the sections and keep the same axis: y 13 with height 24,
    // y 9 with height 32, and y 8 with height 34, each centred on 25.
    for (const double x : {40.0, 76.0, 118.0})
        c.rect(x - 2, x > 100 ? 8 : (x > 60 ? 9 : 13), 6, x > 100 ? 34 : (x > 60 ? 32 : 24), 2)
            .fill(dr::lit(BRASS.lighter(0.2), 1));
    c.ellipse(125, 25, 4, 14).fill(dr::round(GLASS, 1));
    c.moveTo(80, 15).lineTo(116, 15).stroke(hex("#ffffff80"), 2.5);
}

void hook(Canvas& c, const Colour& m) {
    c.ring(30, 11, 9, 4.5).fill(dr::lit(m));
    // Goes down the shank and back up to (53, 54). The barb is painted over that end and hides the
    // tube's round cap.
    c.moveTo(30, 20).lineTo(30, 54).curveTo(30, 76, 54, 76, 53, 54);
    c.tube(m, 8);
    c.polygon({{47, 60}, {53, 40}, {59, 60}}).fill(dr::lit(m.lighter(0.1)));
}

void whistle(Canvas& c, const Colour& m) {
    // The cord comes first, so that the ring is painted over its upper end.
    c.moveTo(6, 12).curveTo(0, 20, 4, 30, 10, 34);
    c.stroke(hex("#c0392b"), 2.5);
    c.ring(10, 10, 6, 3).fill(dr::lit(m));
    c.rect(20, 9, 38, 14, 4).fill(dr::lit(m));
    c.circle(24, 24, 14).fill(dr::round(m, 1.6));
    c.rect(32, 9, 9, 5, 1).fill(dr::flat(INK.lighter(0.1)));
    glint(c, 19, 18, 4);
}

void bell(Canvas& c, const Colour& b) {
    c.arc(40, 12, 8, PI, 2 * PI);
    c.tube(b.darker(0.2), 4);
    // Half the profile is built here and the rest by the next statement. Path calls accumulate
    // until a paint call, so nothing may be painted between the two. The right flank mirrors the
    // left about x = 40, for example 20 against 60.
    c.moveTo(26, 16).curveTo(21, 16, 20, 28, 20, 40).curveTo(20, 58, 12, 66, 6, 74).lineTo(74, 74);
    c.curveTo(68, 66, 60, 58, 60, 40).curveTo(60, 28, 59, 16, 54, 16).close();
    c.fill(dr::lit(b, 1.8));
    c.rect(3, 70, 74, 9, 4).fill(dr::lit(b.darker(0.12)));
    // The clapper's rod starts just inside the rim, and the ball reaches y = 90, the full design
    // height.
    c.moveTo(40, 78).lineTo(40, 83).stroke(IRON, 3);
    c.circle(40, 84, 6).fill(dr::round(IRON));
    c.moveTo(28, 24).curveTo(26, 40, 24, 56, 16, 66).stroke(hex("#ffffff90"), 3);
}

// ---- the warehouse ----

void crate(Canvas& c, const Colour& w) {
    // Three faces are visible: a lighter top, a darker side and a front made of boards, which fits
    // light coming from the upper left.
    c.polygon({{4, 42}, {44, 6}, {136, 6}, {98, 42}}).fill(dr::lit(w.lighter(0.2), 1.6));
    c.polygon({{98, 42}, {136, 6}, {136, 82}, {98, 116}}).fill(dr::lit(w.darker(0.25), 1.6));
    // Three boards of 24.7 units fill the front from y = 42 to 116.1, level with the side's lower
    // edge at 116.
    for (int i = 0; i < 3; ++i) plank(c, 4, 42 + i * 24.7, 94, 24.7, w);
    // The diagonal brace goes under the two uprights painted next, which cover its ends.
    c.moveTo(10, 110).lineTo(92, 48);
    c.tube(w.darker(0.12), 9);
    for (const double x : {8.0, 94.0}) c.rect(x - 4, 42, 8, 74, 1).fill(dr::lit(w.darker(0.15), 1));
    for (const double x : {10.0, 92.0})
        for (const double y : {48.0, 110.0}) c.circle(x - 2, y, 1.6).fill(dr::flat(IRON));
    c.moveTo(117, 26).lineTo(117, 100).stroke(w.darker(0.45).withAlpha(0.6), 1.2);
}

// The left edge of the barrel at height y, for y from 14 to 126; the right edge is 100 minus it.
// It gives 18 at both ends and 4 halfway, at y = 70. The sine only approximates the curved
// outline, whose widest point is at x = 6, so the middle hoop stands out slightly.
double barrelEdge(double y) {
    return 18 - 14 * std::sin(PI * (y - 14) / 112);
}

void barrel(Canvas& c, const Colour& w) {
    c.moveTo(18, 14).curveTo(2, 50, 2, 90, 18, 126).lineTo(82, 126).curveTo(98, 90, 98, 50, 82, 14).close();
    c.fill(dr::lit(w, 1.8));
    // The stave lines bow away from the middle, as the outline does. For t = 0.22 the line is at x
    // = 32 at its ends and is pulled towards 24; for t = 0.6 it goes from 56.4 towards 59.2.
    for (const double t : {0.22, 0.4, 0.6, 0.78}) {
        const double top = 18 + 64 * t, mid = 4 + 92 * t;
        c.moveTo(top, 16).curveTo(mid, 50, mid, 90, top, 124);
        c.stroke(w.darker(0.35).withAlpha(0.7), 1.3);
    }
    // The hoops at 28 and 112 lie equally far from the middle, so both start at x = 12.6. Their
    // control points are 5 units lower, which makes the hoops sag as if seen from above.
    for (const double y : {28.0, 70.0, 112.0}) {
        const double x = barrelEdge(y);
        c.moveTo(x, y).curveTo(x + 20, y + 5, 100 - x - 20, y + 5, 100 - x, y);
        c.tube(IRON, 6);
    }
    // The lid comes after the staves and hoops and hides the straight top edge of the body.
    c.ellipse(50, 14, 32, 7).fill(dr::lit(w.lighter(0.18), 1.5));
    c.ellipse(50, 14, 26, 5).stroke(w.darker(0.3), 1);
}

void sack(Canvas& c, const Colour& s) {
    c.moveTo(40, 26).curveTo(10, 30, 2, 70, 10, 90).curveTo(30, 100, 90, 100, 110, 90);
    c.curveTo(118, 70, 110, 30, 80, 26).curveTo(70, 32, 50, 32, 40, 26).close();
    c.fill(dr::lit(s, 1.6));
    cairo_t* cr = c.cr();
    c.save();
    // The fill above cleared the path, so the outline is built again to clip the weave. It closes
    // straight across the neck, where the tied top is painted later.
    c.moveTo(40, 26).curveTo(10, 30, 2, 70, 10, 90).curveTo(30, 100, 90, 100, 110, 90);
    c.curveTo(118, 70, 110, 30, 80, 26).close();
    cairo_clip(cr);
    // Diagonal threads 6 units apart, from x = -100 to 116, so that those starting far left still
    // reach the lower corner. They are stroked as one path.
    for (double x = -100; x < 120; x += 6) c.moveTo(x, 0).lineTo(x + 100, 100);
    c.stroke(s.darker(0.2).withAlpha(0.35), 1);
    // Ends the clip before the neck, which stands above the body and would otherwise be cut away.
    c.restore();
    c.polygon({{44, 28}, {50, 6}, {70, 6}, {76, 28}}).fill(dr::lit(s.lighter(0.08), 1.4));
    c.moveTo(55, 8).lineTo(53, 24).moveTo(65, 8).lineTo(67, 24).stroke(s.darker(0.35), 1);
    c.rect(44, 19, 32, 6, 3).fill(dr::lit(hex("#7a4a2a"), 1));
    c.ellipse(70, 16, 8, 4).stroke(hex("#7a4a2a"), 2.5);
    c.ring(60, 64, 14, 10).fill(dr::flat(s.darker(0.4).withAlpha(0.7)));
}

void ladder(Canvas& c, const Colour& w) {
    // Eight rungs, 27 units apart from y = 22 to 211. They run from x = 12 to 58 and so end
    // beneath the rails, which are painted over them and cover 5 units at each side.
    for (double y = 22; y < 214; y += 27) c.rect(12, y, 46, 8, 2).fill(dr::lit(w.darker(0.1), 1.2));
    c.rect(6, 2, 11, 216, 4).fill(dr::lit(w, 1.4));
    c.rect(53, 2, 11, 216, 4).fill(dr::lit(w, 1.4));
}

void broom(Canvas& c, const Colour& w) {
    c.moveTo(25, 4).lineTo(25, 122);
    c.tube(w, 8);
    c.moveTo(14, 128).lineTo(36, 128).lineTo(48, 176).curveTo(40, 180, 10, 180, 2, 176).close();
    c.fill(dr::lit(hex("#d8b45a"), 1.4));
    // The straws are gathered at the top: their spacing there is 35 percent of that at the bottom.
    // All of them join one path, which the next line strokes.
    for (double x = 8; x < 46; x += 5) c.moveTo(20 + (x - 25) * 0.35, 132).lineTo(x, 175);
    c.stroke(hex("#a88530"), 1);
    // The binding covers the gap between the handle, whose line ends at y = 122, and the bristles,
    // which begin at 128.
    c.rect(13, 116, 24, 14, 3).fill(dr::lit(hex("#a83a2a"), 1.2));
}

void ledger(Canvas& c, const Colour& b) {
    // The two page edges go down first and the cover is laid over their upper sides.
    c.polygon({{4, 20}, {26, 52}, {26, 64}, {4, 32}}).fill(dr::lit(PAPER.darker(0.05), 1));
    c.polygon({{26, 52}, {86, 36}, {86, 48}, {26, 64}}).fill(dr::lit(PAPER.darker(0.1), 1));
    // The page lines run parallel to the cover's front edge, falling 16 units from right to left.
    // The block is 12 units thick, so steps of 3 divide it into four.
    for (int i = 1; i < 4; ++i) c.moveTo(26, 52 + i * 3).lineTo(86, 36 + i * 3);
    c.stroke(INK.withAlpha(0.25), 0.7);
    c.polygon({{4, 20}, {64, 4}, {86, 36}, {26, 52}}).fill(dr::lit(b, 1.6));
    c.polygon({{10, 28}, {16, 36}, {76, 20}, {70, 12}}).fill(dr::flat(b.darker(0.35)));
    c.polygon({{38, 26}, {58, 21}, {64, 30}, {44, 35}}).fill(dr::lit(hex("#e8d9a8"), 0.8));
}

void scale(Canvas& c, const Colour& m) {
    c.polygon({{32, 88}, {78, 88}, {68, 76}, {42, 76}}).fill(dr::lit(m.darker(0.1), 1.4));
    c.rect(52, 16, 6, 62, 2).fill(dr::lit(m));
    c.rect(8, 16, 94, 6, 3).fill(dr::lit(m.lighter(0.1)));
    c.polygon({{55, 6}, {61, 16}, {49, 16}}).fill(dr::lit(BRASS));
    // Both pans hang from points 39 units either side of the post at x = 55. A pan reaches 14
    // units to each side of its point, so the pair spans x = 2 to 108 in a design 110 wide.
    for (const double x : {16.0, 94.0}) {
        c.moveTo(x, 20).lineTo(x - 11, 60).moveTo(x, 20).lineTo(x + 11, 60).stroke(IRON.lighter(0.3), 1.2);
        c.moveTo(x - 14, 60).curveTo(x - 11, 74, x + 11, 74, x + 14, 60).close().fill(dr::lit(BRASS, 1.2));
    }
}

// ---- the lighthouse ----

void oilLamp(Canvas& c, const Colour& b) {
    c.ellipse(60, 140, 34, 8).fill(dr::lit(b.darker(0.15), 1.4));
    c.polygon({{48, 138}, {72, 138}, {66, 112}, {54, 112}}).fill(dr::lit(b));
    c.ellipse(60, 100, 32, 18).fill(dr::round(b, 1.6));
    c.rect(46, 76, 28, 10, 2).fill(dr::lit(b.darker(0.2)));
    c.circle(80, 82, 4).fill(dr::round(b.darker(0.1)));
    // The flame is painted before the chimney, so the translucent glass lies over it.
    flameShape(c, 60, 66, 26);
    // The chimney's outline continues in the next statement, which mirrors the left side about x =
    // 60 before closing and filling it.
    c.moveTo(47, 78).curveTo(34, 62, 36, 40, 50, 28).lineTo(50, 8).lineTo(70, 8).lineTo(70, 28);
    c.curveTo(84, 40, 86, 62, 73, 78).close().fill(dr::flat(GLASS.withAlpha(0.38), 1.4));
    c.moveTo(44, 64).curveTo(42, 52, 44, 42, 50, 34).stroke(hex("#ffffffb0"), 3);
}

void mirror(Canvas& c, const Colour& g) {
    const Colour frame = hex("#b8893a");
    c.moveTo(42, 14).curveTo(48, 0, 62, 0, 68, 14).close().fill(dr::lit(frame));
    // Frame, inner line and glass are ellipses about the same centre, (55, 76), each smaller than
    // the one before; moving the mirror means moving all three.
    c.ellipse(55, 76, 50, 62).fill(dr::lit(frame, 1.6));
    c.ellipse(55, 76, 44, 56).stroke(frame.lighter(0.35), 2);
    c.ellipse(55, 76, 39, 51).fill(dr::round(g, 1.4));
    c.moveTo(30, 74).lineTo(52, 40).stroke(hex("#ffffffb0"), 5);
    c.moveTo(40, 92).lineTo(64, 56).stroke(hex("#ffffff80"), 3);
}

void gear(Canvas& c, const Colour& m) {
    std::vector<Point> outline;
    constexpr int TEETH = 10;
    for (int i = 0; i < TEETH; ++i) {
        // `w` is half the spacing of the teeth, 18 degrees. A tooth takes 1.1 * w, or 19.8
        // degrees, at the root and 0.7 * w, or 12.6, at the tip, which leaves 16.2 degrees between
        // two roots.
        const double a = 2 * PI * i / TEETH, w = PI / TEETH;
        // Root, tip, tip, root in growing angle, so the 40 points go round once and the outline
        // does not cross itself.
        for (const auto& [offset, radius] : {std::pair{-w * 0.55, 45.0}, std::pair{-w * 0.35, 57.0},
                                             std::pair{w * 0.35, 57.0}, std::pair{w * 0.55, 45.0}})
            outline.push_back({60 + radius * std::cos(a + offset), 60 + radius * std::sin(a + offset)});
    }
    // With the even-odd rule the circles inside the outline become holes: one of radius 12 in the
    // middle and four of radius 9 around it. All must be in the path before the single fill.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.polygon(outline);
    c.circle(60, 60, 12);
    for (int i = 0; i < 4; ++i)
        c.circle(60 + 28 * std::cos(i * PI / 2 + PI / 4), 60 + 28 * std::sin(i * PI / 2 + PI / 4), 9);
    c.fill(dr::round(m, 1.8));
    // The hub's inner radius equals that of the middle hole, so the hole stays open.
    c.ring(60, 60, 20, 12).fill(dr::lit(m.darker(0.2), 1));
}

void oilcan(Canvas& c, const Colour& m) {
    // Handle and spout are painted before the can, so that its body and shoulder cover their inner
    // ends.
    c.moveTo(16, 58).curveTo(2, 58, 2, 88, 16, 88);
    c.tube(m.darker(0.2), 5);
    c.moveTo(44, 40).lineTo(78, 6);
    c.tube(IRON.lighter(0.2), 5);
    c.polygon({{16, 50}, {60, 50}, {46, 34}, {30, 34}}).fill(dr::lit(m.lighter(0.15), 1.4));
    c.polygon({{12, 96}, {64, 96}, {60, 50}, {16, 50}}).fill(dr::lit(m, 1.6));
    c.rect(33, 26, 10, 9, 2).fill(dr::lit(BRASS));
    c.moveTo(14, 62).lineTo(62, 62).moveTo(13, 86).lineTo(63, 86).stroke(m.darker(0.35), 2);
    c.rect(24, 68, 28, 12, 2).fill(dr::lit(hex("#e8c547"), 0.8));
}

void rug(Canvas& c, const Colour& r) {
    // Fifteen threads at each end, from y = 10 to 80. They reach 2 units under the rug, which is
    // painted over them and hides where they start.
    for (double y = 10; y < 82; y += 5) {
        c.moveTo(2, y).lineTo(16, y);
        c.moveTo(204, y).lineTo(218, y);
    }
    c.stroke(hex("#efe3c0"), 1.8);
    c.rect(14, 6, 192, 78, 2).fill(dr::lit(r, 1.6));
    c.rect(22, 13, 176, 64).stroke(hex("#e0b060"), 4);
    c.rect(30, 20, 160, 50).stroke(r.darker(0.35), 2);
    c.polygon({{110, 22}, {146, 45}, {110, 68}, {74, 45}}).fill(dr::lit(hex("#e0b060"), 1));
    c.polygon({{110, 32}, {128, 45}, {110, 58}, {92, 45}}).fill(dr::flat(r.darker(0.3)));
    for (const double x : {48.0, 172.0})
        c.polygon({{x, 35}, {x + 10, 45}, {x, 55}, {x - 10, 45}}).fill(dr::flat(hex("#2f5d62")));
}

void logbook(Canvas& c, const Colour& b) {
    // The cover is larger than the pages on every side, so a rim of it stays visible; its outline
    // runs on into the next statement.
    c.moveTo(45, 20).curveTo(30, 10, 12, 10, 1, 15).lineTo(1, 66).curveTo(12, 61, 30, 61, 45, 69);
    c.curveTo(60, 61, 78, 61, 89, 66).lineTo(89, 15).curveTo(78, 10, 60, 10, 45, 20).close();
    c.fill(dr::lit(b, 1.6));
    c.moveTo(45, 18).curveTo(32, 8, 14, 8, 5, 12).lineTo(5, 60).curveTo(14, 56, 32, 56, 45, 64).close();
    c.fill(dr::lit(PAPER, 1));
    c.moveTo(45, 18).curveTo(58, 8, 76, 8, 85, 12).lineTo(85, 60).curveTo(76, 56, 58, 56, 45, 64).close();
    c.fill(dr::lit(PAPER.darker(0.06), 1));
    // Five lines per page, 7 units apart, each dropping 2 units towards the fold at x = 45 to
    // follow the paper. The left and right lines of a row share the same y at their outer ends.
    for (int i = 0; i < 5; ++i) {
        const double y = 22 + i * 7;
        c.moveTo(11, y).lineTo(38, y + 2).moveTo(52, y + 2).lineTo(79, y);
    }
    c.stroke(INK.withAlpha(0.35), 1);
    // The point at (46, 67) lies 3 units above the lower corners and cuts the notch into the
    // ribbon's end.
    c.polygon({{44, 60}, {48, 60}, {48, 70}, {46, 67}, {44, 70}}).fill(dr::flat(hex("#b03a2e")));
}

void telescope(Canvas& c, const Colour& b) {
    // Three legs spread from one point, in one path. The barrel hides their tops, and the pivot is
    // painted over it last.
    c.moveTo(74, 30).lineTo(58, 49).moveTo(74, 30).lineTo(90, 49).moveTo(74, 30).lineTo(74, 49);
    c.tube(hex("#5a3d24"), 4);
    c.polygon({{14, 20}, {134, 9}, {134, 39}, {14, 32}}).fill(dr::lit(b, 1.6));
    c.rect(66, 4, 30, 7, 3).fill(dr::lit(b.darker(0.15), 1));
    // The barrel widens from 12 units at x = 14 to 30 at x = 134, so each band has its own size:
    // 19 high at x = 42 and 30 high at x = 100.
    for (const double x : {42.0, 100.0})
        c.rect(x, x > 60 ? 10 : 15, 6, x > 60 ? 30 : 19, 2).fill(dr::lit(BRASS.lighter(0.2), 1));
    c.rect(132, 6, 14, 36, 3).fill(dr::lit(b.darker(0.3)));
    c.rect(2, 21, 14, 10, 2).fill(dr::lit(INK.lighter(0.2)));
    c.circle(74, 31, 4).fill(dr::round(BRASS));
}

void clock(Canvas& c, const Colour& face) {
    c.circle(45, 45, 43).fill(dr::round(hex("#7a5230"), 1.6));
    c.circle(45, 45, 35).fill(dr::round(face, 1.2));
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart; every third starts further in and is 6 units long
        // instead of 3.
        const double a = i * PI / 6, r0 = i % 3 == 0 ? 26 : 29;
        c.moveTo(45 + r0 * std::cos(a), 45 + r0 * std::sin(a))
            .lineTo(45 + 32 * std::cos(a), 45 + 32 * std::sin(a));
    }
    c.stroke(INK, 2);
    // The hands show about five past ten. The short one points some 303 degrees clockwise from the
    // top and the long one about 31. To change the time, move both, since the hour hand stands
    // slightly past its mark.
    c.moveTo(45, 45).lineTo(45 - 14, 45 - 9).stroke(INK, 4);
    c.moveTo(45, 45).lineTo(45 + 13, 45 - 22).stroke(INK, 2.5);
    c.circle(45, 45, 3.5).fill(dr::flat(hex("#b03a2e")));
}

// Drawn around x = 0 and hanging down from the origin, so its left half has negative coordinates.
// The caller must translate first, and can then turn the key about the origin.
void key(Canvas& c, const Colour& m) {
    c.ring(0, 4, 6, 3).fill(dr::lit(m, 1));
    c.rect(-1.8, 9, 3.6, 24, 1).fill(dr::lit(m, 1));
    c.polygon({{1.8, 24}, {8, 24}, {8, 27}, {5, 27}, {5, 30}, {8, 30}, {8, 33}, {1.8, 33}})
        .fill(dr::lit(m, 0.8));
}

void keyRing(Canvas& c, const Colour& b) {
    // Painted in this order, so the right-hand key lies on top. A positive angle is clockwise,
    // which swings a hanging key to the left.
    const std::pair<double, Colour> keys[] = {{34, hex("#9aa0a8")}, {0, b}, {-34, hex("#6d7279")}};
    for (const auto& [angle, colour] : keys) {
        c.save();
        // Moving before turning makes (30, 24) the pivot. The middle key's eye is then centred on
        // y = 28, the lowest point of the ring, which is a circle of radius 12 about y = 16. The
        // restore stops the turns from adding up.
        c.translate(30, 24);
        cairo_rotate(c.cr(), angle * PI / 180);
        key(c, colour);
        c.restore();
    }
    // The ring is painted last, so it passes over the keys' eyes.
    c.circle(30, 16, 12);
    c.tube(b, 3.5);
}

void medal(Canvas& c, const Colour& g) {
    // Two ribbons cross, the second over the first; the disc covers their lower ends.
    c.polygon({{6, 1}, {22, 1}, {30, 32}, {18, 36}}).fill(dr::lit(hex("#2c5aa0"), 1));
    c.polygon({{44, 1}, {28, 1}, {20, 32}, {32, 36}}).fill(dr::lit(hex("#c0392b"), 1));
    c.moveTo(14, 2).lineTo(24, 34).stroke(hex("#ffffffc0"), 2);
    c.circle(25, 43, 16).fill(dr::round(g, 1.6));
    c.star(25, 43, 10, 4.2, 5).fill(dr::lit(g.lighter(0.3), 1));
}

// ---- clutter ----

void carton(Canvas& c, const Colour& k) {
    c.polygon({{6, 30}, {34, 6}, {114, 6}, {94, 30}}).fill(dr::lit(k.lighter(0.15), 1.4));
    c.polygon({{94, 30}, {114, 6}, {114, 76}, {94, 96}}).fill(dr::lit(k.darker(0.22), 1.4));
    c.rect(6, 30, 88, 66).fill(dr::lit(k, 1.4));
    // The tape on the lid and the strip below it share the edge from x = 44 to 54 at y = 30, so
    // the tape appears to fold over the front.
    c.polygon({{44, 30}, {70, 6}, {80, 6}, {54, 30}}).fill(dr::flat(hex("#d9c08a")));
    c.rect(44, 30, 10, 30).fill(dr::flat(hex("#d9c08a")));
    c.polygon({{60, 74}, {66, 68}, {72, 74}, {66, 80}}).fill(dr::flat(k.darker(0.4)));
}

void jar(Canvas& c, const Colour& contents) {
    c.rect(8, 0, 34, 10, 3).fill(dr::lit(hex("#a33b2a"), 1));
    // The glass is translucent and lies under the contents, which begin 14 units below its top;
    // the bare strip above them reads as an unfilled jar.
    c.rect(4, 10, 42, 48, 8).fill(dr::flat(GLASS.withAlpha(0.4), 1.2));
    c.rect(7, 24, 36, 32, 6).fill(dr::round(contents, 0));
    c.rect(12, 30, 26, 12, 1).fill(dr::flat(PAPER, 0.6));
    c.moveTo(10, 16).lineTo(10, 50).stroke(hex("#ffffffa0"), 2.5);
}

void bottle(Canvas& c, const Colour& g) {
    c.rect(11, 0, 8, 8, 2).fill(dr::lit(hex("#b08a55"), 0.8));
    c.moveTo(11, 8).lineTo(19, 8).lineTo(19, 26).curveTo(28, 32, 29, 38, 29, 44).lineTo(29, 86);
    c.curveTo(29, 89, 1, 89, 1, 86).lineTo(1, 44).curveTo(1, 38, 2, 32, 11, 26).close();
    // Slightly translucent, so what stands behind the bottle shows through a little.
    c.fill(dr::lit(g.withAlpha(0.85), 1.2));
    c.rect(3, 50, 24, 18, 1).fill(dr::flat(PAPER.darker(0.05), 0.6));
    c.moveTo(6, 40).lineTo(6, 82).stroke(hex("#ffffff80"), 2);
}

void shelf(Canvas& c, const Colour& w) {
    c.polygon({{16, 106}, {40, 106}, {16, 130}}).fill(dr::lit(w.darker(0.2), 1));
    c.polygon({{244, 106}, {220, 106}, {244, 130}}).fill(dr::lit(w.darker(0.2), 1));
    // The first number is the jar's x on the shelf. A jar ends at y = 58 in its own design, and
    // moved down by 38 it stands on the board's top edge at 96.
    const std::pair<double, Colour> jars[] = {
        {14, hex("#d98c2b")}, {66, hex("#7a9a3a")}, {178, hex("#b04a3a")}};
    for (const auto& [x, colour] : jars) {
        c.save();
        c.translate(x, 38);
        jar(c, colour);
        c.restore();
    }
    // Bottles are 90 units high in their own design, so a shift of 6 sets them on the same edge.
    // Each shift is saved and restored, or it would add to the next.
    const std::pair<double, Colour> bottles[] = {
        {120, hex("#3d7a4a")}, {150, hex("#5a3d7a")}, {232, hex("#3a6a8a")}};
    for (const auto& [x, colour] : bottles) {
        c.save();
        c.translate(x, 6);
        bottle(c, colour);
        c.restore();
    }
    // The board comes last and covers the top 2 units of both brackets.
    plank(c, 0, 96, 260, 12, w);
}

void plant(Canvas& c, const Colour& leaf) {
    // This shift is not undone here; Objects::draw restores it. A function that draws a plant as
    // part of something else must save and restore around the call.
    c.translate(30, 16);
    // Each row holds the leaf's turn in degrees, its width before the factor 0.45, and half its
    // length.
    const double leaves[][3] = {{-50, 22, 34}, {-20, 26, 40}, {10, 24, 42},
                                {40, 22, 36},  {-75, 18, 28}, {70, 18, 28}};
    for (const auto& [angle, rx, length] : leaves) {
        c.save();
        // Every leaf is drawn upright with its foot at (40, 64) and turned about that point, so
        // all grow from the pot's mouth. The row {10, 24, 42} gives a leaf 84 units long and 21.6
        // wide.
        c.rotate(angle, 40, 64);
        // Leaves that lean further are lighter: 75 degrees lightens the colour by 0.25, 10 degrees
        // by 0.03.
        c.ellipse(40, 64 - length, rx * 0.45, length).fill(dr::lit(leaf.lighter(std::abs(angle) / 300), 1.2));
        c.moveTo(40, 64).lineTo(40, 64 - length * 1.7).stroke(leaf.darker(0.35), 1);
        c.restore();
    }
    // The pot and its rim are painted after the leaves and hide the point where they meet.
    c.polygon({{14, 70}, {66, 70}, {58, 118}, {22, 118}}).fill(dr::lit(hex("#b5573a"), 1.4));
    c.rect(10, 64, 60, 10, 3).fill(dr::lit(hex("#c4653f"), 1.2));
}

void stool(Canvas& c, const Colour& w) {
    for (const double x : {14.0, 56.0}) {
        // The outer legs spread from x = 20 and 50 under the seat to 14 and 56 at the floor; the
        // seat covers their tops.
        c.moveTo(x > 30 ? 50 : 20, 22).lineTo(x, 76);
        c.tube(w.darker(0.1), 6);
    }
    c.moveTo(35, 22).lineTo(35, 74);
    c.tube(w.darker(0.25), 6);
    c.moveTo(18, 56).lineTo(52, 56).stroke(w.darker(0.3), 3);
    c.ellipse(35, 18, 33, 9).fill(dr::lit(w.lighter(0.1), 1.4));
    c.rect(2, 16, 66, 6, 3).fill(dr::lit(w, 1));
}

void chair(Canvas& c, const Colour& w) {
    c.rect(12, 0, 8, 128, 3).fill(dr::lit(w, 1.2));
    c.rect(70, 0, 8, 128, 3).fill(dr::lit(w, 1.2));
    for (const double y : {8.0, 26.0, 44.0}) c.rect(18, y, 54, 8, 2).fill(dr::lit(w.lighter(0.08), 1));
    // The seat widens from 82 units at the back to 90 at the front, which makes it look seen from
    // above. The front legs start at its front edge, y = 80.
    c.polygon({{4, 70}, {86, 70}, {90, 80}, {0, 80}}).fill(dr::lit(w.lighter(0.15), 1.4));
    c.rect(0, 80, 8, 48, 2).fill(dr::lit(w.darker(0.1), 1));
    c.rect(82, 80, 8, 48, 2).fill(dr::lit(w.darker(0.1), 1));
}

// The apartment's furniture.
void armchair(Canvas& c, const Colour& f) {
    c.rect(14, 118, 10, 22, 3).fill(dr::lit(WOOD.darker(0.2), 1));
    c.rect(126, 118, 10, 22, 3).fill(dr::lit(WOOD.darker(0.2), 1));
    c.rect(24, 4, 102, 84, 26).fill(dr::round(f, 1.3));
    c.rect(36, 16, 78, 60, 18).stroke(f.darker(0.25).withAlpha(0.6), 2);
    c.rect(22, 74, 106, 46, 14).fill(dr::lit(f.lighter(0.1), 1.4));
    // The arms come last and overlap the seat by 12 units at each side, so the seat appears to sit
    // between them.
    c.rect(0, 50, 34, 76, 16).fill(dr::round(f.darker(0.08), 1.3));
    c.rect(116, 50, 34, 76, 16).fill(dr::round(f.darker(0.08), 1.3));
}

void sofa(Canvas& c, const Colour& f) {
    for (const double x : {22.0, 270.0}) c.rect(x, 120, 10, 20, 3).fill(dr::lit(WOOD.darker(0.2), 1));
    c.rect(22, 4, 256, 80, 24).fill(dr::round(f, 1.3));
    // Two back cushions, outlined on one filled back; the line at x = 150 divides the seat below
    // in the same place.
    for (const double x : {40.0, 150.0}) c.rect(x, 16, 108, 60, 16).stroke(f.darker(0.25).withAlpha(0.6), 2);
    c.rect(20, 72, 260, 50, 14).fill(dr::lit(f.lighter(0.1), 1.4));
    c.moveTo(150, 76).lineTo(150, 118).stroke(f.darker(0.3), 2);
    c.rect(0, 46, 36, 80, 16).fill(dr::round(f.darker(0.08), 1.3));
    c.rect(264, 46, 36, 80, 16).fill(dr::round(f.darker(0.08), 1.3));
    c.circle(88, 46, 20).fill(dr::round(hex("#f2c94c"), 1.2));
}

void curtains(Canvas& c, const Colour& f) {
    c.moveTo(0, 12).lineTo(300, 12);
    c.tube(BRASS, 8);
    for (const double x : {8.0, 292.0}) c.circle(x, 12, 9).fill(dr::round(BRASS, 1.2));
    for (const bool left : {true, false}) {
        // The right curtain mirrors the left about x = 150, so each pair of values adds up to 300.
        // Keep that sum when moving one of them.
        const double edge = left ? 8 : 292, inner = left ? 112 : 188, waist = left ? 70 : 230;
        c.moveTo(edge, 18)
            .lineTo(inner, 18)
            .curveTo(inner - (left ? 4 : -4), 150, waist, 200, waist, 250)
            .curveTo(waist, 300, inner, 360, inner + (left ? 6 : -6), 416)
            .lineTo(edge, 416)
            .close()
            .fill(dr::lit(f, 1.5));
        // Four folds on each side, 22 units apart: from x = 24 to 90 on the left and from 204 to
        // 270 on the right.
        for (double x = left ? 24 : 204; x < (left ? 100 : 284); x += 22)
            c.moveTo(x, 24)
                .curveTo(x + 4, 140, x - 2, 300, x + 2, 410)
                .stroke(f.darker(0.3).withAlpha(0.55), 2.5);
        c.rect(waist - 24, 238, 48, 12, 5).fill(dr::lit(hex("#e0b060"), 1));
    }
}

void bookcase(Canvas& c, const Colour& w) {
    c.rect(0, 0, 160, 260, 4).fill(dr::lit(w, 1.4));
    c.rect(10, 10, 140, 240, 2).fill(dr::flat(w.darker(0.45)));
    const std::vector<Colour> spines = {hex("#8e3b3b"), hex("#2f5d8a"), hex("#3d7a4a"),
                                        hex("#c9a640"), hex("#6a4a8a"), hex("#b86a2e")};
    // The boards lie at y = 66, 126, 186 and 246. Between two of them 52 units are free, and a
    // book is at most 49 high.
    for (int shelf = 0; shelf < 4; ++shelf) {
        const double bottom = 66 + shelf * 60;
        double x = 14;
        for (int book = 0; x < 140; ++book) {
            // Sizes vary by arithmetic instead of chance, so the same picture comes out each time.
            // Widths run from 10 to 18 and heights from 36 to 49; on the top shelf the first two
            // books are 10 by 36 and 17 by 41.
            const double width = 10 + (book * 7 + shelf * 3) % 9, height = 36 + (book * 5 + shelf) % 14;
            // The loop's own test looks only at where a book starts. This one stops a book that
            // would end beyond x = 146 and stick out of the back panel.
            if (x + width > 146) break;
            // Adding the shelf's number shifts the order of colours by one per row, so equal
            // colours do not stand in columns.
            c.rect(x, bottom - height, width, height, 1)
                .fill(dr::lit(spines[(book + shelf) % spines.size()], 1));
            x += width + 2;
        }
        c.rect(6, bottom, 148, 8, 1).fill(dr::lit(w.lighter(0.1), 1));
    }
}

void coffeeTable(Canvas& c, const Colour& w) {
    for (const double x : {22.0, 164.0}) c.rect(x, 30, 14, 60, 3).fill(dr::lit(w.darker(0.15), 1.2));
    // The top is as wide as the design, 200 units, and covers the upper ends of the legs.
    c.ellipse(100, 24, 100, 22).fill(dr::lit(w, 1.5));
    c.ellipse(100, 20, 88, 16).stroke(w.lighter(0.25).withAlpha(0.7), 2);
}

void fish(Canvas& c, const Colour& f) {
    c.polygon({{78, 22}, {100, 4}, {94, 22}, {100, 40}}).fill(dr::lit(f.darker(0.1), 1.2));
    c.moveTo(4, 22)
        .curveTo(20, 2, 60, 2, 80, 22)
        .curveTo(60, 42, 20, 42, 4, 22)
        .close()
        .fill(dr::round(f, 1.4));
    c.polygon({{40, 10}, {56, 2}, {60, 12}}).fill(dr::lit(f.darker(0.15), 1));
    // Five rows of scales, at x = 34 to 66, each an arc from -60 to 60 degrees that bulges towards
    // the tail.
    for (double x = 34; x < 72; x += 8) c.arc(x, 22, 7, -PI / 3, PI / 3);
    c.stroke(f.darker(0.3).withAlpha(0.6), 1);
    c.circle(16, 19, 4).fill(dr::flat(hex("#f4f1ea"), 0.8));
    c.circle(16, 19, 2).fill(dr::flat(INK));
}

void fishingRod(Canvas& c, const Colour& w) {
    c.moveTo(10, 150).lineTo(150, 8);
    c.tube(w, 4);
    // The grip is a second, thicker tube over the lowest part of the rod, so its line has to keep
    // close to the rod's direction.
    c.moveTo(10, 150).lineTo(36, 124);
    c.tube(hex("#3a2a1c"), 7);
    c.circle(42, 122, 9).fill(dr::round(hex("#9aa0a8"), 1.2));
    c.moveTo(150, 8).curveTo(158, 40, 152, 90, 148, 120).stroke(hex("#e8e8e8c0"), 1);
    c.circle(148, 124, 5).fill(dr::round(hex("#d0453a"), 1));
}

void tackleBox(Canvas& c, const Colour& k) {
    c.moveTo(36, 20).curveTo(36, 2, 74, 2, 74, 20);
    c.tube(IRON, 5);
    c.rect(4, 18, 102, 22, 4).fill(dr::lit(k.lighter(0.1), 1.4));
    c.rect(4, 40, 102, 28, 3).fill(dr::lit(k, 1.4));
    // The latch spans the seam between lid and box at y = 40.
    c.rect(48, 34, 14, 12, 2).fill(dr::lit(BRASS, 1));
}

void starfish(Canvas& c, const Colour& s) {
    c.star(30, 32, 29, 12, 5).fill(dr::round(s, 1.4));
    for (int i = 0; i < 5; ++i) {
        // Starts straight up, like the first tip of the star, and goes on in steps of 72 degrees,
        // so the dots lie along the arms. Their radii stay well inside the tips at 29.
        const double a = -PI / 2 + i * 2 * PI / 5;
        for (const double r : {8.0, 14.0, 20.0}) c.circle(30 + r * std::cos(a), 32 + r * std::sin(a), 1.6);
    }
    c.fill(dr::flat(s.lighter(0.4)));
}

void shell(Canvas& c, const Colour& s) {
    c.polygon({{18, 36}, {32, 36}, {30, 44}, {20, 44}}).fill(dr::lit(s.darker(0.1), 1));
    c.moveTo(25, 40)
        .curveTo(0, 36, -2, 8, 25, 2)
        .curveTo(52, 8, 50, 36, 25, 40)
        .close()
        .fill(dr::round(s, 1.4));
    // Seven ribs fan out from the hinge at (25, 40). The outer ones end lower, at y = 13.5 against
    // 6 in the middle, to follow the rounded edge.
    for (int i = -3; i <= 3; ++i) c.moveTo(25, 40).lineTo(25 + i * 8, 6 + std::abs(i) * 2.5);
    c.stroke(s.darker(0.3), 1.2);
}

void flag(Canvas& c, const Colour& f) {
    c.moveTo(8, 4).lineTo(8, 120);
    c.tube(hex("#6b4a2a"), 5);
    // The cloth starts at x = 10, still on the pole, so no gap opens between them. The point at
    // (66, 34) cuts the notch into the free end.
    c.moveTo(10, 8)
        .curveTo(40, 0, 50, 20, 78, 12)
        .lineTo(66, 34)
        .lineTo(78, 56)
        .curveTo(50, 64, 40, 44, 10, 52)
        .close();
    c.fill(dr::lit(f, 1.4));
    c.circle(38, 30, 8).fill(dr::flat(hex("#f4f1ea")));
    c.circle(8, 4, 4).fill(dr::round(BRASS));
}

void lifeVest(Canvas& c, const Colour& o) {
    // The outline continues in the next statement, which closes it; the inner curve between the
    // shoulders forms the neck opening.
    c.moveTo(18, 4)
        .lineTo(34, 4)
        .curveTo(34, 24, 56, 24, 56, 4)
        .lineTo(72, 4)
        .curveTo(86, 20, 88, 60, 84, 96);
    c.lineTo(6, 96).curveTo(2, 60, 4, 20, 18, 4).close().fill(dr::lit(o, 1.6));
    c.moveTo(45, 28).lineTo(45, 96).stroke(o.darker(0.45), 2);
    for (const double y : {48.0, 72.0}) c.rect(8, y, 74, 6, 2).fill(dr::lit(hex("#30363d"), 0.8));
    // A buckle is 8 units high and its strap 6. Both are centred on the same height, 51 and 75, so
    // strap and buckle must be moved together.
    for (const double y : {51.0, 75.0}) c.rect(39, y - 4, 12, 8, 2).fill(dr::lit(hex("#9aa0a8"), 0.8));
}

void boots(Canvas& c, const Colour& b) {
    for (const double x : {0.0, 44.0}) {
        c.moveTo(x + 8, 4).lineTo(x + 30, 4).lineTo(x + 30, 56).curveTo(x + 44, 58, x + 46, 66, x + 46, 76);
        // The second boot is a little darker, which sets the pair apart.
        c.lineTo(x + 4, 76).lineTo(x + 6, 40).close().fill(dr::lit(x > 0 ? b.darker(0.1) : b, 1.4));
        c.rect(x + 5, 4, 27, 8, 2).fill(dr::lit(b.darker(0.25), 1));
    }
}

void hat(Canvas& c, const Colour& h) {
    c.ellipse(40, 40, 38, 9).fill(dr::lit(h.darker(0.15), 1.4));
    // The crown ends at y = 40, the middle of the brim, so it appears to rise out of it; the band
    // follows near its foot.
    c.moveTo(16, 40).curveTo(14, 10, 66, 10, 64, 40).close().fill(dr::lit(h, 1.4));
    c.moveTo(16, 34).curveTo(30, 38, 50, 38, 64, 34).stroke(h.darker(0.4), 3);
}

void basket(Canvas& c, const Colour& w) {
    c.arc(50, 36, 34, PI, 2 * PI);
    c.tube(w.darker(0.1), 6);
    c.polygon({{4, 34}, {96, 34}, {84, 78}, {16, 78}}).fill(dr::lit(w, 1.6));
    // The weave narrows with the basket, by a quarter unit on each side per unit of depth: at y =
    // 42 it runs from x = 8 to 92, at y = 74 from 16 to 84.
    for (double y = 42; y < 78; y += 8) c.moveTo(6 + (y - 34) * 0.25, y).lineTo(94 - (y - 34) * 0.25, y);
    c.stroke(w.darker(0.3), 1.4);
    // The uprights lean towards the middle by 12 percent of their distance from it, so the one at
    // x = 14 ends at about 18.
    for (double x = 14; x < 90; x += 10) c.moveTo(x, 36).lineTo(x + (50 - x) * 0.12, 76);
    c.stroke(w.darker(0.2).withAlpha(0.7), 1);
    // The rim hides the upper ends of the uprights and the feet of the handle.
    c.rect(2, 30, 96, 7, 3).fill(dr::lit(w.lighter(0.1), 1));
}

void paintCan(Canvas& c, const Colour& p) {
    c.arc(30, 22, 20, PI, 2 * PI);
    c.stroke(IRON, 2);
    c.rect(6, 18, 48, 50, 4).fill(dr::lit(hex("#b6bcc4"), 1.4));
    c.ellipse(30, 18, 24, 5).fill(dr::lit(p, 1));
    // A run of paint from the lid down the side, in the same colour as the lid and the label.
    c.moveTo(14, 18).lineTo(14, 36).curveTo(14, 42, 20, 42, 20, 36).lineTo(20, 18).close().fill(dr::flat(p));
    c.rect(10, 40, 40, 18, 2).fill(dr::lit(p, 0.8));
}

void toolbox(Canvas& c, const Colour& r) {
    c.moveTo(40, 20).lineTo(40, 6).lineTo(80, 6).lineTo(80, 20);
    c.tube(IRON, 5);
    c.polygon({{6, 20}, {114, 20}, {108, 32}, {12, 32}}).fill(dr::lit(r.lighter(0.12), 1.4));
    c.rect(6, 32, 108, 36, 3).fill(dr::lit(r, 1.4));
    // The clasp lies across the seam between lid and box at y = 32.
    c.rect(54, 28, 12, 10, 2).fill(dr::lit(hex("#9aa0a8"), 1));
}

void hammer(Canvas& c, const Colour& w) {
    c.moveTo(8, 30).lineTo(60, 22);
    c.tube(w, 7);
    c.polygon({{56, 6}, {78, 6}, {78, 34}, {56, 34}, {52, 20}}).fill(dr::lit(IRON.lighter(0.2), 1.4));
}

void wrench(Canvas& c, const Colour& m) {
    c.moveTo(22, 15).lineTo(74, 15);
    c.tube(m, 9);
    // With the even-odd rule the small rectangle inside the circle becomes the jaw's opening; both
    // have to be in the same path.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.circle(14, 15, 13).rect(4, 11, 12, 8).fill(dr::lit(m, 1.4));
    c.ring(80, 15, 10, 5).fill(dr::lit(m, 1.4));
}

void saw(Canvas& c, const Colour& h) {
    std::vector<Point> blade = {{30, 6}, {118, 16}, {118, 22}};
    // Fourteen teeth from right to left, each tip 3 units left of its notch. The tips deepen from
    // about 28.5 at the far end to 37.8 near the handle, where the blade closes at 38.
    for (double x = 114; x > 30; x -= 6) {
        blade.push_back({x, 22 + (x - 30) * 0.0});
        blade.push_back({x - 3, 28 + (118 - x) * 0.12});
    }
    blade.push_back({30, 38});
    c.polygon(blade).fill(dr::lit(hex("#b6bcc4"), 1.2));
    // Makes the inner rectangle of the handle a hole for the hand. The handle also covers the
    // first 6 units of the blade.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.rect(2, 2, 34, 40, 10).rect(10, 12, 16, 18, 5).fill(dr::lit(h, 1.4));
}

void picture(Canvas& c, const Colour& f) {
    c.rect(0, 0, 120, 90, 3).fill(dr::lit(f, 1.6));
    // Sky and sea are filled without an outline, so no dark line appears where they meet at y =
    // 54. The hull starts 2 units below that line, in the water.
    c.rect(9, 9, 102, 72).fill(dr::lit(hex("#8fb7d6"), 0));
    c.rect(9, 54, 102, 27).fill(dr::lit(hex("#2f5d7a"), 0));
    c.polygon({{34, 56}, {86, 56}, {78, 66}, {42, 66}}).fill(dr::lit(hex("#6b4a2a"), 1));
    c.polygon({{60, 20}, {60, 54}, {84, 54}}).fill(dr::lit(hex("#f4f1ea"), 1));
    c.polygon({{56, 26}, {56, 54}, {38, 54}}).fill(dr::lit(hex("#f4f1ea"), 1));
    c.circle(92, 24, 7).fill(dr::round(hex("#f5d76e"), 0));
}

void chart(Canvas& c, const Colour& p) {
    c.moveTo(4, 8).lineTo(116, 4).lineTo(114, 84).lineTo(6, 88).close().fill(dr::lit(p, 1.4));
    c.moveTo(20, 60).curveTo(40, 30, 60, 70, 96, 24).stroke(hex("#b03a2e"), 2);
    c.moveTo(10, 30)
        .curveTo(30, 20, 30, 50, 52, 40)
        .curveTo(70, 30, 60, 14, 80, 12)
        .stroke(hex("#4a6a3a"), 1.6);
    // Four faint grid lines, at x = 24, 48, 72 and 96, stroked over the route and the coast.
    for (double x = 24; x < 110; x += 24) c.moveTo(x, 6).lineTo(x, 86);
    c.stroke(INK.withAlpha(0.2), 0.8);
    c.star(90, 60, 10, 3, 4).fill(dr::flat(INK.withAlpha(0.6)));
    for (const Point p2 : {Point{8, 10}, Point{112, 8}})
        c.circle(p2.x, p2.y, 3.5).fill(dr::round(hex("#c0392b"), 0.8));
}

void globe(Canvas& c, const Colour& sea) {
    c.polygon({{26, 96}, {54, 96}, {48, 84}, {32, 84}}).fill(dr::lit(hex("#6b4a2a"), 1.2));
    c.rect(37, 70, 6, 16).fill(dr::lit(BRASS, 1));
    c.circle(40, 40, 32).fill(dr::round(sea, 1.4));
    c.moveTo(24, 24)
        .curveTo(36, 18, 44, 30, 34, 40)
        .curveTo(26, 48, 18, 40, 24, 24)
        .close()
        .fill(dr::lit(hex("#7a9a4a"), 0.8));
    c.moveTo(46, 46)
        .curveTo(60, 40, 66, 54, 54, 62)
        .curveTo(46, 64, 42, 54, 46, 46)
        .close()
        .fill(dr::lit(hex("#7a9a4a"), 0.8));
    // The bracket runs clockwise from the left over the top to the lower right, at radius 37,
    // which leaves a gap around the ball of radius 32.
    c.arc(40, 40, 37, -PI * 0.9, PI * 0.4).stroke(BRASS.darker(0.1), 3);
}

void candle(Canvas& c, const Colour& wax) {
    c.ellipse(15, 64, 14, 5).fill(dr::lit(BRASS, 1.2));
    c.rect(7, 24, 16, 40, 2).fill(dr::lit(wax, 1.2));
    // The wick reaches 2 units above the flame's base at y = 20, and the flame painted next covers
    // its tip.
    c.moveTo(15, 24).lineTo(15, 18).stroke(INK, 1.5);
    flameShape(c, 15, 20, 16);
}

void kettle(Canvas& c, const Colour& m) {
    // Handle and spout come before the body, which covers the ends that meet it.
    c.moveTo(26, 22).curveTo(30, 2, 60, 2, 64, 22);
    c.tube(INK.lighter(0.2), 5);
    c.moveTo(70, 50).lineTo(88, 30);
    c.tube(m.darker(0.1), 7);
    c.moveTo(14, 76)
        .curveTo(6, 50, 20, 22, 45, 22)
        .curveTo(70, 22, 84, 50, 76, 76)
        .close()
        .fill(dr::round(m, 1.6));
    c.ellipse(45, 24, 14, 4).fill(dr::lit(m.lighter(0.1), 1));
    c.circle(45, 19, 4).fill(dr::round(INK.lighter(0.2)));
}

void cup(Canvas& c, const Colour& m) {
    c.moveTo(38, 14).curveTo(52, 14, 52, 34, 36, 34).stroke(m.darker(0.2), 4);
    c.moveTo(4, 8).lineTo(40, 8).lineTo(36, 40).lineTo(8, 40).close().fill(dr::lit(m, 1.4));
    // The drink's ellipse covers the cup's straight top edge and makes it look round.
    c.ellipse(22, 8, 18, 4).fill(dr::flat(hex("#5a3a22"), 1));
}

void trunk(Canvas& c, const Colour& w) {
    c.moveTo(6, 40).curveTo(6, 4, 134, 4, 134, 40).close().fill(dr::lit(w.lighter(0.12), 1.6));
    c.rect(6, 40, 128, 56, 2).fill(dr::lit(w, 1.6));
    for (const double x : {30.0, 104.0}) {
        c.rect(x, 12, 8, 84, 1).fill(dr::lit(BRASS.darker(0.2), 1));
    }
    // The lock plate spans the seam at y = 40, where the lid meets the chest.
    c.rect(62, 36, 16, 18, 3).fill(dr::lit(BRASS, 1.2));
    c.circle(70, 46, 2.5).fill(dr::flat(INK));
}

void vase(Canvas& c, const Colour& v) {
    // The right side of the profile; the next statement mirrors it about x = 25, for example 32
    // against 18, and closes it. Change both sides together.
    c.moveTo(16, 4).lineTo(34, 4).curveTo(34, 16, 30, 18, 32, 24).curveTo(50, 34, 50, 66, 36, 78);
    c.lineTo(14, 78)
        .curveTo(0, 66, 0, 34, 18, 24)
        .curveTo(20, 18, 16, 16, 16, 4)
        .close()
        .fill(dr::round(v, 1.4));
    c.moveTo(6, 46).curveTo(18, 52, 32, 52, 44, 46).stroke(hex("#f4f1ea"), 3);
}

void umbrella(Canvas& c, const Colour& u) {
    c.moveTo(30, 110).lineTo(30, 124).curveTo(30, 132, 18, 132, 18, 124);
    c.stroke(hex("#5a3d24"), 4);
    // The folded cloth covers the upper end of the handle, which starts at its lower edge, y =
    // 110.
    c.moveTo(30, 4).curveTo(48, 40, 44, 90, 34, 110).lineTo(26, 110).curveTo(16, 90, 12, 40, 30, 4).close();
    c.fill(dr::lit(u, 1.4));
    c.moveTo(30, 8).lineTo(30, 108).stroke(u.darker(0.35), 1.2);
    c.rect(22, 60, 16, 5, 2).fill(dr::flat(u.darker(0.4)));
}

void coat(Canvas& c, const Colour& k) {
    c.circle(40, 6, 5).fill(dr::round(BRASS));
    c.moveTo(30, 10).lineTo(50, 10).lineTo(72, 30).lineTo(80, 136).lineTo(0, 136).lineTo(8, 30).close();
    c.fill(dr::lit(k, 1.6));
    c.moveTo(40, 14).lineTo(40, 134).stroke(k.darker(0.4), 2);
    c.polygon({{30, 10}, {40, 40}, {24, 34}}).fill(dr::lit(k.lighter(0.15), 1));
    c.polygon({{50, 10}, {40, 40}, {56, 34}}).fill(dr::lit(k.lighter(0.15), 1));
    // The buttons sit 6 units to the right of the front edge at x = 40.
    for (const double y : {56.0, 80.0, 104.0}) c.circle(46, y, 3).fill(dr::round(BRASS));
}

void suitcase(Canvas& c, const Colour& k) {
    c.rect(38, 4, 34, 14, 6).stroke(INK.lighter(0.2), 5);
    c.rect(4, 16, 102, 62, 8).fill(dr::lit(k, 1.6));
    // Two straps placed evenly about the middle at x = 55, and without an outline.
    for (const double x : {28.0, 82.0}) c.rect(x - 3, 16, 6, 62).fill(dr::lit(k.darker(0.3), 0));
    c.rect(50, 40, 10, 8, 2).fill(dr::lit(BRASS, 1));
}

void tire(Canvas& c, const Colour& r) {
    c.ring(45, 45, 43, 20).fill(dr::round(r, 1.4));
    for (int i = 0; i < 16; ++i) {
        const double a = i * PI / 8;
        // Tread marks near the outer edge, from radius 34 to 42 on a tyre that ends at 43.
        c.moveTo(45 + 34 * std::cos(a), 45 + 34 * std::sin(a))
            .lineTo(45 + 42 * std::cos(a), 45 + 42 * std::sin(a));
    }
    c.stroke(r.lighter(0.2), 2);
    // The metal rim, from radius 18 to 22, covers the tyre's inner edge at 20 and leaves the
    // middle open.
    c.ring(45, 45, 22, 18).fill(dr::flat(hex("#9aa0a8")));
}

void pallet(Canvas& c, const Colour& w) {
    for (const double x : {10.0, 74.0, 138.0}) c.rect(x, 12, 12, 30, 1).fill(dr::lit(w.darker(0.2), 1));
    // Five boards of 26 units with gaps of 6. A board is wider than it is high, so plank draws its
    // grain across.
    for (double x = 0; x < 160; x += 32) plank(c, x, 0, 26, 14, w);
    plank(c, 0, 40, 160, 10, w.darker(0.05));
}

void porthole(Canvas& c, const Colour& b) {
    c.circle(50, 50, 48).fill(dr::round(b, 1.6));
    c.circle(50, 50, 36).fill(dr::lit(hex("#6fa8c8"), 1.4));
    // The clip keeps the rectangle of water inside the round glass. It must end before the bolts,
    // which sit at radius 42, outside the glass of radius 36, and would vanish.
    c.save();
    c.circle(50, 50, 36);
    cairo_clip(c.cr());
    c.rect(0, 58, 100, 42).fill(dr::lit(hex("#2f5d7a"), 0));
    c.restore();
    for (int i = 0; i < 8; ++i)
        c.circle(50 + 42 * std::cos(i * PI / 4), 50 + 42 * std::sin(i * PI / 4), 3)
            .fill(dr::round(b.darker(0.2)));
    c.moveTo(28, 40).curveTo(32, 30, 40, 24, 50, 22).stroke(hex("#ffffffa0"), 3);
}

void chain(Canvas& c, const Colour& m) {
    for (int i = 0; i < 6; ++i) {
        // The links stand 18 units apart but are 26 wide, so neighbours overlap. Even ones are
        // round and odd ones flat, as if each were turned against the next.
        const double x = 16 + i * 18;
        if (i % 2 == 0)
            c.ellipse(x, 20, 13, 8);
        else
            c.ellipse(x, 20, 13, 4);
        c.tube(m, 4.5);
    }
}

void sign(Canvas& c, const Colour& w) {
    c.moveTo(20, 2).lineTo(20, 16).moveTo(100, 2).lineTo(100, 16).stroke(INK.lighter(0.3), 2);
    c.rect(2, 14, 116, 44, 5).fill(dr::lit(w, 1.6));
    c.save();
    // The fish is 100 by 44 in its own design and becomes 60 by 35 here, from x = 30 to 90 on the
    // board. Moving before scaling keeps the offset in the sign's units.
    c.translate(30, 18);
    c.scale(0.6, 0.8);
    fish(c, hex("#e8d9a8"));
    c.restore();
}

void gasCan(Canvas& c, const Colour& r) {
    c.rect(8, 2, 14, 12, 2).fill(dr::lit(hex("#b6bcc4"), 1));
    c.moveTo(6, 14).lineTo(50, 14).lineTo(66, 28).lineTo(66, 78).lineTo(6, 78).close().fill(dr::lit(r, 1.6));
    // Makes the smaller of the two rectangles on the next line the opening of the handle.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    c.rect(30, 4, 30, 14, 5).rect(36, 8, 18, 6, 2).fill(dr::lit(r.darker(0.1), 1));
    c.moveTo(14, 30).lineTo(58, 70).moveTo(58, 30).lineTo(14, 70).stroke(r.darker(0.3), 3);
}

void books(Canvas& c, const Colour& b) {
    const std::pair<double, Colour> stack[] = {{50, b}, {30, hex("#2f5d62")}, {12, hex("#7a3a2e")}};
    double width = 86;
    for (const auto& [y, colour] : stack) {
        // Each book is 10 units narrower than the one below and centred on x = 45, so the left
        // edges are at 2, 7 and 12.
        const double x = (90 - width) / 2;
        c.rect(x, y, width, 18, 2).fill(dr::lit(colour, 1.4));
        c.rect(x + width - 10, y + 2, 8, 14).fill(dr::flat(PAPER));
        width -= 10;
    }
}

void table(Canvas& c, const Colour& w) {
    for (const double x : {14.0, 176.0}) c.rect(x, 18, 10, 90, 2).fill(dr::lit(w.darker(0.15), 1.2));
    c.rect(20, 24, 160, 12, 1).fill(dr::lit(w.darker(0.3), 1));
    // The top is painted last and covers the upper ends of the legs, which begin at y = 18.
    plank(c, 0, 6, 200, 14, w);
}

void lighthouse(Canvas& c, const Colour& r) {
    c.polygon({{30, 128}, {70, 128}, {62, 34}, {38, 34}}).fill(dr::lit(hex("#f4f1ea"), 1.6));
    for (const double y : {52.0, 88.0}) {
        const double inset = 30 + (128 - y) / 94 * 8, inset2 = 30 + (128 - y - 18) / 94 * 8;
        c.polygon({{inset, y + 18}, {100 - inset, y + 18}, {100 - inset2, y}, {inset2, y}})
            .fill(dr::lit(r, 0));
    }
    c.rect(34, 26, 32, 10, 2).fill(dr::lit(INK.lighter(0.2), 1));
    c.rect(38, 10, 24, 16, 2).fill(dr::round(hex("#f7dc6f"), 1.2));
    c.polygon({{34, 10}, {66, 10}, {50, 0}}).fill(dr::lit(r.darker(0.2), 1));
    // The beam is half transparent and widens from the lamp room to the right edge of the design.
    c.polygon({{62, 14}, {100, 4}, {100, 28}}).fill(dr::flat(hex("#fff6c080")));
    c.rect(44, 104, 12, 24, 2).fill(dr::lit(hex("#5a3d24"), 1));
    c.rect(16, 126, 68, 8, 2).fill(dr::lit(hex("#7a7a80"), 1));
}

void brassRing(Canvas& c, const Colour& b) {
    c.ellipse(40, 46, 32, 22);
    c.tube(b, 11);
    // The stone is centred at y = 22, on the top of the band, and is painted over it.
    c.star(40, 22, 9, 4, 4).fill(dr::round(hex("#c0392b"), 1));
}

void coin(Canvas& c, const Colour& g) {
    c.circle(40, 40, 37).fill(dr::round(g, 1.8));
    c.circle(40, 40, 29).stroke(g.darker(0.3), 2.5);
    // The star's tips, at radius 17, stay inside the engraved circle at 29.
    c.star(40, 40, 17, 7, 5).fill(dr::lit(g.lighter(0.25), 1.2));
}

void fan(Canvas& c, const Colour& b) {
    c.polygon({{32, 100}, {68, 100}, {58, 84}, {42, 84}}).fill(dr::lit(b.darker(0.2), 1.2));
    c.rect(46, 52, 8, 34).fill(dr::lit(b.darker(0.1), 1));
    c.circle(50, 44, 40).fill(dr::flat(hex("#f4f1ea40"), 1.6));
    for (int i = 0; i < 4; ++i) {
        c.save();
        // Blades at 20, 110, 200 and 290 degrees. Each is drawn upright, from the hub at y = 44 up
        // to y = 4, and turned about the hub; the restore keeps the turns from adding up.
        c.rotate(i * 90 + 20, 50, 44);
        c.ellipse(50, 24, 11, 20).fill(dr::lit(b, 1.2));
        c.restore();
    }
    c.circle(50, 44, 7).fill(dr::round(IRON, 1));
    // The wires of the guard all meet at the hub. Being one path, their translucent strokes do not
    // darken where they cross.
    for (int i = 0; i < 12; ++i) {
        const double a = i * PI / 6;
        c.moveTo(50, 44).lineTo(50 + 40 * std::cos(a), 44 + 40 * std::sin(a));
    }
    c.stroke(IRON.withAlpha(0.35), 1);
}

void sandwich(Canvas& c, const Colour& bread) {
    c.polygon({{4, 58}, {96, 50}, {92, 66}, {8, 72}}).fill(dr::lit(bread, 1.4));
    c.moveTo(6, 54)
        .curveTo(30, 40, 60, 58, 94, 44)
        .lineTo(94, 52)
        .lineTo(6, 60)
        .close()
        .fill(dr::lit(LEAF, 1));
    c.polygon({{8, 46}, {92, 38}, {94, 46}, {6, 54}}).fill(dr::lit(hex("#e8c23a"), 1));
    c.polygon({{10, 44}, {90, 36}, {92, 42}, {8, 50}}).fill(dr::lit(hex("#d0453a"), 1));
    c.moveTo(6, 40)
        .curveTo(20, 14, 80, 8, 94, 34)
        .lineTo(8, 44)
        .close()
        .fill(dr::lit(bread.lighter(0.1), 1.4));
    // The seeds lie on a slight slope, from y = 29 at the left to 27 at the right, as the bread
    // does.
    for (const double x : {30.0, 50.0, 70.0})
        c.ellipse(x, 28 - (x - 50) * 0.05, 2.5, 1.5).fill(dr::flat(PAPER));
}

void lens(Canvas& c, const Colour& b) {
    c.circle(40, 40, 36).fill(dr::round(b, 1.8));
    c.circle(40, 40, 27).fill(dr::round(GLASS, 1.2));
    // A highlight from 189 to 270 degrees, on the upper left of the glass.
    c.arc(40, 40, 20, PI * 1.05, PI * 1.5).stroke(hex("#ffffffd0"), 4);
}

// What is needed to draw one kind of object.
struct Kind {
    // The size of the design that the function's coordinates refer to. It sets the scale and the
    // centring; nothing clips the drawing to it.
    double width, height;
    // Parsed only when the default is asked for, so a malformed entry fails then and not when the
    // table is built.
    const char* colour;
    // Called with the context already moved and scaled, and with an empty path.
    void (*draw)(Canvas&, const Colour&);
};

const std::map<std::string, Kind>& catalogue() {
    // Built on the first call, which C++ guarantees to happen once even with several threads, and
    // not changed afterwards. A name listed twice would keep only its first entry. The map orders
    // by name, so the order of the lines here does not matter.
    static const std::map<std::string, Kind> kinds = {
        // the pier's items
        {"anchor", {110, 130, "#5d6470", anchor}},
        {"rope", {120, 90, "#b08a55", ropeCoil}},
        {"net", {140, 100, "#7f8f6a", net}},
        {"bucket", {90, 110, "#8a5a3c", bucket}},
        {"oar", {60, 160, "#a0784a", oar}},
        {"lantern", {70, 100, "#d9a43a", lantern}},
        {"buoy", {100, 100, "#d0453a", buoy}},
        {"compass", {80, 80, "#c9b27a", compass}},
        {"spyglass", {130, 50, "#8c7a52", spyglass}},
        {"hook", {60, 80, "#9a9aa5", hook}},
        {"whistle", {60, 40, "#c0c4cc", whistle}},
        {"bell", {80, 90, "#c8a040", bell}},
        // the warehouse's items
        {"crate", {140, 120, "#8a6238", crate}},
        {"barrel", {100, 140, "#6e4a2a", barrel}},
        {"sack", {120, 100, "#c2a878", sack}},
        {"ladder", {70, 220, "#9a7a4a", ladder}},
        {"broom", {50, 180, "#b8954e", broom}},
        {"ledger", {90, 70, "#3f5a6e", ledger}},
        {"scale", {110, 90, "#8c8c96", scale}},
        // the lighthouse's items
        {"lamp", {120, 150, "#f2c94c", oilLamp}},
        {"mirror", {110, 140, "#b9d3e0", mirror}},
        {"gear", {120, 120, "#8f8f99", gear}},
        {"oilcan", {80, 100, "#6b4b2e", oilcan}},
        {"rug", {220, 90, "#9c3b3b", rug}},
        {"logbook", {90, 70, "#3d5a3f", logbook}},
        {"telescope", {150, 50, "#7a6a4a", telescope}},
        {"clock", {90, 90, "#d8c7a0", clock}},
        {"key_ring", {60, 60, "#c0a060", keyRing}},
        {"medal", {50, 60, "#d4af37", medal}},
        // clutter
        {"carton", {120, 100, "#b58a57", carton}},
        {"jar", {50, 60, "#d98c2b", jar}},
        {"bottle", {30, 90, "#3d7a4a", bottle}},
        {"shelf", {260, 130, "#6e4a2e", shelf}},
        {"plant", {140, 136, "#4f8a3c", plant}},
        {"stool", {70, 80, "#8a6238", stool}},
        {"chair", {90, 130, "#7a5230", chair}},
        {"fish", {100, 44, "#7f9fb0", fish}},
        {"fishing_rod", {160, 160, "#8a6238", fishingRod}},
        {"tackle_box", {110, 70, "#2f7a6a", tackleBox}},
        {"starfish", {60, 62, "#e07a4a", starfish}},
        {"shell", {50, 46, "#e8c4a8", shell}},
        {"flag", {80, 122, "#2c5aa0", flag}},
        {"life_vest", {90, 100, "#e8742c", lifeVest}},
        {"boots", {90, 80, "#e8c23a", boots}},
        {"hat", {80, 50, "#e8c23a", hat}},
        {"basket", {100, 80, "#b8904e", basket}},
        {"paint_can", {60, 70, "#2c7ab0", paintCan}},
        {"toolbox", {120, 70, "#b8392b", toolbox}},
        {"hammer", {80, 40, "#8a6238", hammer}},
        {"wrench", {92, 30, "#9aa0a8", wrench}},
        {"saw", {120, 44, "#8a4a2a", saw}},
        {"picture", {120, 90, "#8a6238", picture}},
        {"chart", {120, 92, "#e8d9a8", chart}},
        {"globe", {80, 98, "#4a8ab0", globe}},
        {"candle", {30, 70, "#f4ecd6", candle}},
        {"kettle", {92, 80, "#9aa0a8", kettle}},
        {"cup", {52, 44, "#f4f1ea", cup}},
        {"trunk", {140, 98, "#5a3a22", trunk}},
        {"vase", {50, 80, "#3a6a9a", vase}},
        {"umbrella", {60, 134, "#2f4a6a", umbrella}},
        {"coat", {80, 138, "#3a4a5a", coat}},
        {"suitcase", {110, 80, "#7a4a2a", suitcase}},
        {"tire", {90, 90, "#2b2b30", tire}},
        {"pallet", {160, 52, "#b8955e", pallet}},
        {"porthole", {100, 100, "#b8893a", porthole}},
        {"chain", {122, 40, "#6d7279", chain}},
        {"sign", {120, 60, "#7a5230", sign}},
        {"gas_can", {70, 80, "#c0392b", gasCan}},
        {"books", {90, 70, "#3a5a8a", books}},
        {"table", {200, 110, "#6e4a2e", table}},
        // the apartment's furniture
        {"armchair", {150, 140, "#a04a3a", armchair}},
        {"sofa", {300, 140, "#3a6a8a", sofa}},
        {"curtains", {300, 420, "#7a2e3e", curtains}},
        {"bookcase", {160, 260, "#6e4a2e", bookcase}},
        {"coffee_table", {200, 90, "#7a5230", coffeeTable}},
        // pictures' objects
        {"lighthouse", {100, 136, "#c0392b", lighthouse}},
        {"ring", {80, 80, "#c9a640", brassRing}},
        {"coin", {80, 80, "#e8b830", coin}},
        {"fan", {100, 102, "#5a8ab0", fan}},
        {"sandwich", {100, 76, "#d8a860", sandwich}},
        {"lens", {80, 80, "#b8893a", lens}},
    };
    return kinds;
}

// The reference stays valid for as long as the table does, since entries are not removed.
const Kind& find(const std::string& kind) {
    const auto found = catalogue().find(kind);
    if (found == catalogue().end()) throw Error("\"" + kind + "\" is not a kind of drawn object");
    return found->second;
}

}  // namespace

void Objects::draw(Canvas& canvas, const std::string& kind, double width, double height, const Colour& base) {
    // Looked up before the context is touched, so an unknown name throws and leaves the context as
    // it was.
    const Kind& k = find(kind);
    // The smaller ratio keeps the proportions and fits both sides. An anchor of 110 by 130 in a
    // box of 220 by 200 has ratios 2 and 1.54 and is drawn 169 by 200. Width and height must be
    // above zero, as cairo rejects a scale of zero.
    const double fit = std::min(width / k.width, height / k.height);
    canvas.save();
    // A path is not part of the saved state, so one left by the caller would be painted along with
    // the object's first shape.
    cairo_new_path(canvas.cr());
    // Half the unused space goes to each side, 25.4 units left and right in that example. This
    // comes before the scaling because it is measured in the caller's units.
    canvas.translate((width - k.width * fit) / 2, (height - k.height * fit) / 2);
    canvas.scale(fit, fit);
    k.draw(canvas, base);
    // Also undoes what the drawing functions set and leave, such as the even-odd rule or the
    // plant's shift.
    canvas.restore();
}

// Throws for an unknown name, as draw does.
Colour Objects::defaultColour(const std::string& kind) {
    return Colour::parse(find(kind).colour);
}

// The way to test a name without an exception.
bool Objects::known(const std::string& kind) {
    return catalogue().count(kind) != 0;
}

// Copies of the names in alphabetical order, which comes from the map.
std::vector<std::string> Objects::kinds() {
    std::vector<std::string> out;
    for (const auto& [name, kind] : catalogue()) out.push_back(name);
    return out;
}

}  // namespace content
