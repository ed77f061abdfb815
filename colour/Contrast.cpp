#include "colour/Contrast.h"

#include <algorithm>
#include <cmath>

namespace
{
double Linear(unsigned char channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

unsigned char Mix(unsigned char from, unsigned char to, double share)
{
    return static_cast<unsigned char>(std::lround(from + (to - from) * share));
}

Rgb Mix(Rgb from, Rgb to, double share)
{
    return {Mix(from.red, to.red, share), Mix(from.green, to.green, share), Mix(from.blue, to.blue, share)};
}
}  // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb ReadableOn(Rgb wanted, Rgb background, double ratio)
{
    if (ContrastRatio(wanted, background) >= ratio)
        return wanted;
    // Towards whichever end is farther from the background: the one that can reach the ratio.
    const Rgb black{0, 0, 0};
    const Rgb white{255, 255, 255};
    const Rgb end = ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    // The share of the end grows the contrast steadily: the least share that reaches it, in
    // steps fine enough for 8-bit channels.
    double low = 0.0;
    double high = 1.0;
    for (int step = 0; step < 16; ++step) {
        const double share = (low + high) / 2;
        if (ContrastRatio(Mix(wanted, end, share), background) >= ratio)
            high = share;
        else
            low = share;
    }
    return Mix(wanted, end, high);
}
