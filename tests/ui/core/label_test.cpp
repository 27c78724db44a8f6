#include "tandrel/kit/ui_label.h"
#include "tandrel/kit/word_wrap.h"
#include "ui_fixture.h"

namespace tandrel::test {
namespace {

// Font 0 of the recording canvas: every glyph 8 x 16.
TEST(WordWrap, Rows) {
    struct Case {
        const char* text;
        double width, xscale;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", 100, 1, {"aaaa bbbb ", "cccc "}},
        {"aaaa bbbb cccc", 100, 2, {"aaaa ", "bbbb ", "cccc "}},
        // "aaaa " and " bbbb " are 40 + 48 = 88: a row takes a word while it stays below
        // width - 3.
        {"aaaa bbbb", 91, 1, {"aaaa ", "bbbb "}},
        {"aaaa bbbb", 92, 1, {"aaaa bbbb "}},
        {"abcdefghijklmn xy", 100, 1, {"", "abcdefghijklmn ", "xy "}},  // too wide first
        {"ab#abcdefghijklmn", 100, 1, {"ab ", "", "abcdefghijklmn "}},  // after a break
        {"a", 100, 1, {"a "}},
        {"one#two", 100, 1, {"one ", "two "}},
        {"one\\#two", 100, 1, {"one\\#two "}},
        {"one\ntwo", 100, 1, {"one ", "two "}},
        {"a\n\nb", 100, 1, {"a ", " ", "b "}},  // two breaks: a row of one space
        {"#start", 100, 1, {"start "}},         // a leading separator ends no row
        {"ab ", 100, 1, {"ab "}},               // a trailing one starts no word
        {"a  b", 100, 1, {"a  b "}},            // the second space stays
        {"x\r\ny", 100, 1, {"x ", "y "}},
        {"", 100, 1, {}},
    };
    HeadlessPlatform q;
    std::vector<std::string> rows;
    for (const Case& k : cases) {
        wordWrap(q.canvas, 0, k.text, k.width, k.xscale, rows);
        EXPECT_EQ(rows, k.rows) << '"' << k.text << '"';
    }
}

// The lists' rule: a text shorter than the stop is never cut, a longer one keeps one less.
TEST(TrimToWidth, RowsStopShortOfTheirShortest) {
    struct Case {
        const char* text;
        std::size_t shortest;
        const char* trimmed;
    };
    const Case cases[] = {
        {"W", 2, "W"}, {"abcd", 2, "a"}, {"Go", 3, "Go"}, {"W", 3, "W"}, {"abcd", 3, "ab"},
    };
    HeadlessPlatform q;
    for (const Case& k : cases)
        EXPECT_EQ(trimToWidth(q.canvas, 0, k.text, 10, 1, k.shortest), k.trimmed) << k.text;
}

TEST(TrimToWidth, KeepsAtLeastOneCharacterOfALongerText) {
    struct Case {
        const char* text;
        double width;
        const char* trimmed;
    };
    const Case cases[] = {
        {"Play", 100, "Play"},                         // 5 x 8 = 40 fits
        {"abcdefghijklm", 100, "abcdefghijk"},         // "abcdefghijk" + "X" = 96
        {"abcd", 10, "a"},                             // stops below two characters
        {"W", 10, ""},                                 // a single character too wide goes
        {"\xc3\xa9\xc3\xa9\xc3\xa9", 10, "\xc3\xa9"},  // whole characters, not bytes
        {"abcdefghijklmnopqrstuvwxyz0123456789", 100, "abcdefghijk"},
        {"ab#cdefghijklmnopqrstuvw", 100, "ab#cdefghijklm"},  // lines measured apart
        {"abcdefghijkl#mnopqrstuvwxyz", 100, "abcdefghijkl#mnopqrstuvw"},
    };
    HeadlessPlatform q;
    for (const Case& k : cases) EXPECT_EQ(trimToWidth(q.canvas, 0, k.text, k.width, 1), k.trimmed);
}

// A long row is trimmed in a few measures, not one per character removed: a row of 40,000
// characters took two seconds a frame.
TEST(TrimToWidth, ALongTextTakesAFewMeasures) {
    struct Counting : TextMetrics {
        HeadlessPlatform q;
        int measures = 0;
        double textWidth(int font, std::string_view s) override {
            ++measures;
            return q.canvas.textWidth(font, s);
        }
        double textHeight(int font, std::string_view s) override {
            return q.canvas.textHeight(font, s);
        }
    } m;
    EXPECT_EQ(trimToWidth(m, 0, std::string(100000, 'a') + "\xc3\xa9", 100, 1),
              std::string(11, 'a'));
    EXPECT_LT(m.measures, 60);
}

class Label : public UiTest {
  protected:
    ui_label& label(const char* text) {
        auto& l = make<ui_label>(100, 50);  // base image 100 x 32
        l.uiTextValue = text;
        return l;
    }
    std::vector<DrawCall> texts() const { return calls(DrawOp::text); }
};

TEST_F(Label, FittingTextIsOneLineCentredVertically) {
    struct Case {
        double yscale, boxWidth, boxHeight;  // 0: the base image's 100 x 32
        double top, curHeight;
    };
    const Case cases[] = {
        {1, 0, 0, 50 + 7, 17},            // (32 - 17) / 2 cut
        {1, 96, 0, 50 + 7, 17},           // the text and an "X" fill the box exactly: it fits
        {1, 0, 80, 50 + 31, 17},          // (80 - 17) / 2 cut
        {2, 0, 80, 50 + 23, 2 * 16 + 1},  // (80 - 33) / 2 cut: the scale counts once
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "y scale " << k.yscale << ", box " << k.boxHeight);
        KitWorld q;
        auto& l = q.world.create<ui_label>(100, 50);
        l.uiTextValue = "Hello world";  // 11 glyphs + X = 96 of 100
        l.uiYscale = k.yscale;
        if (k.boxWidth > 0) l.uiSetWidth = k.boxWidth;
        if (k.boxHeight > 0) l.uiSetHeight = k.boxHeight;
        q.frame();
        EXPECT_EQ(l.multLines, 0);
        EXPECT_EQ(l.numitems, 1);
        auto t = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].text, "Hello world");
        EXPECT_EQ(t[0].x1, 105);
        EXPECT_EQ(t[0].y1, k.top);
        EXPECT_EQ(t[0].c1, colors::black);
        EXPECT_EQ(l.uiCurHeight, k.curHeight);
    }
}

