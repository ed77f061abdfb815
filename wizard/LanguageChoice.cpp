#include "wizard/LanguageChoice.h"

#include "wizard/AccessibleNames.h"
#include "wizard/SettingsStore.h"

#include <wx/choice.h>
#include <wx/config.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

const char* const kLanguageKey = "language";
const char* const kLanguageChoiceName = "languageChoice";

namespace
{
// Each language is named in its own words, so that a user who reads only one finds it.
struct LanguageOption
{
    const char* code;  // empty: the system's
    const char* name;  // null: the translated "Same as the system"
};
const LanguageOption kOptions[] = {
    {"", nullptr},
    {"en", "English"},
    {"fr_CA", "Français"},
};
}  // namespace

wxString RememberedLanguage()
{
    const std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
    const wxString code = store->Read(kLanguageKey, wxString());
    for (const LanguageOption& option : kOptions)
        if (code == option.code)
            return code;
    return wxString();  // a value this program does not know: the system's
}

void AddLanguageChoice(wxWindow* page, wxSizer* sizer, const wxFont& font, wxConfigBase& store)
{
    auto* caption = new wxStaticText(page, wxID_ANY, _("&Language:"));
    auto* choice = new wxChoice(page, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, kLanguageChoiceName);
    const wxString remembered = store.Read(kLanguageKey, wxString());
    for (const LanguageOption& option : kOptions) {
        choice->Append(option.name ? wxString::FromUTF8(option.name) : _("Same as the system"));
        if (remembered == option.code)
            choice->SetSelection(choice->GetCount() - 1);
    }
    if (choice->GetSelection() == wxNOT_FOUND)
        choice->SetSelection(0);
    auto* note = new wxStaticText(page, wxID_ANY,
                                  _("The wizard speaks the chosen language from its next start."));
    note->Hide();
    for (wxWindow* w : {static_cast<wxWindow*>(caption), static_cast<wxWindow*>(choice),
                        static_cast<wxWindow*>(note)})
        w->SetFont(font);

    NameFieldByCaption(choice, caption, caption->GetLabelText());

    choice->Bind(wxEVT_CHOICE, [choice, note, &store](wxCommandEvent&) {
        const int at = choice->GetSelection();
        if (at < 0 || at >= static_cast<int>(std::size(kOptions)))
            return;
        store.Write(kLanguageKey, wxString(kOptions[at].code));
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
