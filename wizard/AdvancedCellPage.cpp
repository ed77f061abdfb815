// The wizard panel's frame: the event table, the fonts and input filters, the picture column,
// the button row and the order in which everything is built.
#include "wizard/AdvancedCellPage.h"

#include "base/SettingsStore.h"
#include "card/CardSession.h"
#include "resources/Pictures.h"
#include "wizard/CardContentsLine.h"
#include "wizard/CardStatus.h"
#include "wizard/FieldMark.h"
#include "wizard/NoFocusPanel.h"
#include "wizard/PageArea.h"
#include "wizard/SittingCards.h"

#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/event.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace
{
// Pixel sizes are at 96 DPI; FromDIP scales them to the window's DPI.
constexpr int kPageRowHeight = 550;  // the page width doubles as the page row's least height
constexpr int kStrutWidth = 20;
// The texts built without resizing to their labels (CreateText) do so from now on, measured
// afresh at the first layout.
void ResizeTextsToTheirLabels(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->HasFlag(wxST_NO_AUTORESIZE)) {
            text->SetWindowStyleFlag(text->GetWindowStyleFlag() & ~wxST_NO_AUTORESIZE);
            text->InvalidateBestSize();
        }
        ResizeTextsToTheirLabels(child);
    }
}
}  // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(CAdvancedCellPage, wxPanel)
    EVT_UPDATE_UI(wxID_ANY, CAdvancedCellPage::OnUpdateUI)
    EVT_BUTTON(kGooglePlayButtonId, CAdvancedCellPage::OnGooglePlayButton)
    EVT_BUTTON(kAppStoreButtonId, CAdvancedCellPage::OnAppStoreButton)
wxEND_EVENT_TABLE()
    // clang-format on

    CAdvancedCellPage::CAdvancedCellPage(wxWindow* frame, CardSession& session)
    : m_session(session)
{
    CreateControls(frame);
}

CAdvancedCellPage::~CAdvancedCellPage() = default;

