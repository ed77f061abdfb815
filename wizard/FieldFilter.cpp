// Typed, pasted and dropped input through the field's kind; refusals explained at the field.
#include "wizard/FieldFilter.h"

#include "wizard/FieldHint.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <string>

namespace
{
// The clipboard's text, if it holds any that can be read now.
bool ReadClipboardText(wxString& text)
{
    wxLogNull quiet;  // a clipboard another program holds open is no error worth a box
    wxClipboardLocker open;
    if (!open)
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->IsSupported(data.GetFormat()) || !wxTheClipboard->GetData(data))
        return false;
    text = data.GetText();
    return true;
}

std::wstring Wide(const wxString& text)
{
    return text.ToStdWstring();
}
}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CFieldFilter, wxTextValidator)
    EVT_CHAR(CFieldFilter::OnChar)
    EVT_TEXT_PASTE(wxID_ANY, CFieldFilter::OnPaste)
    EVT_TEXT(wxID_ANY, CFieldFilter::OnText)
    EVT_SET_FOCUS(CFieldFilter::OnFocus)
    EVT_KILL_FOCUS(CFieldFilter::OnFocusLost)
wxEND_EVENT_TABLE()
    // clang-format on

    CFieldFilter::CFieldFilter(FilterKind kind)
    : wxTextValidator(wxFILTER_NONE),
      m_kind(kind)
{
}

CFieldFilter::CFieldFilter(const CFieldFilter& other) : wxTextValidator(other), m_kind(other.m_kind)
{
}

wxString CFieldFilter::IsValid(const wxString& text) const
{
    if (FilterAdmitsText(m_kind, text.utf8_string()))
        return wxString();
    // TRANSLATORS: %s says which characters, e.g. "the digits 0 to 9".
    return wxString::Format(_("Only %s can be used"), wxGetTranslation(AdmittedCharacters(m_kind)));
}

wxTextCtrl* CFieldFilter::Field() const
{
    return dynamic_cast<wxTextCtrl*>(GetWindow());
}

void CFieldFilter::ShowValue(wxTextCtrl* field, const wxString& text)
{
    field->ChangeValue(text);
    if (auto* filter = dynamic_cast<CFieldFilter*>(field->GetValidator()))
        filter->m_known = text;
}

// What of the input would enter the field in place of its selection.
FilteredInput CFieldFilter::FilterAtSelection(const wxString& input) const
{
    wxTextCtrl* field = Field();
    long from = 0;
    long to = 0;
    field->GetSelection(&from, &to);
    return FilterTyped(m_kind, Wide(field->GetValue()), static_cast<std::size_t>(from), static_cast<std::size_t>(to),
                       Wide(input));
}

// Nothing changes in the field; the user hears it where the platform has a bell and reads
// why beside the field.
void CFieldFilter::Refuse(Refusal why)
{
    wxBell();
    ShowFieldHint(Field(), wxGetTranslation(RefusalHint(m_kind, why)));
}

void CFieldFilter::OnChar(wxKeyEvent& event)
{
    event.Skip();
    wxTextCtrl* field = Field();
    const int key = event.GetUnicodeKey();
    // Keys that edit or move, and shortcuts, are no characters to filter. AltGr, which types
    // characters, comes as Ctrl and Alt together.
    if (!field || key == WXK_NONE || key < WXK_SPACE || key == WXK_DELETE || event.AltDown() != event.ControlDown())
        return;

    const FilteredInput input = FilterAtSelection(wxString(static_cast<wxChar>(key)));
    if (input.refusal == Refusal::None) {
        HideFieldHint(field);
        return;
    }
    event.Skip(false);
    Refuse(input.refusal);
}

// A paste is taken character by character, as typing would take it: what the field refuses
// stays out and the field's length limit stops the rest.
void CFieldFilter::OnPaste(wxClipboardTextEvent& event)
{
    wxTextCtrl* field = Field();
    wxString pasted;
    if (!field || !ReadClipboardText(pasted)) {
        event.Skip();  // the field pastes by itself; the change is filtered afterwards
        return;
    }
    const FilteredInput input = FilterAtSelection(pasted);
    m_inserting = true;
    for (wchar_t c : input.admitted)
        field->WriteText(wxString(c));
    m_inserting = false;
    m_known = field->GetValue();
    if (input.refusal != Refusal::None)
        Refuse(input.refusal);
}

// Any other way text gets in (dropped, or pasted with the middle mouse button) is noticed
// only once it is there: the change is undone for what the field refuses, once the field has
// finished making it.
void CFieldFilter::OnText(wxCommandEvent& event)
{
    event.Skip();
    wxTextCtrl* field = Field();
    if (!field || m_inserting || m_filterPending)
        return;
    const FilteredChange change = FilterChange(m_kind, Wide(m_known), Wide(field->GetValue()));
    if (change.refusal == Refusal::None) {
        m_known = field->GetValue();
        return;
    }
    m_filterPending = true;
    CallAfter(&CFieldFilter::FilterLastChange);
}

void CFieldFilter::FilterLastChange()
{
    m_filterPending = false;
    wxTextCtrl* field = Field();
    if (!field)
        return;
    const FilteredChange change = FilterChange(m_kind, Wide(m_known), Wide(field->GetValue()));
    if (change.refusal != Refusal::None) {
        field->ChangeValue(wxString(change.text));
        field->SetInsertionPoint(static_cast<long>(change.caret));
        Refuse(change.refusal);
    }
    m_known = field->GetValue();
}

void CFieldFilter::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    if (wxTextCtrl* field = Field(); field && !m_filterPending)
        m_known = field->GetValue();
}

void CFieldFilter::OnFocusLost(wxFocusEvent& event)
{
    event.Skip();
    if (wxTextCtrl* field = Field())
        HideFieldHint(field);
}
