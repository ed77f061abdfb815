#pragma once
// Keyboard behaviour each platform's users expect where the toolkit leaves it out: one
// implementation per platform (KeyboardSupportGtk.cpp, KeyboardSupportWin.cpp).

class wxKeyEvent;
class wxRadioButton;
class wxTopLevelWindow;

// An arrow key that moves the focus to the radio button also chooses it, as a click would.
void LetArrowKeysChoose(wxRadioButton* radio);

// Alt and an underlined letter: activates the window's access key, before the focused field
// sees the key (whose input filter would otherwise swallow it). False when the key is no
// access key there, or the system does this itself.
bool ActivateAccessKey(wxTopLevelWindow* window, const wxKeyEvent& event);
