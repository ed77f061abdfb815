// The wizard panel's frame: the event table, the fonts and input filters, the picture column,
// the button row and the order in which everything is built.
#include "wizard/AdvancedCellPage.h"

#include "app/App.h"
#include "app/AppFrame.h"
#include "resources/Pictures.h"
#include "wizard/CardStatus.h"
#include "wizard/NoFocusPanel.h"
#include "wizard/SettingsStore.h"

#include <wx/button.h>
#include <wx/event.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

namespace
{
constexpr int kPageRowHeight = 550;  // the page width doubles as the page row's least height
constexpr int kStrutWidth = 20;
}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CAdvancedCellPage, wxPanel)
    EVT_UPDATE_UI(wxID_ANY, CAdvancedCellPage::OnUpdateUI)
    EVT_BUTTON(6015, CAdvancedCellPage::OnGooglePlayButton)
    EVT_BUTTON(6016, CAdvancedCellPage::OnAppStoreButton)
wxEND_EVENT_TABLE()
// clang-format on

CAdvancedCellPage::CAdvancedCellPage(CAppFrame* frame)
{
    CreateControls(frame);
}

CAdvancedCellPage::~CAdvancedCellPage() = default;

bool CAdvancedCellPage::CreateControls(CAppFrame* frame)
{
    m_validationErrors.clear();
    m_config = CreateSettingsStore();

    m_page = WelcomePage;
    if (!Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                "panel"))
        return false;

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    m_pageRowSizer = new wxBoxSizer(wxHORIZONTAL);
    m_imageSizer = new wxBoxSizer(wxVERTICAL);
    CreateFontsAndValidators();

    // A card taken in a read-only run makes the run editable: OK and the answers wake up.
    m_cardStatus = std::make_unique<CCardStatus>(this, [this] {
        m_okButton->Enable(!GetCApp().IsReadOnly());
        wxUpdateUIEvent refresh;
        OnUpdateUI(refresh);
    });

    m_pageRowSizer->Add(kStrutWidth, kPageRowHeight);
    BuildImageColumn();

    BuildWelcomePage();
    BuildSimSourcePage();
    BuildConnectAppPage();
    BuildCountryPage();
    BuildCarrierPage();
    BuildSuggestedSettingsPage();
    BuildApnSettingsPage();
    BuildSimPinPage();
    BuildDeliveryPage();
    BuildSmtpServerPage();
    BuildRecipientsPage();
    BuildMmsGroup();
    BuildErrorsPage();
    BuildSavePage();

    BuildButtonRow();

    SetUpKeyboard();
    NameControlsForScreenReaders();

    TransferSettings(false);
    m_answersShownAtStart = CurrentAnswers();
    SetSizerAndFit(m_mainSizer);

    wxUpdateUIEvent refresh;
    OnUpdateUI(refresh);
    ShowPage(WelcomePage);
    return true;
}

void CAdvancedCellPage::CreateFontsAndValidators()
{
    m_titleFont = wxFont(wxFontInfo(18).Family(wxFONTFAMILY_DEFAULT));
    m_bodyFont = wxFont(wxFontInfo(12).Family(wxFONTFAMILY_DEFAULT));
    m_smallFont = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_DEFAULT));
    m_boldBodyFont = m_bodyFont.Bold();

    m_digitsFilter.SetStyle(wxFILTER_DIGITS);
    m_asciiFilter.SetStyle(wxFILTER_ASCII);
    m_phoneFilter.SetStyle(wxFILTER_INCLUDE_CHAR_LIST);
    m_phoneFilter.SetCharIncludes("9876543210+");
}

void CAdvancedCellPage::BuildImageColumn()
{
    m_imagePanel = new CNoFocusPanel(this, wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_imagePanel->SetDoubleBuffered(true);

    auto picture = [this](Picture which) {
        return new wxStaticBitmap(m_imagePanel, wxID_ANY, LoadPicture(which), wxDefaultPosition,
                                  wxDefaultSize, 0, "staticBitmap");
    };
    m_cameraPicture = picture(Picture::CameraPhoto);
    m_connectPicture = picture(Picture::ConnectApp);
    m_logoPicture = picture(Picture::Logo);

    m_imageSizer->Add(m_logoPicture);
    m_imageSizer->Add(m_cameraPicture);
    m_imageSizer->Add(m_connectPicture);
    m_imagePanel->SetSizer(m_imageSizer);
    m_pageRowSizer->Add(m_imagePanel);
    m_pageRowSizer->AddSpacer(kStrutWidth);
}

void CAdvancedCellPage::BuildButtonRow()
{
    auto button = [this](wxWindowID id, const wxString& label) {
        return new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    };
    m_backButton = button(wxID_BACKWARD, "Back");
    m_nextButton = button(wxID_FORWARD, "Next");
    m_okButton = button(wxID_OK, "OK");
    m_cancelButton = button(wxID_CANCEL, "Cancel");
    m_okButton->Enable(!GetCApp().IsReadOnly());

    m_mainSizer->Add(m_pageRowSizer, wxSizerFlags().Expand().Border());
    m_cardStatus->BuildNotice(m_mainSizer, m_smallFont);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddStretchSpacer();
    for (wxButton* b : {m_backButton, m_nextButton, m_okButton, m_cancelButton})
        row->Add(b, wxSizerFlags().Centre().Border(wxLEFT));
    m_mainSizer->Add(row, wxSizerFlags().Expand().Border());
}
