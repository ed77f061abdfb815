// Off Windows every rendering and the icon are compiled in from generated headers, each a PNG
// file's bytes (png2header.cmake).
#include "Pictures.h"

#include <wx/image.h>
#include <wx/mstream.h>

#include <cstring>
#include <vector>

#include "BRANTEL_LOGO_DARK_1_5x_png.h"
#include "BRANTEL_LOGO_DARK_2x_png.h"
#include "BRANTEL_LOGO_DARK_png.h"
#include "BRANTEL_LOGO_SMALL_1_5x_png.h"
#include "BRANTEL_LOGO_SMALL_2x_png.h"
#include "BRANTEL_LOGO_SMALL_png.h"
#include "BRANTELCONNECT_1_5x_png.h"
#include "BRANTELCONNECT_2x_png.h"
#include "BRANTELCONNECT_FR_1_5x_png.h"
#include "BRANTELCONNECT_FR_2x_png.h"
#include "BRANTELCONNECT_FR_png.h"
#include "BRANTELCONNECT_png.h"
#include "GOOGLEPLAY_1_5x_png.h"
#include "GOOGLEPLAY_2x_png.h"
#include "GOOGLEPLAY_FR_1_5x_png.h"
#include "GOOGLEPLAY_FR_2x_png.h"
#include "GOOGLEPLAY_FR_png.h"
#include "GOOGLEPLAY_png.h"
#include "ITUNES_1_5x_png.h"
#include "ITUNES_2x_png.h"
#include "ITUNES_FR_1_5x_png.h"
#include "ITUNES_FR_2x_png.h"
#include "ITUNES_FR_png.h"
#include "ITUNES_png.h"
#include "LP2CELL_SMALL2_1_5x_png.h"
#include "LP2CELL_SMALL2_2x_png.h"
#include "LP2CELL_SMALL2_png.h"
#include "sample_16_png.h"
#include "sample_24_png.h"
#include "sample_32_png.h"
#include "sample_48_png.h"
#include "sample_64_png.h"

namespace
{
struct Png
{
    const unsigned char* data;
    size_t size;
};

constexpr int kRenderingCount = 3;
const double kScales[kRenderingCount] = {1.0, 1.5, 2.0};

struct EmbeddedPicture
{
    const char* name;
    Png renderings[kRenderingCount];  // at the scales above
};

#define LP2CEL_PNG(array)                                                                                              \
    Png                                                                                                                \
    {                                                                                                                  \
        array, sizeof array                                                                                            \
    }
#define LP2CEL_PICTURE(name)                                                                                           \
    EmbeddedPicture                                                                                                    \
    {                                                                                                                  \
#name,                                                                                                         \
        {                                                                                                              \
            LP2CEL_PNG(name##_png), LP2CEL_PNG(name##_1_5x_png), LP2CEL_PNG(name##_2x_png)                             \
        }                                                                                                              \
    }

const EmbeddedPicture kPictures[] = {
    LP2CEL_PICTURE(BRANTEL_LOGO_SMALL), LP2CEL_PICTURE(BRANTEL_LOGO_DARK), LP2CEL_PICTURE(LP2CELL_SMALL2),
    LP2CEL_PICTURE(BRANTELCONNECT),     LP2CEL_PICTURE(GOOGLEPLAY),        LP2CEL_PICTURE(ITUNES),
    LP2CEL_PICTURE(BRANTELCONNECT_FR),  LP2CEL_PICTURE(GOOGLEPLAY_FR),     LP2CEL_PICTURE(ITUNES_FR),
};

const Png kIcons[] = {LP2CEL_PNG(sample_16_png), LP2CEL_PNG(sample_24_png), LP2CEL_PNG(sample_32_png),
                      LP2CEL_PNG(sample_48_png), LP2CEL_PNG(sample_64_png)};

// A PNG's size from its header, without decoding it: the width and height are the first
// fields of the IHDR chunk, big-endian, after the 8-byte signature and the chunk's 8-byte head.
wxSize PngSize(const Png& png)
{
    auto word = [&png](size_t at) {
        return static_cast<int>(png.data[at] << 24 | png.data[at + 1] << 16 | png.data[at + 2] << 8 | png.data[at + 3]);
    };
    return png.size >= 24 ? wxSize(word(16), word(20)) : wxDefaultSize;
}

wxBitmap Decode(const Png& png)
{
    wxMemoryInputStream in(png.data, png.size);
    return wxBitmap(wxImage(in, wxBITMAP_TYPE_PNG));
}

// Decoding every rendering at start would cost time and memory for sizes no window shows, so
// each is decoded when a window first asks for its size and then kept.
class EmbeddedPictureBundle : public wxBitmapBundleImpl
{
public:
    explicit EmbeddedPictureBundle(const EmbeddedPicture& picture) : m_picture(picture) {}

    wxSize GetDefaultSize() const override { return PngSize(m_picture.renderings[0]); }

    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        for (const wxBitmap& made : m_made)
            if (made.GetSize() == size)
                return made;
        // The smallest rendering at least as tall as asked for scales down best; failing
        // that, the largest one is scaled up.
        int chosen = kRenderingCount - 1;
        for (int i = 0; i < kRenderingCount; ++i)
            if (PngSize(m_picture.renderings[i]).y >= size.y) {
                chosen = i;
                break;
            }
        wxBitmap bitmap = Decode(m_picture.renderings[chosen]);
        if (bitmap.IsOk() && bitmap.GetSize() != size)
            wxBitmap::Rescale(bitmap, size);
        m_made.push_back(bitmap);
        return bitmap;
    }

protected:
    double GetNextAvailableScale(size_t& i) const override { return i < kRenderingCount ? kScales[i++] : 0.0; }

private:
    const EmbeddedPicture& m_picture;
    std::vector<wxBitmap> m_made;
};
}  // namespace

wxBitmapBundle LoadPictureRenderings(const char* name)
{
    for (const EmbeddedPicture& picture : kPictures)
        if (std::strcmp(picture.name, name) == 0)
            return wxBitmapBundle::FromImpl(new EmbeddedPictureBundle(picture));
    return wxBitmapBundle();
}

wxIconBundle LoadAppIcons()
{
    wxIconBundle icons;
    for (const Png& png : kIcons) {
        wxIcon icon;
        icon.CopyFromBitmap(Decode(png));
        icons.AddIcon(icon);
    }
    return icons;
}
