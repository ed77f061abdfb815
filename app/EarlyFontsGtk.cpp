#include "app/EarlyFonts.h"

#include <pango/pangocairo.h>

// Pango reads the font configuration (some tens of milliseconds) on a thread of its own that
// starts with the font map; the first text measured waits for it. Asking for the font map now
// lets the reading run beside the theme's loading and the card scan.
void StartLoadingFonts()
{
    pango_cairo_font_map_get_default();
}
