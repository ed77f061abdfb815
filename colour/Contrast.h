#pragma once
// Colours that stay readable: the contrast of a text colour against its background, as the
// accessibility guidelines measure it, and a text colour moved until it is readable.

// A colour of 8 bits per channel, as the screen shows it (sRGB).
struct Rgb
{
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    bool operator==(const Rgb& o) const { return red == o.red && green == o.green && blue == o.blue; }
    bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// Normal text needs this much contrast against its background to be read easily.
constexpr double kReadableContrast = 4.5;

// The relative luminance, 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);
// From 1 (the same luminance) to 21 (black on white); the order of the two does not matter.
double ContrastRatio(Rgb a, Rgb b);

// `wanted` itself when it has `ratio` against `background`; else `wanted` mixed with black
// (on a light background) or white (on a dark one), just enough to reach `ratio`, so that a
// red stays recognisably red.
Rgb ReadableOn(Rgb wanted, Rgb background, double ratio = kReadableContrast);
