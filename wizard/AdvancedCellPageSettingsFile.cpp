// The answers kept in a settings file and loaded from one: the two buttons at the left of the
// button row, on every page, with the platform's file dialog and the folder remembered.
#include "wizard/AdvancedCellPage.h"

#include "answers/SettingsFile.h"
#include "answers/TransferRules.h"
#include "card/dialogs/NoMediaDialog.h"
#include "config/CellConfig.h"
#include "host/FileSystem.h"
#include "host/Translate.h"
#include "wizard/AccessibleNames.h"
#include "wizard/CardContentsLine.h"
#include "wizard/FirstChecked.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/filedlgcustomize.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/translation.h>

#include <algorithm>
#include <array>
#include <string>

const char* const kSaveAnswersLabel = N_("Save answers to a file...");
const char* const kLoadAnswersLabel = N_("Load answers from a file...");
const char* const kIncludeSecretsLabel = N_("Include passwords and the SIM PIN");

namespace
{
const char* const kFolderKey = "answersFolder";
const char* const kDefaultFileName = "camera-settings.toml";
// No settings file comes near this size.
constexpr std::size_t kLargestSettingsFile = 64 * 1024;

wxString FileTypes()
{
    return _("Settings files (*.toml)|*.toml|All files|*");
}

// The check box the platform's save dialog shows below its own controls; off each time.
class CSecretsChoice : public wxFileDialogCustomizeHook
{
public:
    void AddCustomControls(wxFileDialogCustomize& customizer) override
    {
        m_check = customizer.AddCheckBox(wxGetTranslation(kIncludeSecretsLabel));
        m_check->SetValue(false);
    }
    void TransferDataFromCustomControls() override { m_withSecrets = m_check->GetValue(); }

    bool WithSecrets() const { return m_withSecrets; }

private:
    wxFileDialogCheckBox* m_check = nullptr;
    bool m_withSecrets = false;
};

// A file that could not be saved or loaded, in a box that says whose it is.
void ShowFileProblem(wxWindow* parent, const wxString& what, const wxString& path, const wxString& why)
{
    wxMessageDialog box(parent, what + "\n\n" + path + "\n\n" + why, wxGetTranslation(kCardDialogTitle),
                        wxOK | wxICON_ERROR);
    box.ShowModal();
}

// Shows the file dialog; the file chosen, as typed or picked, with its own folder (the
// folder the dialog shows is another when a path was typed), or empty when none was.
// GTK's chooser gives the whole path only while it is on screen: it is taken as OK closes
// it. Elsewhere, and when no chooser came up, the dialog keeps it.
wxString ChoosePath(wxFileDialog& dialog)
{
    wxString path;
    dialog.Bind(wxEVT_BUTTON, [&dialog, &path](wxCommandEvent& event) {
        if (event.GetId() == wxID_OK)
            path = dialog.GetPath();
        event.Skip();
    });
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    if (path.empty())
        path = dialog.GetPath();
    if (path.empty())
        path = wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
    return path;
}

// The file's text, or why it cannot be a settings file; read through the host's file layer, which
// says why in the user's language and never waits on a FIFO.
bool ReadSettingsText(const wxString& path, std::string& text, wxString& why)
{
    OpenedFile opened = ActiveFileSystem().OpenToRead(path.utf8_string(), Links::Follow);
    if (!opened.file) {
        // TRANSLATORS: %s is why, as the system or the program says it.
        why = wxString::Format(_("The file cannot be opened: %s."),
                               wxString::FromUTF8(Tr(opened.outcome.reason.c_str())));
        return false;
    }
    // One byte more than a settings file may have tells one that is too large.
    text.resize(kLargestSettingsFile + 1);
    std::size_t got = 0;
    const FileOutcome read = opened.file->ReadStart(reinterpret_cast<std::uint8_t*>(text.data()), text.size(), got);
    opened.file->Close();
    if (!read) {
        // TRANSLATORS: %s is why, as the system or the program says it.
        why = wxString::Format(_("The file cannot be read: %s."), wxString::FromUTF8(Tr(read.reason.c_str())));
        return false;
    }
    if (got > kLargestSettingsFile) {
        why = _("The file is too large to be a settings file.");
        return false;
    }
    text.resize(got);
    return true;
}
}  // namespace

