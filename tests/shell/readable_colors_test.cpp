// List texts read on their rows in every colour scheme the options offer.

#include "shell/readable_colors.h"

#include <gtest/gtest.h>

#include <optional>

#include "shell/list_rules.h"
#include "support/scheme_number.h"

namespace elm {
namespace {

using test::SchemeNumber;
TEST(ReadableColors, ContrastOfKnownPairs) {
    EXPECT_NEAR(ContrastRatio(Rgb(0, 0, 0), Rgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Rgb(255, 255, 255), Rgb(0, 0, 0)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Rgb(119, 119, 119), Rgb(119, 119, 119)), 1.0, 1e-9);
    // The dark yellow scheme's screen text on its own list stripe: hardly there.
    EXPECT_LT(ContrastRatio(Rgb(255, 255, 223), Rgb(255, 255, 191)), 1.1);
}

TEST(ReadableColors, ATextThatReadsIsKeptAndOneThatDoesNotIsDarkenedOrLightened) {
    // Navy on pale yellow reads: unchanged.
    EXPECT_EQ(ReadableOn(Rgb(255, 255, 191), Rgb(0, 0, 159)), Rgb(0, 0, 159));
    // Light text on a pale row goes dark, just far enough, and keeps some of its hue.
    const ColorRef dark = ReadableOn(Rgb(255, 255, 191), Rgb(255, 255, 223));
    EXPECT_GE(ContrastRatio(Rgb(255, 255, 191), dark), kReadableContrast);
    EXPECT_LT(Luminance(dark), Luminance(Rgb(255, 255, 223)));
    EXPECT_NE(dark, Rgb(0, 0, 0));
    // Dark text on a dark row goes light.
    const ColorRef light = ReadableOn(Rgb(20, 20, 60), Rgb(40, 40, 40));
    EXPECT_GE(ContrastRatio(Rgb(20, 20, 60), light), kReadableContrast);
    EXPECT_GT(Luminance(light), Luminance(Rgb(40, 40, 40)));
    // A middle grey, where neither black nor white reads by much, still gets a text that reads.
    for (int level = 0; level <= 255; level += 5) {
        const ColorRef row = Rgb(level, level, level);
        EXPECT_GE(ContrastRatio(row, ReadableOn(row, row)), kReadableContrast) << level;
    }
}

// A text over a face a style shades from top to foot: kept where it reads on every shade, else
// taken the one way that reads on them all, even where the face's two ends would each have it go
// a different way.
TEST(ReadableColors, ATextOverAShadedFaceReadsOnEveryShadeOrGoesTheWayThatDoes) {
    struct Case {
        const char* what;
        ColorRef darkest, palest, wanted;
        double contrast;
        std::optional<ColorRef> expected;  // none: not `wanted`, but one that reads
    };
    const ColorRef ice = Rgb(239, 247, 247);
    const Case cases[] = {
        {"navy on a pale yellow face", Rgb(251, 251, 223), Rgb(254, 254, 246), Rgb(0, 0, 159),
         kReadableContrast, Rgb(0, 0, 159)},
        {"pale text on a dark face", Rgb(40, 40, 100), Rgb(60, 60, 130), ice, kReadableContrast, ice},
        {"pale text on a mid-blue face: its top wants black, its foot white", Rgb(101, 101, 184),
         Rgb(119, 119, 216), ice, 4.0, std::nullopt},
        {"pale text on a pink face", Rgb(224, 71, 86), Rgb(246, 85, 101), ice, kReadableContrast,
         std::nullopt},
        {"no colour reads on the whole mid-blue face: black, the better", Rgb(101, 101, 184),
         Rgb(119, 119, 216), ice, kReadableContrast, Rgb(0, 0, 0)},
    };
    for (const Case& c : cases) {
        ASSERT_LE(Luminance(c.darkest), Luminance(c.palest)) << c.what;
        const ColorRef ink = ReadableOnRange(c.darkest, c.palest, c.wanted, c.contrast);
        if (c.expected) {
            EXPECT_EQ(ink, *c.expected) << c.what;
            continue;
        }
        EXPECT_NE(ink, c.wanted) << c.what;
        EXPECT_TRUE(ReadsOnRange(c.darkest, c.palest, ink, c.contrast)) << c.what;
        for (const ColorRef shade : {c.darkest, c.palest})
            EXPECT_GE(ContrastRatio(shade, ink), c.contrast) << c.what;
    }
}

// Every scheme: the plain text (screen text), each marker colour and a selected row's white,
// on both stripes, reach the contrast.
TEST(ReadableColors, EveryListTextOfEverySchemeReadsOnItsRow) {
    const ColorRef marker_colors[] = {MarkerColor(RowMarker::Red), MarkerColor(RowMarker::Blue),
                                      MarkerColor(RowMarker::Green)};
    for (int choice = 0; choice <= kCustomColorScheme; ++choice) {
        const CColorScheme scheme = SchemeNumber(choice);
        for (const int row : {0, 1}) {
            const ColorRef stripe = scheme.colors[static_cast<std::size_t>(StripeSlot(row))];
            const ColorRef text = ReadableOn(stripe, scheme[CColorScheme::ScreenText]);
            EXPECT_GE(ContrastRatio(stripe, text), kReadableContrast)
                << ColorSchemeName(choice) << " row " << row;
            for (const ColorRef marker : marker_colors)
                EXPECT_GE(ContrastRatio(stripe, ReadableOn(stripe, marker)), kReadableContrast)
                    << ColorSchemeName(choice) << " marker " << marker;
        }
        // Edit fields and drop-down lists draw on the button background.
        const ColorRef field = scheme[CColorScheme::ButtonBackground];
        EXPECT_GE(ContrastRatio(field, ReadableOn(field, scheme[CColorScheme::ScreenText])),
                  kReadableContrast)
            << ColorSchemeName(choice);
    }
    // The colours the program starts with: white screen text over light grey stripes.
    const CColorScheme start = StartColorScheme();
    for (const int slot : {0, 1}) {
        const ColorRef stripe = start.colors[static_cast<std::size_t>(slot)];
        EXPECT_GE(ContrastRatio(stripe, ReadableOn(stripe, start[CColorScheme::ScreenText])),
                  kReadableContrast);
    }
}

}  // namespace
}  // namespace elm
