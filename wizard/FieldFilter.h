#pragma once
// A text field's input filter: what is typed, pasted or dropped enters only as far as the
// field's kind admits it, and a refusal is explained at the field.

#include "answers/InputFilters.h"

#include <wx/valtext.h>

class wxClipboardTextEvent;
class wxTextCtrl;

// The toolkit's own character filter is left open (wxFILTER_NONE): the kind decides, here,
// so that a refused character gets its explanation and a shortcut key (Alt with a letter)
// is never taken for a character. IsValid gives the kind's verdict on a whole text.
class CFieldFilter : public wxTextValidator
{
public:
    explicit CFieldFilter(FilterKind kind = FilterKind::Ascii);
    CFieldFilter(const CFieldFilter& other);
    CFieldFilter& operator=(const CFieldFilter&) = delete;

    wxObject* Clone() const override { return new CFieldFilter(*this); }
    wxString IsValid(const wxString& text) const override;
    FilterKind Kind() const { return m_kind; }

    // Puts a text into a field as the program's own value (a loaded record's, say): it is
    // not filtered, and later input is measured against it.
    static void ShowValue(wxTextCtrl* field, const wxString& text);

private:
    wxTextCtrl* Field() const;
    FilteredInput FilterAtSelection(const wxString& input) const;
    void Refuse(Refusal why);

    // Typed characters, pasted text, and any other change (a drop, a middle-click paste)
    void OnChar(wxKeyEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
    void OnText(wxCommandEvent& event);
    void FilterLastChange();
    void OnFocus(wxFocusEvent& event);
    void OnFocusLost(wxFocusEvent& event);

    FilterKind m_kind;
    wxString m_known;              // the text before the change being looked at
    bool m_inserting = false;      // our own insertion of a paste's admitted characters
    bool m_filterPending = false;  // a change with refused characters waits to be undone

    wxDECLARE_EVENT_TABLE();
};
