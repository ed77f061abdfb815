#include "card/dialogs/SelectDriveDialog.h"

#include "card/CardSession.h"
#include "card/dialogs/CardWatch.h"
#include "card/dialogs/NoMediaDialog.h"
#include "card/DriveFindings.h"
#include "card/DriveScan.h"
#include "card/HostVolumes.h"
#include "host/Report.h"

#include <wx/button.h>
#include <wx/clntdata.h>
#include <wx/font.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

const char* const kSelectDrivePromptText =
    N_("Select your SD card drive.\r\n\r\nThis will be used for transferring configuration files to "
       "your camera.");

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

std::vector<std::string> ToVector(const wxArrayString& array)
{
    std::vector<std::string> items;
    for (const wxString& item : array)
        items.push_back(item.utf8_string());
    return items;
}

// What a line of the drive list stands for.
class CardEntryData : public wxClientData
{
public:
    explicit CardEntryData(CardOnHost card) : m_card(std::move(card)) {}
    const CardOnHost& Card() const { return m_card; }

private:
    CardOnHost m_card;
};

const CardOnHost& CardAt(const wxListBox& list, int index)
{
    return static_cast<const CardEntryData*>(list.GetClientObject(index))->Card();
}
}  // namespace

wxBEGIN_EVENT_TABLE(CSelectDriveDialog, wxDialog) EVT_BUTTON(wxID_OK, CSelectDriveDialog::OnOK)
    EVT_BUTTON(wxID_CANCEL, CSelectDriveDialog::OnCancel) wxEND_EVENT_TABLE()

    // The window itself is made only when it is shown (CreateControls): most starts find their
    // card at once and never show it, and a toolkit window costs start-up time and memory.
    CSelectDriveDialog::CSelectDriveDialog(wxWindow* parent, HostVolumes& volumes)
    : m_owner(parent),
      m_volumes(volumes)
{
}

CSelectDriveDialog::~CSelectDriveDialog() = default;

int CSelectDriveDialog::Run(wxString& cfgPath)
{
    bool found = ScanDrives();
    // Built only when no usable card is found (a card found at once is the common start,
    // which need not pay for it); gone on every way out.
    std::optional<CNoMediaDialog> noMedia;
    if (!found) {
        noMedia.emplace(nullptr);
        noMedia->CreateControls();
        noMedia->SetCardLook([this] {
            CardLookResult look;
            look.usableCard = ScanDrives();
            if (!look.usableCard)
                look.passedOver = PassedOverDrives(m_volumes);
            return look;
        });
    }
    while (!found) {
        int answer = wxID_CANCEL;
        {
            const CardWatch watch([&] { RetryIfACardIsThere(*noMedia); });
            answer = noMedia->ShowModal();
        }
        found = ScanDrives();
        // Anything but Retry and Continue read-only, the close box included, means exit.
        if (answer != wxID_RETRY)
            return answer == wxID_IGNORE ? wxID_IGNORE : wxID_CANCEL;
    }

    // The lists hold drive paths; start-up gets the path the program opens.

    const DriveScanResult scan{ToVector(m_drives), ToVector(m_mainCfgPaths), ToVector(m_cellCfgPaths)};
    if (const std::optional<std::string> picked = AutomaticPick(scan)) {
        const std::vector<CardOnHost> cards = CardsOnHost(m_volumes, scan.drives);
        if (!cards.empty())
            m_chosenEntry = cards.front();
        m_cardVolume = DescribeCard(m_volumes, *picked);
        cfgPath = wxString::FromUTF8(m_cardVolume.cfgPath);
        return wxID_OK;
    }

    CreateControls();
    int answer = wxID_CANCEL;
    {
        const CardWatch watch([this] { OnCardsChanged(); });
        answer = ShowModal();
    }
    if (answer == wxID_OK && !m_cfgPath.empty()) {
        m_cardVolume = DescribeCard(m_volumes, m_cfgPath.utf8_string());
        cfgPath = wxString::FromUTF8(m_cardVolume.cfgPath);
        return wxID_OK;
    }
    m_chosenEntry.reset();
    return wxID_CANCEL;
}

int CSelectDriveDialog::Run(CardSession& session)
{
    wxString cfgPath;
    const int result = Run(cfgPath);
    if (result == wxID_OK)
        session.UseCard(cfgPath.utf8_string(), m_chosenEntry, m_cardVolume);
    else if (result == wxID_IGNORE)
        session.ContinueReadOnly();
    return result;
}

