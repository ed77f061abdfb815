// Placeholder wizard: the button row only, until the pages are built.
#include "wizard/AdvancedCellPage.h"

#include "app/App.h"
#include "app/AppFrame.h"

#include <wx/button.h>
#include <wx/config.h>
#include <wx/sizer.h>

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
    m_config = std::make_unique<wxConfig>("LP2_cell_sim_cfg", "Brantel");
    m_page = WelcomePage;
    if (!Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE,
                "panel"))
        return false;
    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    m_backButton = new wxButton(this, wxID_BACKWARD, "Back", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    m_nextButton = new wxButton(this, wxID_FORWARD, "Next", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    m_okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    m_cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    m_okButton->Enable(!GetCApp().IsReadOnly());
    for (wxButton* b : {m_backButton, m_nextButton, m_okButton, m_cancelButton})
        buttons->Add(b, wxSizerFlags().Centre().Border(wxLEFT));
    m_mainSizer->Add(buttons, wxSizerFlags().Expand().Border());
    SetSizerAndFit(m_mainSizer);
    frame->SetClientSize(GetSize());
    return true;
}

void CAdvancedCellPage::ShowPage(std::uint16_t page) { m_page = page; }
void CAdvancedCellPage::GoBack() {}
void CAdvancedCellPage::GoNext() {}
void CAdvancedCellPage::OnUpdateUI(wxUpdateUIEvent&) {}
void CAdvancedCellPage::OnCountryRadio(wxCommandEvent&) {}
void CAdvancedCellPage::OnCarrierRadio(wxCommandEvent&) {}
void CAdvancedCellPage::OnGooglePlayButton(wxCommandEvent&) {}
void CAdvancedCellPage::OnAppStoreButton(wxCommandEvent&) {}
