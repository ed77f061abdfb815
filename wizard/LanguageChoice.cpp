#include "wizard/LanguageChoice.h"

#include "wizard/AccessibleNames.h"

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const char* const kLanguageChoiceName = "languageChoice";

void AddLanguageChoice(wxWindow* page, wxSizer* sizer, const wxFont& font, wxConfigBase& store)
{
    auto* caption = new wxStaticText(page, wxID_ANY, _("&Language:"));
    auto* choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                                kLanguageChoiceName);
    const wxString remembered = store.Read(kLanguageKey, wxString());
    for (const LanguageOption& option : kLanguageOptions) {
        choice->Append(option.name ? wxString::FromUTF8(option.name) : _("Same as the system"));
        if (remembered == option.code)
            choice->SetSelection(choice->GetCount() - 1);
    }
    if (choice->GetSelection() == wxNOT_FOUND)
        choice->SetSelection(0);
    auto* note = new wxStaticText(page, wxID_ANY, _("The wizard speaks the chosen language from its next start."));
    note->Hide();
    for (wxWindow* w : {static_cast<wxWindow*>(caption), static_cast<wxWindow*>(choice), static_cast<wxWindow*>(note)})
        w->SetFont(font);

    NameFieldByCaption(choice, caption, caption->GetLabelText());

    choice->Bind(wxEVT_CHOICE, [choice, note, &store](wxCommandEvent&) {
        const int at = choice->GetSelection();
        if (at < 0 || at >= static_cast<int>(kLanguageOptionCount))
            return;
        store.Write(kLanguageKey, wxString(kLanguageOptions[at].code));
        store.Flush();
        if (!note->IsShown()) {
            note->Show();
            note->GetParent()->Layout();
        }
    });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(caption, wxSizerFlags().CentreVertical().Border(wxRIGHT));
    row->Add(choice, wxSizerFlags().CentreVertical());
    sizer->Add(row, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    sizer->Add(note, wxSizerFlags().Border(wxLEFT | wxRIGHT));
}
