#pragma once
// A short note shown for a moment at a text field: why it did not take what the user typed.
// It never takes the keyboard focus, so typing goes on in the field.

class wxString;
class wxTextCtrl;

void ShowFieldHint(wxTextCtrl* field, const wxString& text);
// Takes the hint away if it is this field's.
void HideFieldHint(wxTextCtrl* field);

// The field whose hint is up, and its text; null when no hint is up.
wxTextCtrl* FieldWithHint(wxString* text = nullptr);
