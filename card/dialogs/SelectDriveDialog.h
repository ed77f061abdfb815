#pragma once
// Card selection at start-up: finds the SD card that receives the configuration, asking the
// user through the no-card dialog or the drive list when it cannot decide alone.

#include "card/CardIdentity.h"
#include "card/CardVolume.h"

#include <wx/arrstr.h>
#include <wx/dialog.h>

#include <memory>
#include <optional>

class CardSession;
class HostVolumes;
class wxListBox;
class wxStaticText;

extern const char* const kSelectDrivePromptText;

class CSelectDriveDialog : public wxDialog
{
public:
    // `volumes`: the run's volume provider, which the dialog asks for the drives.
    CSelectDriveDialog(wxWindow* parent, HostVolumes& volumes);
    ~CSelectDriveDialog() override;

    // wxID_OK with `cfgPath` set to the card's configuration file as the program opens it,
    // wxID_IGNORE to continue read-only, wxID_CANCEL to exit; `cfgPath` changes only on wxID_OK.
    int Run(wxString& cfgPath);
    // The same, with the outcome put into `session`: on wxID_OK the chosen card, on wxID_IGNORE
    // a read-only run; on wxID_CANCEL the session stays as it was.
    int Run(CardSession& session);
    // After wxID_OK: the card's volume, so that saving can tell it is still there.
    const CardVolume& GetCardVolume() const { return m_cardVolume; }

    // Rebuilds the three drive lists; true when a usable drive was found.
    bool ScanDrives();
    // Makes the drive dialog's window and fills its list, the first entry selected.
    void CreateControls();

    // The card the last successful Run chose, as the drive list shows it.
    const std::optional<CardOnHost>& GetChosenEntry() const { return m_chosenEntry; }

private:
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    void Finish(int result);

    // While the dialog is up: the list follows the cards that come and go.
    void FillDriveList();
    void OnCardsChanged();
    // The no-card dialog: a usable card that turns up answers it as Retry would.
    void RetryIfACardIsThere(wxDialog& noMedia);

    wxWindow* m_owner;  // the parent the window gets once it is made
    wxStaticText* m_prompt = nullptr;

    // The last scan, in drive-letter order; paths are formed from drive names ("E:\BRANTEL\...").
    wxArrayString m_drives;
    wxArrayString m_mainCfgPaths;  // configured drives' LUMEN2.CFG
    wxArrayString m_cellCfgPaths;  // the same drives' LP2CEL.CFG

    wxString m_cfgPath;                // set by OK, in drive form
    wxListBox* m_driveList = nullptr;  // each entry's client data is its CardOnHost
    std::optional<CardOnHost> m_chosenEntry;

    HostVolumes& m_volumes;
    CardVolume m_cardVolume;

    wxDECLARE_EVENT_TABLE();
};
