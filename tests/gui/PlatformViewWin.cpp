#include "PlatformView.h"

#include <wx/window.h>

#include <windows.h>
#include <oleacc.h>

// The object the system hands a screen reader for the control (WM_GETOBJECT), asked for its
// own name.
wxString AccessibleNameOf(wxWindow* window)
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(window->GetHandle()), OBJID_CLIENT,
                                          __uuidof(IAccessible), reinterpret_cast<void**>(&accessible))) ||
        !accessible)
        return wxString();
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    wxString result;
    if (accessible->get_accName(self, &name) == S_OK && name) {
        result = wxString(name);
        SysFreeString(name);
    }
    accessible->Release();
    return result;
}

bool HoldsKeyboardFocus(wxWindow* window)
{
    const HWND hwnd = static_cast<HWND>(window->GetHandle());
    const HWND focus = ::GetFocus();
    return focus && (focus == hwnd || ::IsChild(hwnd, focus));
}