bool CAdvancedCellPage::CreateControls(wxWindow* frame)
{
    m_validationErrors.clear();
    m_config = CreateSettingsStore();

    m_page = WelcomePage;
    if (!Create(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel"))
        return false;

    m_mainSizer = new wxBoxSizer(wxVERTICAL);
    m_pageRowSizer = new wxBoxSizer(wxHORIZONTAL);
    m_imageSizer = new wxBoxSizer(wxVERTICAL);
    CreateFontsAndValidators();

    // A card taken in a read-only run makes the run editable: OK and the answers wake up.
    // A card taken in a read-only run makes the run editable: OK and the answers wake up,
    // and the focus, which was on the notice's button, goes where a page change puts it.
    m_cardStatus = std::make_unique<CCardStatus>(this, m_session, [this](bool taken) {
        m_okButton->Enable(CanSaveNow());
        // A save's problem was about the card as it was: it goes when cards come or go.
        if (m_saveProblemText)
            m_saveProblemText->Hide();
        if (taken) {
            ShowPage(m_page);
            return;
        }
        wxUpdateUIEvent refresh;
        OnUpdateUI(refresh);
        FitToShownPage();  // the notice above the buttons may have come or gone
    });

    // The pictures and the pages scroll together should the screen be smaller than a page.
    m_pageArea = new CPageArea(this);

    m_rowStrut = m_pageRowSizer->Add(FromDIP(kStrutWidth), FromDIP(kPageRowHeight));
    BuildImageColumn();

    // Before the window shows, only the welcome page, which it shows first, and the SMTP
    // server page, the page with the most content (a long explanation and eight rows of
    // fields), whose size is the window's. Building and measuring every page held the
    // window back by about half its start-up; the others follow once it is drawn.
    BuildWelcomePage();
    BuildSmtpServerPage();
    BuildButtonRow();
    SetUpButtonKeys();

    ResizeTextsToTheirLabels(this);
    m_pageRowSize = LargestPageRow();
    SizeWindow();
    SetSizerAndFit(m_mainSizer);
    GetParent()->Bind(wxEVT_SIZE, &CAdvancedCellPage::OnFrameSize, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &CAdvancedCellPage::OnSysColourChanged, this);

    m_page = WelcomePage;
    wxUpdateUIEvent refresh;
    OnUpdateUI(refresh);
    FocusOnArrival();
    m_pages[WelcomePage]->Bind(wxEVT_PAINT, &CAdvancedCellPage::OnWelcomePagePainted, this);
    return true;
}

// Builds the pages the window did not show with, fills them with the loaded settings and
// takes note of the answers as shown. Anything that reads or shows a page calls it first,
// so the loaded settings are in their fields before anything reads them. New pages are built
// hidden: GTK lays out and styles a page only once it is shown (a radio button's style loads
// an SVG library of some megabytes), and none of them may flash up meanwhile.
void CAdvancedCellPage::BuildRemainingPages()
{
    if (m_hasAllPages)
        return;
    m_hasAllPages = true;

    BuildSimSourcePage();
    AddConnectPicture();
    BuildConnectAppPage();
    BuildCountryPage();
    BuildCarrierPage();
    BuildSuggestedSettingsPage();
    BuildApnSettingsPage();
    BuildSimPinPage();
    BuildDeliveryPage();
    BuildRecipientsPage();
    BuildMmsGroup();
    BuildErrorsPage();
    BuildSavePage();

    SetUpPageKeys();
    NameControlsForScreenReaders();
    m_pageArea->KeepWheelFromChoices(m_pageArea->Canvas());
    TransferSettings(false);
    m_answersShownAtStart = CurrentAnswers();
    ResizeTextsToTheirLabels(this);

    wxUpdateUIEvent refresh;
    OnUpdateUI(refresh);
}

// The first drawing of the welcome page: the window is on screen, and the other pages can
// be built without holding it back.
void CAdvancedCellPage::OnWelcomePagePainted(wxPaintEvent& event)
{
    event.Skip();
    if (m_hasAllPages || m_remainingPagesQueued)
        return;
    m_remainingPagesQueued = true;
    CallAfter(&CAdvancedCellPage::BuildRemainingPages);
}

// The platform's own GUI face (Segoe UI on Windows) at the pages' sizes: a font asked for by
// family alone comes out in another face than the buttons and dialogs beside it.
void CAdvancedCellPage::CreateFontsAndValidators()
{
    const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    auto sized = [&gui](int points) {
        wxFont font = gui;
        font.SetPointSize(points);
        font.SetStyle(wxFONTSTYLE_NORMAL);
        font.SetWeight(wxFONTWEIGHT_NORMAL);
        return font;
    };
    m_titleFont = sized(18);
    m_bodyFont = sized(12);
    m_smallFont = sized(10);
    m_boldBodyFont = m_bodyFont.Bold();
}

void CAdvancedCellPage::BuildImageColumn()
{
    m_imagePanel = new CNoFocusPanel(m_pageArea->Canvas(), wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_imagePanel->SetDoubleBuffered(true);

    m_cameraPicture = CreatePicture(Picture::CameraPhoto);
    m_logoPicture = CreatePicture(Picture::Logo);
    m_imageSizer->Add(m_logoPicture);
    m_imageSizer->Add(m_cameraPicture);
    m_imagePanel->SetSizer(m_imageSizer);
    m_pageRowSizer->Add(m_imagePanel);
    m_pageRowSizer->AddSpacer(FromDIP(kStrutWidth));
}

wxStaticBitmap* CAdvancedCellPage::CreatePicture(Picture which)
{
    return new wxStaticBitmap(m_imagePanel, wxID_ANY, LoadPicture(which), wxDefaultPosition, wxDefaultSize, 0,
                              "staticBitmap");
}

// The app's picture, shown in place of the camera photo with the app page, comes with it.
void CAdvancedCellPage::AddConnectPicture()
{
    m_connectPicture = CreatePicture(Picture::ConnectApp);
    m_connectPicture->Hide();
    m_imageSizer->Add(m_connectPicture);
}

// The logo follows the system's appearance, light or dark, also when it changes while the
// wizard is open.
void CAdvancedCellPage::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    m_logoPicture->SetBitmap(LoadPicture(Picture::Logo));
    event.Skip();
}

void CAdvancedCellPage::BuildButtonRow()
{
    auto button = [this](wxWindowID id, const wxString& label) {
        return new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    };
    m_backButton = button(wxID_BACKWARD, _("Back"));
    m_nextButton = button(wxID_FORWARD, _("Next"));
    m_okButton = button(wxID_OK, _("OK"));
    m_cancelButton = button(wxID_CANCEL, _("Cancel"));
    m_okButton->Enable(CanSaveNow());

    m_pageArea->Canvas()->SetSizer(m_pageRowSizer);
    m_mainSizer->Add(m_pageArea, wxSizerFlags(1).Expand().Border());
    m_cardStatus->BuildNotice(m_mainSizer, m_smallFont);

    // Each button keeps its place on every page: Back's place stays when it is hidden, and
    // Next and OK, never shown together, share one place.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddAnswersFileButtons(row);
    row->AddStretchSpacer();
    const wxSizerFlags place = wxSizerFlags().Centre().Border(wxLEFT).ReserveSpaceEvenIfHidden();
    row->Add(m_backButton, place);
    // Both take the wider one's size, so that OK covers exactly where Next was (in French
    // "Suivant >" is wider than "OK").
    auto* forward = new wxBoxSizer(wxHORIZONTAL);
    wxSize forwardSize = m_nextButton->GetBestSize();
    forwardSize.IncTo(m_okButton->GetBestSize());
    m_nextButton->SetMinSize(forwardSize);
    m_okButton->SetMinSize(forwardSize);
    forward->Add(m_nextButton, wxSizerFlags().Centre());
    forward->Add(m_okButton, wxSizerFlags().Centre());
    forward->SetMinSize(forwardSize);  // kept where neither is shown (the app page)
    row->Add(forward, place);
    row->Add(m_cancelButton, wxSizerFlags().Centre().Border(wxLEFT));
    m_mainSizer->Add(row, wxSizerFlags().Expand().Border());
}

// The page row as its largest page needs it: the widest and the tallest page beside the
// picture column, which shows the logo over the camera photo or the app picture.
wxSize CAdvancedCellPage::LargestPageRow()
{
    // GTK applies a font to a page's texts only once the page has been on screen; until then
    // a text is measured as the font's own extent of its label.
    std::vector<wxStaticText*> texts;
    std::function<void(wxWindow*)> collect = [&](wxWindow* w) {
        for (wxWindow* child : w->GetChildren()) {
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                texts.push_back(text);
            collect(child);
        }
    };
    collect(m_pageArea->Canvas());
    wxScreenDC dc;
    for (wxStaticText* text : texts) {
        dc.SetFont(text->GetFont());
        text->SetMinSize(dc.GetMultiLineTextExtent(text->GetLabelText()));
    }
    const wxSize row = MeasureLargestPageRow();
    for (wxStaticText* text : texts)
        text->SetMinSize(wxDefaultSize);
    // The toolkit's own measure of a text or button once on screen may be some pixels more.
    return row + FromDIP(wxSize(16, 16));
}

wxSize CAdvancedCellPage::MeasureLargestPageRow()
{
    const wxSize logo = m_logoPicture->GetBestSize();
    const wxSize camera = m_cameraPicture->GetBestSize();
    // The app's picture, not built yet, as large as its rendering for this window's scale.
    const wxSize app = LoadPicture(Picture::ConnectApp).GetPreferredLogicalSizeFor(m_imagePanel);
    const wxSize pictures(std::max({logo.x, camera.x, app.x}), logo.y + std::max(camera.y, app.y));

    wxSize page;
    for (wxSizerItem* item : m_pageRowSizer->GetChildren()) {
        const bool isPage =
            item->GetSizer() == m_mmsGroupSizer || (item->GetWindow() && item->GetWindow() != m_imagePanel);
        if (!isPage)
            continue;
        item->CalcMin();
        page.IncTo(item->GetMinSizeWithBorder());
    }
    return wxSize(2 * FromDIP(kStrutWidth) + pictures.x + page.x,
                  std::max({FromDIP(kPageRowHeight), pictures.y, page.y}));
}

// Sizes the main window to the page row and the buttons, within the work area of its screen:
// what does not fit scrolls, the buttons always show. A window on screen grows about its
// centre, so the buttons do not jump under the pointer.
void CAdvancedCellPage::SizeWindow()
{
    wxWindow* frame = GetParent();
    const int display = wxDisplay::GetFromWindow(frame);
    const wxRect work = wxDisplay(display == wxNOT_FOUND ? 0u : unsigned(display)).GetClientArea();
    const wxSize decorations = frame->GetSize() - frame->GetClientSize();
    m_sizedForFrame = decorations;
    // At a scale above 100% the frame's borders, counted in whole pixels of the screen, can be
    // half a pixel wider than the toolkit's rounded figure: keep that pixel free.
    const int slack = frame->GetContentScaleFactor() > 1 ? 1 : 0;
    const wxSize room = work.GetSize() - decorations - wxSize(slack, slack);

    // A direction that scrolls takes the room of its scroll bar from the other: the SMTP
    // page, too tall for a small screen, must not need a horizontal bar as well.
    m_pageArea->SetMinSize(m_pageRowSize);
    const wxSize needed = m_mainSizer->GetMinSize();
    wxSize area = m_pageRowSize;
    if (needed.y > room.y)
        area.x += wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pageArea);
    if (needed.x > room.x)
        area.y += wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, m_pageArea);
    const wxSize over = needed + (area - m_pageRowSize) - room;
    area.DecBy(std::max(0, over.x), std::max(0, over.y));
    m_pageArea->SetMinSize(area);
    m_areaSize = area;

    const wxRect before = frame->GetRect();
    frame->SetClientSize(m_mainSizer->GetMinSize());
    if (!frame->IsShown())
        return;
    wxRect after(frame->GetSize());
    after = after.CentreIn(before);
    after.x = std::max(work.x, std::min(after.x, work.GetRight() + 1 - slack - after.width));
    after.y = std::max(work.y, std::min(after.y, work.GetBottom() + 1 - slack - after.height));
    frame->Move(after.GetPosition());
}

// The strut and the pictures no taller than the page area: a page that fits does not scroll.
// The pictures, should they be taller, are cut at the bottom rather than scrolled with it.
void CAdvancedCellPage::FitRowToArea()
{
    const int areaHeight = m_areaSize.y > 0 ? m_areaSize.y : m_pageRowSize.y;
    m_rowStrut->AssignSpacer(FromDIP(kStrutWidth), std::min(FromDIP(kPageRowHeight), areaHeight));
    m_imagePanel->SetMinSize(wxDefaultSize);
    m_imagePanel->InvalidateBestSize();
    const wxSize pictures = m_imagePanel->GetBestSize();
    m_imagePanel->SetMinSize(wxSize(pictures.x, std::min(pictures.y, areaHeight)));
}

// A window manager that frames the window only once it is on screen (its title bar and
// borders unknown when the window was first sized) makes the window that much larger than its
// work area, and the buttons would run under a panel: size it again for the frame it got.
void CAdvancedCellPage::OnFrameSize(wxSizeEvent& event)
{
    event.Skip();
    wxWindow* frame = GetParent();
    if (frame->GetSize() - frame->GetClientSize() != m_sizedForFrame)
        CallAfter(&CAdvancedCellPage::SizeWindow);
}
