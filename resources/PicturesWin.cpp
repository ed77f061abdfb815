// Windows keeps every rendering and the icon in the executable's resources (lp2cel.rc).
#include "Pictures.h"

#include <wx/msw/private.h>

namespace
{
// The renderings NAME, NAME_1_5x and NAME_2x of one picture, each decoded when first asked
// for. The toolkit's own search for them (wxBitmapBundle::FromResources) writes the scale
// with the C library's decimal separator, so on a French system it looks for "NAME_1,5x"
// and a 150% screen gets the 100% rendering enlarged.
class CResourceRenderings : public wxBitmapBundleImpl
{
public:
    explicit CResourceRenderings(const wxString& name) : m_name(name) { m_default = Rendering(0); }

    bool IsOk() const { return m_default.IsOk(); }

    wxSize GetDefaultSize() const override { return m_default.GetSize(); }

    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        for (size_t i = 0; i < kScaleCount; ++i)
            if (Exists(i) && GetDefaultSize() * kScales[i] == size)
                return Rendering(i);
        // No rendering of that size: the one that divides it best, scaled.
        wxBitmap scaled = Rendering(GetIndexToUpscale(size));
        wxBitmap::Rescale(scaled, size);
        return scaled;
    }

protected:
    double GetNextAvailableScale(size_t& i) const override
    {
        while (i < kScaleCount && !Exists(i))
            ++i;
        return i < kScaleCount ? kScales[i++] : 0.0;
    }

private:
    static constexpr size_t kScaleCount = 3;
    static constexpr double kScales[kScaleCount] = {1.0, 1.5, 2.0};
    static constexpr const char* kSuffixes[kScaleCount] = {"", "_1_5x", "_2x"};

    bool Exists(size_t i) const
    {
        return ::FindResource(wxGetInstance(), (m_name + kSuffixes[i]).t_str(), RT_RCDATA) != nullptr;
    }

    wxBitmap Rendering(size_t i) const
    {
        if (!m_renderings[i].IsOk()) {
            const void* data = nullptr;
            size_t size = 0;
            if (wxLoadUserResource(&data, &size, m_name + kSuffixes[i], RT_RCDATA, wxGetInstance()))
                m_renderings[i] = wxBitmap::NewFromPNGData(data, size);
        }
        return m_renderings[i];
    }

    wxString m_name;
    wxBitmap m_default;
    mutable wxBitmap m_renderings[kScaleCount];
};
}  // namespace

wxBitmapBundle LoadPictureRenderings(const char* name)
{
    auto* renderings = new CResourceRenderings(name);
    if (!renderings->IsOk()) {
        renderings->DecRef();
        return wxBitmapBundle();
    }
    return wxBitmapBundle::FromImpl(renderings);
}

wxIconBundle LoadAppIcons()
{
    // Every size of the icon resource; the window picks those its DPI asks for.
    return wxIconBundle("sample", wxGetInstance());
}
