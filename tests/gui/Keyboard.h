#pragma once
// Typing a character the toolkit's key simulator has no key for (it knows ASCII only), as
// real keyboard input: one implementation per platform (KeyboardPosix.cpp, KeyboardWin.cpp).

#include "GuiTestSupport.h"

#include <gtest/gtest.h>

#include <wx/string.h>
#include <wx/uiaction.h>
#include <wx/unichar.h>

// Sends the character to the window that has the keyboard focus; false when it could not.
bool TypeUnicodeCharacter(wxUniChar c);

// Keystrokes into the focused window, one character at a time, each let to take effect:
// ASCII through the toolkit's simulator, the others through the platform's own input.
inline void TypeKeystrokes(const wxString& text)
{
    wxUIActionSimulator sim;
    for (wxUniChar c : text) {
        if (c.IsAscii())
            sim.Text(wxString(c).utf8_str());
        else
            ASSERT_TRUE(TypeUnicodeCharacter(c));
        Settle();
    }
}
