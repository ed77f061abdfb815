#pragma once
// The language chosen by hand, for a user whose system speaks another: a small choice on the
// welcome page, remembered in the settings store beside "country" and "carrier" and used
// from the next start on.

#include "base/Language.h"

#include <wx/string.h>

class wxConfigBase;
class wxFont;
class wxSizer;
class wxWindow;

// The choice's window name; it holds no answer of the wizard's.
extern const char* const kLanguageChoiceName;

// Adds the choice, with its caption and the note that says when it applies, to `sizer`;
// a choice is written to `store` at once.
void AddLanguageChoice(wxWindow* page, wxSizer* sizer, const wxFont& font, wxConfigBase& store);
