/*
 * Gets a control's texts through its IAccessible, compares window handles for the focus and
 * injects wheel input into the system's own queue, where it goes wherever the system routes real
 * wheel turns.
 */
#include "PlatformView.h"

#include <wx/window.h>

#include <cstdlib>

#include <windows.h>
#include <oleacc.h>

namespace
{
// The object the system hands a screen reader for the control (WM_GETOBJECT), asked for one
// of its texts.
wxString AccessibleText(wxWindow* window, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*))
{
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(static_cast<HWND>(window->GetHandle()), OBJID_CLIENT, __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))) ||
        !accessible)
        return wxString();
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    wxString result;
    // Only S_OK counts: S_FALSE is a success code too, but means there is no such text.
    if ((accessible->*get)(self, &text) == S_OK && text) {
        result = wxString(text);
        // The returned string is the caller's to free; the result already holds a copy.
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
    // GetFocus sees only the calling thread's windows, so call this from the GUI thread.
    const HWND focus = ::GetFocus();
    return focus && (focus == hwnd || ::IsChild(hwnd, focus));
}

// Windows draws its scroll bars whenever there is something to scroll.
bool ScrollBarsShowOnlyOnHover(wxWindow*)
{
    return false;
}

bool TurnMouseWheel(int notches)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    for (int i = 0; i < std::abs(notches); ++i) {
        // Windows counts turns away from the user as positive, hence the flipped sign: 2 notches
        // send -WHEEL_DELTA twice, scrolling down.
        input.mi.mouseData = static_cast<DWORD>(notches > 0 ? -WHEEL_DELTA : WHEEL_DELTA);
        if (SendInput(1, &input, sizeof input) != 1)
            return false;
    }
    return true;
}
