/*
 * Paints a round result icon in code and returns it as a bundle of three bitmaps, one per display
 * scale. ResultIcon settles the two colours once from the given window, then has DrawIcon paint
 * each size separately, so no size is a stretched copy of another. The sign takes the window's
 * background colour, which makes it look cut out of the disc.
 */
#include "wizard/ResultIcon.h"

#include "colour/Contrast.h"
#include "wizard/FieldMark.h"
#include "wizard/ThemeColours.h"

#include <wx/brush.h>
#include <wx/graphics.h>
#include <wx/pen.h>
#include <wx/window.h>

#include <cstring>
#include <memory>

namespace
{
constexpr int kIconSize = 16;  // at 96 DPI

wxColour BackgroundOf(wxWindow* window)
{
    // The theme may give no valid colour; the window's own background then stands in, so the
    // contrast calculation has a colour to work with.
    const wxColour theme = ThemeBackgroundColour(window);
    return theme.IsOk() ? theme : window->GetBackgroundColour();
}

wxBitmap DrawIcon(ResultKind kind, int px, const wxColour& disc, const wxColour& sign)
{
    wxImage image(px, px);
    image.InitAlpha();
    // Starts fully transparent, so that only what is drawn shows and the corners outside the disc
    // let the window through.
    std::memset(image.GetAlpha(), 0, static_cast<size_t>(px) * static_cast<size_t>(px));
    {
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(image));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
        // All coordinates are on a 16-unit grid: at 24 pixels u is 1.5, and the disc runs from
        // 0.75 to 23.25.
        const double u = px / 16.0;
        gc->SetPen(*wxTRANSPARENT_PEN);
        gc->SetBrush(wxBrush(disc));
        gc->DrawEllipse(0.5 * u, 0.5 * u, 15 * u, 15 * u);
        if (kind == ResultKind::Success) {
            gc->SetPen(gc->CreatePen(wxGraphicsPenInfo(sign).Width(2 * u).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
            gc->SetBrush(*wxTRANSPARENT_BRUSH);
            wxGraphicsPath tick = gc->CreatePath();
            tick.MoveToPoint(4.5 * u, 8.5 * u);
            tick.AddLineToPoint(7 * u, 11 * u);
            tick.AddLineToPoint(11.5 * u, 5.5 * u);
            gc->StrokePath(tick);
        } else {
            gc->SetBrush(wxBrush(sign));
            gc->DrawRectangle(7 * u, 3 * u, 2 * u, 7 * u);
            gc->DrawRectangle(7 * u, 11.5 * u, 2 * u, 2 * u);
        }
    }  // the image holds the drawing once its context is gone
    return wxBitmap(image);
}
}  // namespace

wxBitmapBundle ResultIcon(ResultKind kind, wxWindow* where)
{
    const wxColour background = BackgroundOf(where);
    wxColour disc = MarkColour(where);
    if (kind == ResultKind::Success) {
        // A green that reads as well on this background as the caption red does.
        const Rgb readable = ReadableOn({0x2E, 0x9D, 0x3A}, {background.Red(), background.Green(), background.Blue()});
        disc = wxColour(readable.red, readable.green, readable.blue);
    }
    wxVector<wxBitmap> sizes;
    // Gives 16, 24 and 32 pixels.
    for (const int px : {kIconSize, kIconSize * 3 / 2, kIconSize * 2})
        sizes.push_back(DrawIcon(kind, px, disc, background));
    return wxBitmapBundle::FromBitmaps(sizes);
}
