/*
 * Finds a card and gives the caller the path of a configuration file on it. Run controls the
 * order: it scans, repeats the no-card dialog while there are no drives, takes an automatic pick
 * if there is one, and only then builds and shows the drive list. The scan results stay in member
 * arrays that Run and CreateControls read back. OnOK leaves a drive path in m_cfgPath, which Run
 * turns into a real path after the modal loop ends.
 */
#include "card/SelectDriveDialog.h"

#include "card/DriveScan.h"
#include "card/HostVolumes.h"
#include "card/NoMediaDialog.h"

#include <wx/button.h>
#include <wx/clntdata.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

const char* const kSelectDrivePromptText =
    "Select your SD card drive.\r\n\r\nThis will be used for transferring configuration files to "
    "your camera.";

namespace
{
constexpr int kPromptWrapWidth = 250;
constexpr int kPromptPointSize = 10;
constexpr int kSpacer = 10;
const wxSize kDriveListDialogUnits(150, 65);

wxArrayString ToArray(const std::vector<std::string>& items)
{
    wxArrayString array;
    for (const std::string& item : items)
        array.Add(wxString::FromUTF8(item));
    return array;
}

// Undoes ToArray. Both directions go through UTF-8, so non-ASCII paths survive the round trip
// whatever the locale.
std::vector<std::string> ToVector(const wxArrayString& array)
{
    std::vector<std::string> items;
    for (const wxString& item : array)
        items.push_back(item.utf8_string());
    return items;
}
}  // namespace

wxBEGIN_EVENT_TABLE(CSelectDriveDialog, wxDialog)
    EVT_BUTTON(wxID_OK, CSelectDriveDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, CSelectDriveDialog::OnCancel)
wxEND_EVENT_TABLE()

CSelectDriveDialog::CSelectDriveDialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(kCardDialogTitle), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      m_volumes(MakeHostVolumes())
{
}

CSelectDriveDialog::~CSelectDriveDialog() = default;

// Returns wxID_OK with cfgPath set, wxID_IGNORE to go on read-only, or wxID_CANCEL to leave. In
// the last two cases cfgPath is left untouched.
int CSelectDriveDialog::Run(wxString& cfgPath)
{
    // Built up front, shown only while no usable card is found; gone on every way out.
    CNoMediaDialog noMedia(nullptr);
    noMedia.CreateControls();

    bool found = ScanDrives();
    while (!found) {
        const int answer = noMedia.ShowModal();
        // The scan is repeated before the answer is looked at, but only Retry acts on its result.
        // Continue read-only stays read-only even if a card has just turned up, and a Retry that
        // finds nothing shows the same dialog again.
        found = ScanDrives();
        // Anything but Retry and Continue read-only, the close box included, means exit.
        if (answer != wxID_RETRY)
            return answer == wxID_IGNORE ? wxID_IGNORE : wxID_CANCEL;
    }

    // The lists hold drive paths; start-up gets the path the program opens.

    const DriveScanResult scan{ToVector(m_drives), ToVector(m_mainCfgPaths), ToVector(m_cellCfgPaths)};
    // With an automatic pick the list is never built or shown, so OnOK with its MakeReady and
    // PrepareCard calls does not run.
    if (const std::optional<std::string> picked = AutomaticPick(scan)) {
        cfgPath = wxString::FromUTF8(m_volumes->RealPath(*picked));
        return wxID_OK;
    }

    CreateControls();
    // An OK that left m_cfgPath empty ends up as wxID_CANCEL below, so the caller never gets
    // wxID_OK from this dialog without a chosen drive path.
    if (ShowModal() == wxID_OK && !m_cfgPath.empty()) {
        cfgPath = wxString::FromUTF8(m_volumes->RealPath(m_cfgPath.utf8_string()));
        return wxID_OK;
    }
    return wxID_CANCEL;
}

bool CSelectDriveDialog::ScanDrives()
{
    // The leading :: is needed: inside the class the plain name finds this member, which takes no
    // arguments, and not the free function.
    const DriveScanResult scan = ::ScanDrives(*m_volumes);
    m_drives = ToArray(scan.drives);
    m_mainCfgPaths = ToArray(scan.mainCfgPaths);
    m_cellCfgPaths = ToArray(scan.cellCfgPaths);
    // Drives alone decide success; a card without configuration files still counts as found.
    return !m_drives.empty();
}

void CSelectDriveDialog::CreateControls()
{
    const int border = wxSizerFlags::GetDefaultBorder();
    auto* column = new wxBoxSizer(wxVERTICAL);

    column->AddSpacer(kSpacer);
    m_prompt = new wxStaticText(this, wxID_ANY, wxString::FromUTF8(kSelectDrivePromptText));
    m_prompt->Wrap(kPromptWrapWidth);
    m_prompt->SetFont(wxFont(wxFontInfo(kPromptPointSize).Family(wxFONTFAMILY_DEFAULT)));
    column->Add(m_prompt, 0, wxALIGN_CENTER, 0);
    column->AddSpacer(kSpacer);

    // The size is in dialog units, so the list scales with the dialog's font.
    m_driveList = new wxListBox(this, wxID_ANY, wxDefaultPosition,
                                ConvertDialogToPixels(kDriveListDialogUnits), 0, nullptr, wxLB_SINGLE);
    column->Add(m_driveList, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * border);
    column->AddStretchSpacer(1);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 2 * border);

    SetSizerAndFit(column);
    Centre(wxBOTH);

    // The visible text and the drive are kept apart: OnOK reads the drive from the client object
    // and never parses the text. The list box owns these objects and deletes them.
    for (const DriveListEntry& entry : DriveListEntries(*m_volumes, ToVector(m_drives)))
        m_driveList->Append(wxString::FromUTF8(entry.text),
                            new wxStringClientData(wxString::FromUTF8(entry.drive)));
    if (m_driveList->GetCount() > 0)
        m_driveList->SetSelection(0);
}

void CSelectDriveDialog::OnOK(wxCommandEvent&)
{
    const int selected = m_driveList->GetSelection();
    if (selected == wxNOT_FOUND) {
        Finish(wxID_CANCEL);
        return;
    }
    const auto* drive = static_cast<wxStringClientData*>(m_driveList->GetClientObject(selected));
    // A card the system has not mounted is mounted now; when that is refused the user has
    // been told why, and may choose another card or leave.
    if (!m_volumes->MakeReady(drive->GetData().utf8_string()))
        return;
    // The path is stored before Finish because Run reads it as soon as ShowModal returns.
    m_cfgPath = wxString::FromUTF8(PrepareCard(*m_volumes, drive->GetData().utf8_string()));
    Finish(wxID_OK);
}

void CSelectDriveDialog::OnCancel(wxCommandEvent&)
{
    Finish(wxID_CANCEL);
}

// The result is kept as the return code whether the dialog runs modal or not.
void CSelectDriveDialog::Finish(int result)
{
    SetReturnCode(result);
    EndDialog(result);
}
