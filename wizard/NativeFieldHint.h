#pragma once
// The platform's own note at a text field, where it has one (FieldHintWin.cpp, FieldHintPosix.cpp).

class wxString;
class wxTextCtrl;

// False when the platform has none or could not show it; the wizard then shows its own.
bool ShowNativeFieldHint(wxTextCtrl* field, const wxString& text);
void HideNativeFieldHint(wxTextCtrl* field);