TEST_F(Label, WrapsAndPlacesLines) {
    auto& l = label("aaaa bbbb cccc");
    l.uiCenterWrap = 0;
    frames(1);
    EXPECT_EQ(l.multLines, 1);
    ASSERT_EQ(l.numitems, 2);
    auto t = texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, "aaaa bbbb ");
    EXPECT_EQ(t[0].y1, 50);  // top edge without centring
    EXPECT_EQ(t[1].y1, 50 + 17);
    l.uiCenterWrap = 1;
    frames(1);
    EXPECT_EQ(texts()[0].y1, 50 + (32 - 34) / 2);
}

TEST_F(Label, WrapNotificationSetsContentHeight) {
    auto& l = label("aaaa bbbb cccc");
    l.world().notify(l.handle(), ui_label::kWrap, l);
    EXPECT_EQ(l.numitems, 2);
    EXPECT_EQ(l.uiCurHeight, 2 * (16 + 1) + 5);
}

TEST_F(Label, HashBreaksAndEscapedHashStays) {
    auto& l = label("one#two");  // fits: one line, the platform breaks it when drawing
    frames(1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(p.canvas.texts()[0], "one\ntwo");
    // Too wide: wrapped at the lone "#" only; the long word then stands on its own row.
    l.uiTextValue = "aaaaaa#bbbbbbbbbb\\#cc";
    frames(1);
    EXPECT_EQ(l.items, (std::vector<std::string>{"aaaaaa ", "", "bbbbbbbbbb\\#cc "}));
    EXPECT_EQ(p.canvas.texts().back(), "bbbbbbbbbb#cc ");
}

TEST_F(Label, AlignmentPlacesText) {
    const std::pair<int, double> cases[] = {{0, 105}, {1, 150}, {2, 192}};
    for (auto [align, x] : cases) {
        KitWorld q;
        auto& l = q.world.create<ui_label>(100, 50);
        l.uiTextValue = "Hi";
        l.uiAlign = align;
        q.frame();
        auto t = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].x1, x);
        EXPECT_EQ(t[0].style.halign, hAlignOf(align));
    }
}

