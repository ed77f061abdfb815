/*
 * Gets a control's name and description from its IAccessible, both through one helper that takes
 * the getter to call and returns an empty string on failure. Focus is asked of the system instead.
 */
#include "PlatformView.h"

#include <wx/window.h>

#include <windows.h>
#include <oleacc.h>

namespace
{
// The object the system hands a screen reader for the control (WM_GETOBJECT), asked for one
// of its texts.
wxString AccessibleText(wxWindow* window, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(window->GetHandle()), OBJID_CLIENT,
                                          __uuidof(IAccessible), reinterpret_cast<void**>(&accessible))) ||
        !accessible)
        return wxString();
    VARIANT self;
    VariantInit(&self);
    // CHILDID_SELF asks about the control itself, not one of its children.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    wxString result;
    // A getter may return S_FALSE with no text, so only S_OK counts. The caller owns the BSTR and
    // frees it after copying.
    if ((accessible->*get)(self, &text) == S_OK && text) {
        result = wxString(text);
        SysFreeString(text);
    }
    accessible->Release();
    return result;
}
}  // namespace

wxString AccessibleNameOf(wxWindow* window)
{
    return AccessibleText(window, &IAccessible::get_accName);
}

wxString AccessibleDescriptionOf(wxWindow* window)
{
    return AccessibleText(window, &IAccessible::get_accDescription);
}

bool HoldsKeyboardFocus(wxWindow* window)
{
    const HWND hwnd = static_cast<HWND>(window->GetHandle());
    const HWND focus = ::GetFocus();
    return focus && (focus == hwnd || ::IsChild(hwnd, focus));
}
