#pragma once
// Typing a character the toolkit's key simulator has no key for (it knows ASCII only), as
// real keyboard input: one implementation per platform (KeyboardPosix.cpp, KeyboardWin.cpp).

#include <wx/unichar.h>

// Sends the character to the window that has the keyboard focus; false when it could not.
bool TypeUnicodeCharacter(wxUniChar c);
