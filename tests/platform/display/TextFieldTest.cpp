/*
 * Lays out text fields and checks the bounds they report, how markup splits into styled spans,
 * when a field's texture is made again and how fonts are looked up. Glyph widths depend on the
 * font, so the layout cases compare fields with each other or with the room inside their gutters.
 * Measuring needs no painter; the drawing case uses one that records quads and created textures.
 * The DejaVu and Liberation fonts must be present.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RecordingPainter.h"
#include "platform/display/FontRegistry.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"

using namespace platform::display;

namespace {
TextFormat format(float size, HorizontalAlign h = HorizontalAlign::Left,
                  VerticalAlign v = VerticalAlign::Top) {
    TextFormat f;
    f.font = "DejaVu Sans";
    f.size = size;
    f.horizontalAlign = h;
    f.verticalAlign = v;
    return f;
}
}  // namespace

TEST(TextField, MeasuresWithoutDrawingAndGrowsWithItsText) {
    TextField short_(300, 100, "Case", format(20));
    TextField long_(300, 100, "Case closed", format(20));
    const Rect a = short_.textBounds(), b = long_.textBounds();
    EXPECT_GT(a.width, 20);
    EXPECT_GT(b.width, a.width);
    // The height is the line's, not that of the glyphs in it, so the taller letters of the longer
    // text change nothing.
    EXPECT_FLOAT_EQ(a.height, b.height);
    EXPECT_FLOAT_EQ(a.x, TextLayout::GUTTER);
    EXPECT_FLOAT_EQ(a.y, TextLayout::GUTTER);
    TextField bold(300, 100, "Case closed", format(20));
    bold.setBold(true);
    EXPECT_GT(bold.textBounds().width, b.width);
    TextField empty(300, 100, "", format(20));
    EXPECT_FLOAT_EQ(empty.textBounds().width, 0);
}

TEST(TextField, AlignmentPlacesTheTextInTheField) {
    TextField left(300, 100, "Evidence", format(20));
    TextField centred(300, 100, "Evidence", format(20, HorizontalAlign::Center, VerticalAlign::Center));
    TextField right(300, 100, "Evidence", format(20, HorizontalAlign::Right, VerticalAlign::Bottom));
    const Rect l = left.textBounds(), c = centred.textBounds(), r = right.textBounds();
    EXPECT_NEAR(c.x + c.width / 2, 150, 0.5);
    EXPECT_NEAR(c.y + c.height / 2, 50, 0.5);
    // The bounds cover the text without the gutter, which stays free at the right and bottom as it
    // does at the left and top.
    EXPECT_NEAR(r.x + r.width, 300 - TextLayout::GUTTER, 0.01);
    EXPECT_NEAR(r.y + r.height, 100 - TextLayout::GUTTER, 0.01);
    EXPECT_FLOAT_EQ(l.width, r.width);
}

TEST(TextField, WordWrapBreaksBetweenWordsAndInsideOverlongOnes) {
    TextField one(1000, 200, "the quick brown fox jumps", format(16));
    TextField wrapped(90, 200, "the quick brown fox jumps", format(16));
    // More than twice the height of one line means the text wrapped to at least three.
    EXPECT_GT(wrapped.textBounds().height, one.textBounds().height * 2);
    EXPECT_LE(wrapped.textBounds().width, 90 - 2 * TextLayout::GUTTER);
    TextField unwrapped(90, 200, "the quick brown fox jumps", format(16));
    unwrapped.setWordWrap(false);
    EXPECT_FLOAT_EQ(unwrapped.textBounds().height, one.textBounds().height);
    TextField overlong(40, 200, "Magnifyingglass", format(16));
    // The word has no space to break at, so it must be split inside to fit.
    EXPECT_LE(overlong.textBounds().width, 40 - 2 * TextLayout::GUTTER);
    EXPECT_GT(overlong.textBounds().height, one.textBounds().height);
    TextField lines(1000, 200, "one\ntwo\n\nfour", format(16));
    TextField leaded(1000, 200, "one\ntwo\n\nfour", format(16));
    leaded.setLeading(5);
    // Four lines, the empty one included, have three gaps: 3 * 5 = 15. No leading is added after
    // the last line.
    EXPECT_FLOAT_EQ(leaded.textBounds().height, lines.textBounds().height + 15);
}

TEST(TextField, AutoSizeAndAutoScale) {
    TextField grows(10, 10, "Suspect", format(20));
    grows.setAutoSize(TextFieldAutoSize::Horizontal);
    EXPECT_FLOAT_EQ(grows.fieldWidth(), grows.textBounds().width + 2 * TextLayout::GUTTER);
    EXPECT_FLOAT_EQ(grows.fieldHeight(), 10);
    EXPECT_FLOAT_EQ(grows.width(), grows.fieldWidth());

    TextField tall(80, 10, "a rather long line of text", format(16));
    // The width stays as the wrapping limit while the height follows the wrapped lines.
    tall.setAutoSize(TextFieldAutoSize::Vertical);
    EXPECT_FLOAT_EQ(tall.fieldWidth(), 80);
    EXPECT_GT(tall.fieldHeight(), 40);

    TextField shrinks(60, 30, "Investigation", format(30));
    // Measured with ample room, this is the unscaled width that the shrunken text must stay below.
    const float before = TextField(1000, 1000, "Investigation", format(30)).textBounds().width;
    shrinks.setAutoScale(true);
    EXPECT_LE(shrinks.textBounds().width, 60 - 2 * TextLayout::GUTTER);
    EXPECT_LT(shrinks.textBounds().width, before);
    EXPECT_LE(shrinks.textBounds().height, 30 - 2 * TextLayout::GUTTER);

    // Setting the width sizes the field, not the scale.
    TextField field(100, 20, "x", format(12));
    field.setWidth(200);
    EXPECT_FLOAT_EQ(field.scaleX(), 1);
    EXPECT_FLOAT_EQ(field.fieldWidth(), 200);
}

TEST(TextMarkup, StylesBreaksAndEntities) {
    const TextStyle base{"DejaVu Sans", 12, 0x000000, false, false};
    const auto spans = TextMarkup::parse(
        "Find <b>3</b> <font color=\"#ff0000\" size='20'>red <i>keys</i></font><br/>&lt;now&gt; &amp; 1 < 2",
        base);
    // The spans are "Find ", "3", " ", "red ", "keys" and the rest. The break becomes a newline in
    // the base style, so it joins the text after it instead of standing alone.
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, "Find ");
    EXPECT_TRUE(spans[1].style.bold);
    EXPECT_EQ(spans[1].text, "3");
    EXPECT_EQ(spans[3].text, "red ");
    EXPECT_EQ(spans[3].style.color, 0xff0000u);
    EXPECT_FLOAT_EQ(spans[3].style.size, 20);
    EXPECT_TRUE(spans[4].style.italic);
    EXPECT_EQ(spans[4].style.color, 0xff0000u);
    // Decoded entities are not read again as a tag, and a "<" followed by a space does not open
    // one.
    EXPECT_EQ(spans[5].text, "\n<now> & 1 < 2");
    EXPECT_EQ(spans[5].style, base);
    // Unknown tags vanish, unclosed ones are text.
    const auto odd = TextMarkup::parse("<blink>on</blink> <b>still bold", base);
    // The dropped tag changes no style, so "on" and the space after it form one span. The bold
    // without an end tag still applies to the text after it.
    EXPECT_EQ(odd[0].text, "on ");
    EXPECT_TRUE(odd[1].style.bold);
}

TEST(TextField, DrawsItsTextAsOneTexturedQuadRedrawnOnlyWhenChanged) {
    testsupport::RecordingPainter painter;
    Stage stage(400, 100);
    auto field = stage.addChild(std::make_shared<TextField>(200, 40, "Hello", format(20)));
    field->setColor(0xffffff);
    stage.renderFrame(painter);
    stage.renderFrame(painter);
    // The quads are those of the last frame, while the created textures add up over all frames:
    // one of each after two frames means the second reused the first's texture.
    ASSERT_EQ(painter.quads.size(), 1u);
    ASSERT_EQ(painter.created.size(), 1u);
    const auto& pixels = painter.created[0]->pixels;
    int inked = 0;
    // Starting at byte 3 in steps of 4 reads alpha alone, counting pixels more than half opaque.
    for (size_t i = 3; i < pixels.size(); i += 4) inked += pixels[i] > 128;
    EXPECT_GT(inked, 50);
    field->setText("Goodbye");
    stage.renderFrame(painter);
    EXPECT_EQ(painter.created.size(), 2u);
    field->setText("");
    stage.renderFrame(painter);
    EXPECT_TRUE(painter.quads.empty());
}

TEST(FontRegistry, UnknownFacesFallBackAndMissingFilesAreRefused) {
    FontRegistry& fonts = FontRegistry::instance();
    EXPECT_TRUE(fonts.hasFont("DejaVu Sans"));
    EXPECT_TRUE(fonts.hasFont("Liberation Sans"));
    TextField fallback(300, 100, "Case", format(20));
    fallback.setFont("No Such Face");
    TextField normal(300, 100, "Case", format(20));
    EXPECT_FLOAT_EQ(fallback.textBounds().width, normal.textBounds().width);
    EXPECT_THROW(fonts.registerFont("Ghost", {"/nonexistent/ghost.ttf", "", "", ""}), std::invalid_argument);
    // A missing file throws on registration, as above, so this one must be installed at this path.
    // The registry is a shared instance, so the face stays registered after this test.
    fonts.registerFont("Arial",
                       {"/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", "", "", ""});
    TextField arial(300, 100, "Case", format(20));
    arial.setFont("Arial");
    arial.setItalic(true);  // no italic file: slanted by the renderer
    EXPECT_GT(arial.textBounds().width, 0);
}