TEST_F(Label, OutlinesAndShadows) {
    auto& l = label("Hi");
    l.uiDrawOutlines = 3;
    frames(1);
    auto t = texts();
    ASSERT_EQ(t.size(), 25u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(t[i].c1, colors::silver) << i;
    EXPECT_EQ(t[24].c1, l.uiTextColor);
    // Ring by ring from the inside out, each in the same order of eight directions; the text
    // itself comes last, on top.
    const std::pair<int, int> ring[] = {{0, -1}, {0, 1},   {1, 0},  {-1, 0},
                                        {1, 1},  {-1, -1}, {1, -1}, {-1, 1}};
    for (int r = 1; r <= 3; ++r)
        for (int d = 0; d < 8; ++d) {
            const DrawCall& c = t[static_cast<std::size_t>((r - 1) * 8 + d)];
            EXPECT_EQ(c.x1 - t[24].x1, ring[d].first * r) << "ring " << r << ", " << d;
            EXPECT_EQ(c.y1 - t[24].y1, ring[d].second * r) << "ring " << r << ", " << d;
        }

    l.uiDrawOutlines = 0;
    l.uiDrawShadows = 2;
    l.uiBackColor2 = colors::red;
    frames(1);
    t = texts();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].c1, colors::red);
    EXPECT_EQ(t[1].x1 - t[2].x1, 2);
    EXPECT_EQ(t[1].y1 - t[2].y1, 2);
}

TEST_F(Label, PulseWobbleAndJello) {
    struct Case {
        double pulse;
        int jello;
        double xs, ys;
    };
    const Case cases[] = {
        {0.2, 0, 1.2, 1.2}, {0.2, 1, 1.2, 0.8}, {-0.2, 1, 1.2, 0.8}, {-0.2, 0, 0.8, 0.8}};
    for (const Case& k : cases) {
        KitWorld q;
        auto& l = q.world.create<ui_label>(0, 0);
        l.uiTextValue = "Hi";
        l.uiAniPulse = k.pulse;
        l.uiPulseJello = k.jello;
        l.uiAngle = 10;
        l.uiAniWobble = 5;
        q.frame();
        auto t = q.canvas.callsOf(DrawOp::text);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_DOUBLE_EQ(t[0].xscale, k.xs);
        EXPECT_DOUBLE_EQ(t[0].yscale, k.ys);
        EXPECT_EQ(t[0].angle, 15);
    }
}

TEST_F(Label, BackgroundAndNothingWhenHiddenOrZoomedOut) {
    auto& l = label("Hi");
    l.uiDrawBackColor = 1;
    l.uiBackColor = colors::yellow;
    frames(1);
    auto r = calls(DrawOp::roundRect);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].c1, colors::yellow);
    EXPECT_EQ(r[0].x2, 200);
    l.uiVisible = 0;
    frames(1);
    EXPECT_TRUE(calls(DrawOp::roundRect).empty());
    EXPECT_TRUE(texts().empty());
    l.uiVisible = 1;
    l.uiZoomFactor = 0.1;
    frames(1);
    EXPECT_TRUE(texts().empty());
}

TEST_F(Label, UnchangedTextIsNotWrappedAgain) {
    auto& l = label("aaaa bbbb cccc");
    frames(1);
    ASSERT_EQ(l.numitems, 2);
    l.imageXscale = 5;  // now it would fit on one line
    frames(1);
    EXPECT_EQ(l.numitems, 2);
    l.uiTextValue = "aaaa bbbb cccc ";
    frames(1);
    EXPECT_EQ(l.numitems, 1);
}

}  // namespace
}  // namespace tandrel::test