void CAdvancedCellPage::AddAnswersFileButtons(wxBoxSizer* row)
{
    auto button = [this, row](const char* label, const wxString& withKey,
                              void (CAdvancedCellPage::*handler)(wxCommandEvent&)) {
        auto* b =
            new wxButton(this, wxID_ANY, withKey, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        b->Bind(wxEVT_BUTTON, handler, this);
        SetAccessibleName(b, wxGetTranslation(label));
        row->Add(b, wxSizerFlags().Centre().Border(wxRIGHT));
        return b;
    };
    // Access keys no page uses: v and f.
    m_saveAnswersButton = button(kSaveAnswersLabel, _("Sa&ve answers to a file..."), &CAdvancedCellPage::OnSaveAnswers);
    m_loadAnswersButton =
        button(kLoadAnswersLabel, _("Load answers from a &file..."), &CAdvancedCellPage::OnLoadAnswers);
    // Tab follows the row from the left: these two come before Back.
    m_saveAnswersButton->MoveBeforeInTabOrder(m_backButton);
    m_loadAnswersButton->MoveBeforeInTabOrder(m_backButton);
    // After a save or a load, which file it was: a line of its own just above the buttons (the
    // row has no room to spare), a long path cut in its middle and shown whole in its tooltip.
    m_answersFileLine = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                         wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_MIDDLE, "staticText");
    m_answersFileLine->SetMinSize(wxSize(FromDIP(40), -1));
    m_answersFileLine->Hide();
    m_mainSizer->Add(m_answersFileLine, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT));
}

// The folder of the last file, else the user's documents.
wxString CAdvancedCellPage::AnswersFolder() const
{
    wxString folder;
    if (m_config->Read(kFolderKey, &folder) && wxFileName::DirExists(folder))
        return folder;
    return wxStandardPaths::Get().GetDocumentsDir();
}

CarrierLabels CAdvancedCellPage::ShownCarrierLabels() const
{
    CarrierLabels labels;
    if (const int country = FirstChecked(m_countryRadios); country >= 0)
        labels.country = CountryRadioLabel(country);
    if (const int carrier = FirstChecked(m_carrierRadios); carrier >= 0)
        labels.carrier = CarrierRadioLabel(carrier);
    return labels;
}

void CAdvancedCellPage::RememberAnswersFolder(const wxString& path)
{
    m_config->Write(kFolderKey, wxFileName(path).GetPath());
    m_config->Flush();
}

void CAdvancedCellPage::OnSaveAnswers(wxCommandEvent&)
{
    CSecretsChoice secrets;
    wxFileDialog dialog(this, wxGetTranslation(kSaveAnswersLabel), AnswersFolder(), kDefaultFileName, FileTypes(),
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    dialog.SetCustomizeHook(secrets);
    const wxString path = ChoosePath(dialog);
    if (path.empty())
        return;
    RememberAnswersFolder(path);

    // The answers as the pages show them now, with the radios' country and carrier.
    TransferSettings(true);
    const std::string text = WriteSettingsFile(g_cellConfig, ShownCarrierLabels(), secrets.WithSecrets());

    // Written whole or not at all, and readable by the user alone: it may hold the PIN and the
    // passwords.
    if (const FileOutcome written = WriteWholeFile(path.utf8_string(), text); !written) {
        ShowFileProblem(this, _("The answers could not be saved to this file:"), path,
                        wxString::FromUTF8(Tr(written.reason.c_str())));
        return;
    }
    ShowAnswersFileLine(_("Saved to %s"), path);
}

void CAdvancedCellPage::OnLoadAnswers(wxCommandEvent&)
{
    wxFileDialog dialog(this, wxGetTranslation(kLoadAnswersLabel), AnswersFolder(), wxString(), FileTypes(),
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    const wxString path = ChoosePath(dialog);
    if (path.empty())
        return;
    RememberAnswersFolder(path);

    std::string text;
    wxString why;
    if (!ReadSettingsText(path, text, why)) {
        ShowFileProblem(this, _("The answers could not be loaded from this file:"), path, why);
        return;
    }
    // The file's answers over those the pages show now; a file refused changes nothing.
    TransferSettings(true);
    CellConfig record = g_cellConfig;
    const SettingsFileOutcome loaded = ApplySettingsFile(text, record);
    if (!loaded) {
        ShowFileProblem(this, _("The answers were not loaded: this file breaks a rule, and nothing was changed."), path,
                        wxString::FromUTF8(loaded.reason));
        return;
    }
    g_cellConfig = record;
    TransferSettings(false);

    const RadioSelection selection = SelectionAfterLoading(record, loaded, RememberedLabels{});
    m_carrierRadios[selection.carrier]->SetValue(true);
    m_countryRadios[selection.country]->SetValue(true);
    (selection.suggestedYes ? m_suggestedYesRadio : m_suggestedNoRadio)->SetValue(true);
    if (selection.suggestedYes)
        ShowPresetSummary(selection.carrier);
    // The page shown follows at once: what it offers, and what the card holds beside the
    // answers now.
    if (m_cardContents)
        m_cardContents->Update();
    wxUpdateUIEvent refresh;
    OnUpdateUI(refresh);
    ShowAnswersFileLine(_("Loaded from %s"), path);
}

void CAdvancedCellPage::ShowAnswersFileLine(const wxString& text, const wxString& path)
{
    m_answersFileLine->SetLabelText(wxString::Format(text, path));
    m_answersFileLine->SetToolTip(path);
    m_answersFileLine->Show();
    Layout();
}