bool CSelectDriveDialog::ScanDrives()
{
    const DriveScanResult scan = ::ScanDrives(m_volumes);
    m_drives = ToArray(scan.drives);
    m_mainCfgPaths = ToArray(scan.mainCfgPaths);
    m_cellCfgPaths = ToArray(scan.cellCfgPaths);
    return !m_drives.empty();
}

void CSelectDriveDialog::CreateControls()
{
    Create(m_owner, wxID_ANY, wxGetTranslation(kCardDialogTitle), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_DIALOG_STYLE);
    const int border = wxSizerFlags::GetDefaultBorder();
    auto* column = new wxBoxSizer(wxVERTICAL);

    column->AddSpacer(kSpacer);
    m_prompt = new wxStaticText(this, wxID_ANY, wxGetTranslation(kSelectDrivePromptText));
    m_prompt->Wrap(kPromptWrapWidth);
    m_prompt->SetFont(wxFont(wxFontInfo(kPromptPointSize).Family(wxFONTFAMILY_DEFAULT)));
    column->Add(m_prompt, 0, wxALIGN_CENTER, 0);
    column->AddSpacer(kSpacer);

    m_driveList = new wxListBox(this, wxID_ANY, wxDefaultPosition, ConvertDialogToPixels(kDriveListDialogUnits), 0,
                                nullptr, wxLB_SINGLE);
    column->Add(m_driveList, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 2 * border);
    column->AddStretchSpacer(1);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_RIGHT | wxALL, 2 * border);

    SetSizerAndFit(column);
    Centre(wxBOTH);

    FillDriveList();
}

// The list is rebuilt only when a line changed, so an unchanged list keeps its state. The
// card selected stays selected while it is there, even under another letter; otherwise
// the first line is. OK waits while there is no line.
void CSelectDriveDialog::FillDriveList()
{
    const int selectedAt = m_driveList->GetSelection();
    const std::optional<CardOnHost> selected =
        selectedAt == wxNOT_FOUND ? std::nullopt : std::optional<CardOnHost>(CardAt(*m_driveList, selectedAt));

    const std::vector<CardOnHost> cards = CardsOnHost(m_volumes, ToVector(m_drives));
    bool unchanged = cards.size() == m_driveList->GetCount();
    for (std::size_t i = 0; unchanged && i < cards.size(); ++i) {
        const CardOnHost& shown = CardAt(*m_driveList, static_cast<int>(i));
        unchanged = shown.entry == cards[i].entry && shown.IsSameCard(cards[i]);
    }
    if (!unchanged) {
        m_driveList->Clear();
        int select = cards.empty() ? wxNOT_FOUND : 0;
        for (const CardOnHost& card : cards) {
            if (selected && card.IsSameCard(*selected))
                select = static_cast<int>(m_driveList->GetCount());
            m_driveList->Append(wxString::FromUTF8(card.entry), new CardEntryData(card));
        }
        if (select != wxNOT_FOUND)
            m_driveList->SetSelection(select);
    }
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->Enable(!cards.empty());
}

void CSelectDriveDialog::OnCardsChanged()
{
    ScanDrives();
    FillDriveList();
}

void CSelectDriveDialog::RetryIfACardIsThere(wxDialog& noMedia)
{
    wxWindow* retry = noMedia.FindWindow(wxID_RETRY);
    if (!retry || !noMedia.IsShown() || !ScanDrives())
        return;
    wxCommandEvent click(wxEVT_BUTTON, wxID_RETRY);
    click.SetEventObject(retry);
    retry->ProcessWindowEvent(click);
}

void CSelectDriveDialog::OnOK(wxCommandEvent&)
{
    const int selected = m_driveList->GetSelection();
    if (selected == wxNOT_FOUND) {
        Finish(wxID_CANCEL);
        return;
    }
    CardOnHost chosen = CardAt(*m_driveList, selected);
    // A card the system has not mounted is mounted now; when that is refused the user is
    // told why, and may choose another card or leave.
    if (const MountOutcome mounted = m_volumes.MakeReady(chosen.drive); !mounted) {
        ReportToUser(_("Message").utf8_string(), MountFailedMessage(mounted));
        return;
    }
    chosen.root = m_volumes.RealPath(chosen.drive);  // where it was mounted just now, maybe
    m_chosenEntry = chosen;
    m_cfgPath = wxString::FromUTF8(PrepareCard(m_volumes, m_chosenEntry->drive));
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
