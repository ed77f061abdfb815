#pragma once
// What screen readers announce for controls whose own text does not say what they are: one
// implementation per platform (AccessibleNamesGtk.cpp: ATK, AccessibleNamesWin.cpp: MSAA).

class wxStaticText;
class wxString;
class wxWindow;

// Announces `control` (a field, a picture, a picture button) by `name`.
void SetAccessibleName(wxWindow* control, const wxString& name);

// Announces `field` by `name`, its caption's text, and ties the caption to the field where
// the platform has such a tie (the caption's access key then moves to the field).
void NameFieldByCaption(wxWindow* field, wxStaticText* caption, const wxString& name);

// What a screen reader says after the name, e.g. why the field's value is refused; empty to
// say nothing more. The window must have been named first.
void SetAccessibleDescription(wxWindow* control, const wxString& description);
