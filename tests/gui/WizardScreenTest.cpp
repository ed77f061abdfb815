// The window on screen: a page has the same size on every visit and the window on every page,
// the buttons keep their places, fields of one kind have one height, every page fits the work
// area of its screen with its buttons reachable, the pictures come at the screen's scale and
// the logo stands out from the window's background, light or dark.
//
// tests/CMakeLists.txt runs these also on screens of 1366x768 at 100% and 200%, on the small
// screens of 1024x600 and 800x600, where pages scroll, and in a dark theme, each on an X
// server of its own.
#include "PlatformView.h"
#include "WizardFixture.h"

#include "resources/Pictures.h"
#include "wizard/PageArea.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
const int kAllPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

// A page's own size, the heights of its fields and where the buttons are on screen.
struct Geometry
{
    wxSize page;
    std::vector<int> fieldHeights;
    wxRect frame;
    std::map<int, wxRect> buttons;  // by id, the shown ones
};

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Relative luminance of a colour, as the contrast of text on a background is measured.
double Luminance(unsigned char r, unsigned char g, unsigned char b)
{
    auto channel = [](unsigned char c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

class WizardScreenTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        CellConfig record = ValidRecord();
        record.deliveryFlags = kDeliveryMmsBit;  // page 10 shows the MMS group
        UseWorkingCopy(record);
        StartEditable();
    }

    void Show(int page)
    {
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
        Settle();
    }

    wxWindow* PageWindow(int page) const
    {
        return page == OtherDeliveryPage ? static_cast<wxWindow*>(probe_->mmsGroup()) : probe_->pages()[page];
    }

    // Where the page's fields are: the page, or the panel in the MMS group.
    wxWindow* FieldsWindow(int page) const
    {
        return page == OtherDeliveryPage ? static_cast<wxWindow*>(probe_->mmsFieldsPanel()) : probe_->pages()[page];
    }

    // The shown text fields and choices on a page, in the order they were built.
    static std::vector<wxWindow*> Fields(wxWindow* page)
    {
        std::vector<wxWindow*> fields;
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                if (!child->IsShown())
                    continue;
                if (dynamic_cast<wxTextCtrl*>(child) || dynamic_cast<wxChoice*>(child))
                    fields.push_back(child);
                walk(child);
            }
        };
        walk(page);
        return fields;
    }

    Geometry Measure(int page) const
    {
        Geometry g;
        g.page = PageWindow(page)->GetSize();
        for (wxWindow* field : Fields(FieldsWindow(page)))
            g.fieldHeights.push_back(field->GetSize().y);
        g.frame = frame_->GetScreenRect();
        for (wxButton* b : {probe_->backButton(), probe_->nextButton(), probe_->okButton(), probe_->cancelButton()})
            if (b->IsShown())
                g.buttons[b->GetId()] = b->GetScreenRect();
        return g;
    }
};

// The window takes the size of the largest page when it is built. GTK measures a page in its
// own fonts only once the page has been on screen, so there the window may still grow on the
// first visit of a page, about its centre; from then on nothing moves.
TEST_F(WizardScreenTest, APageHasOneSizeOnEveryVisitAndTheButtonsKeepTheirPlaces)
{
    wxRect window = frame_->GetScreenRect();
    for (int page : kAllPages) {
        SCOPED_TRACE("first visit of page " + std::to_string(page));
        Show(page);
        const wxRect now = frame_->GetScreenRect();
        EXPECT_GE(now.width, window.width);
        EXPECT_GE(now.height, window.height);
        EXPECT_LE(std::abs(now.x + now.width / 2 - (window.x + window.width / 2)), 1) << Text(now);
        EXPECT_LE(std::abs(now.y + now.height / 2 - (window.y + window.height / 2)), 1) << Text(now);
        window = now;
    }

    std::map<int, Geometry> secondVisit;
    std::map<int, wxRect> buttonPlaces;
    for (int round = 2; round <= 4; ++round) {
        for (int page : kAllPages) {
            SCOPED_TRACE("page " + std::to_string(page) + ", visit " + std::to_string(round));
            Show(page);
            const Geometry g = Measure(page);
            const Geometry& known = secondVisit.emplace(page, g).first->second;
            EXPECT_EQ(g.page, known.page) << g.page.x << "x" << g.page.y;
            EXPECT_EQ(g.fieldHeights, known.fieldHeights);
            EXPECT_EQ(g.frame, window) << "the window changed its size or place: " << Text(g.frame) << " from "
                                       << Text(window);
            for (const auto& [id, rect] : g.buttons) {
                // Next and OK share one place, so that OK comes where Next was.
                const int place = id == wxID_OK ? wxID_FORWARD : id;
                const wxRect first = buttonPlaces.emplace(place, rect).first->second;
                EXPECT_EQ(rect.GetTopRight(), first.GetTopRight()) << "button " << id;
            }
        }
    }
}

// The window shows with the welcome page and the page with the most content, which sets its
// size; the other pages follow by themselves once it is drawn, holding the loaded settings,
// and on the first visit of every page the window keeps the size and place it showed with.
class QuickStartTest : public WizardTest
{
};

TEST_F(QuickStartTest, TheOtherPagesFollowByThemselvesAndFitTheWindowAsItShowed)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;  // page 10 shows the MMS group
    std::strcpy(record.mmsApn, "mms.example.net");
    UseWorkingCopy(record);
    wxSetEnv("LP2CEL_SIMULATED_CARDS", card_);
    ASSERT_TRUE(StartProgram());
    CAppFrame* frame = FindMainFrame();
    CAdvancedCellPage* wizard = frame->GetCellPage();
    EXPECT_FALSE(wizard->HasAllPages()) << "every page was built before the window showed";
    const wxRect shown = frame->GetScreenRect();

    ASSERT_TRUE(YieldUntil([&] { return wizard->HasAllPages(); })) << "the other pages never came";
    EXPECT_TRUE(frame->IsShownOnScreen());
    EXPECT_EQ(wizard->GetPage(), WelcomePage);
    EXPECT_FALSE(wizard->HasChangedAnswers()) << "the loaded answers count as changed";
    Attach();
    EXPECT_EQ(probe_->apnText()->GetValue(), "vzwinternet");
    EXPECT_EQ(probe_->mmsApnText()->GetValue(), "mms.example.net");
    wxString carrier;
    for (wxRadioButton* radio : probe_->carrierRadios())
        if (radio->GetValue())
            carrier = radio->GetLabel();
    EXPECT_TRUE(carrier.Contains("Verizon")) << "the loaded carrier is not chosen: " << carrier;

    for (int page : kAllPages) {
        SCOPED_TRACE("first visit of page " + std::to_string(page));
        wizard->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
        Settle();
        EXPECT_EQ(frame->GetScreenRect(), shown)
            << "the window changed from " << Text(shown) << " to " << Text(frame->GetScreenRect());
    }
}

TEST_F(WizardScreenTest, FieldsOfOneKindHaveOneHeightOnEveryPage)
{
    for (int page : kAllPages)
        Show(page);
    Show(SmtpServerPage);  // a page seen twice must not have grown either

    // The body-font fields of the pages, and the MMS group's in the default font.
    const std::vector<wxTextCtrl*> bodyFields = {
        probe_->apnText(),          probe_->apnUserText(),         probe_->apnPasswordText(),    probe_->pinText(),
        probe_->smtpServerText(),   probe_->smtpPortText(),        probe_->senderEmailText(),    probe_->smtpUserText(),
        probe_->smtpPasswordText(), probe_->recipientEmail1Text(), probe_->recipientEmail2Text()};
    for (wxTextCtrl* field : bodyFields)
        EXPECT_EQ(field->GetSize().y, bodyFields.front()->GetSize().y) << field->GetToolTipText();
    // Room for a line of text and the field's frame, and not a second line's worth more.
    int textHeight = 0;
    bodyFields.front()->GetTextExtent("Xg", nullptr, &textHeight);
    EXPECT_GT(bodyFields.front()->GetSize().y, textHeight + 2);
    EXPECT_LT(bodyFields.front()->GetSize().y, textHeight * 2);

    std::vector<wxWindow*> mmsTexts;
    for (wxWindow* field : probe_->mmsFields())
        if (dynamic_cast<wxTextCtrl*>(field))
            mmsTexts.push_back(field);
    for (wxWindow* field : mmsTexts)
        EXPECT_EQ(field->GetSize().y, mmsTexts.front()->GetSize().y);
}

TEST_F(WizardScreenTest, EveryPageFitsTheWorkAreaWithItsButtonsReachable)
{
    const int display = wxDisplay::GetFromWindow(frame_);
    ASSERT_NE(display, wxNOT_FOUND);
    const wxRect work = wxDisplay(static_cast<unsigned>(display)).GetClientArea();
    for (int page : kAllPages) {
        SCOPED_TRACE("page " + std::to_string(page));
        Show(page);
        const wxRect window = frame_->GetScreenRect();
        EXPECT_TRUE(work.Contains(window)) << "window " << Text(window) << ", work area " << Text(work);

        const wxRect client(frame_->ClientToScreen(wxPoint(0, 0)), frame_->GetClientSize());
        for (wxButton* b : {probe_->backButton(), probe_->nextButton(), probe_->okButton(), probe_->cancelButton()})
            if (b->IsShown()) {
                EXPECT_TRUE(client.Contains(b->GetScreenRect()) && work.Contains(b->GetScreenRect()))
                    << b->GetLabel() << " at " << Text(b->GetScreenRect());
            }

        // What the window cannot show at once, the page area scrolls to.
        const wxSize virtualSize = probe_->pageArea()->GetVirtualSize();
        const wxSize pageSize = PageWindow(page)->GetBestSize();
        EXPECT_GE(virtualSize.x, pageSize.x);
        EXPECT_GE(virtualSize.y, pageSize.y);
    }
}

// On a screen too small for a page: each page opens at its top, whatever the page before was
// scrolled to; a page that fits does not scroll; and the scroll bars show without a hover.
TEST_F(WizardScreenTest, EachPageOpensAtItsTopAndOnlyAPageThatDoesNotFitScrolls)
{
    CPageArea* area = probe_->pageArea();
    EXPECT_FALSE(ScrollBarsShowOnlyOnHover(area));
    for (int page : kAllPages) {
        SCOPED_TRACE("page " + std::to_string(page));
        area->Scroll(0, 1000);  // as far down as the page before goes
        Show(page);
        int x = -1;
        int y = -1;
        area->GetViewStart(&x, &y);
        EXPECT_EQ(wxPoint(x, y), wxPoint(0, 0));

        // The page with its border, beside the picture column and its two 20 px struts.
        const wxSize client = area->GetClientSize();
        const int border = wxSizerFlags::GetDefaultBorder();
        wxSize needs = PageWindow(page)->GetBestSize() + 2 * wxSize(border, border);
        needs.x += probe_->imagePanel()->GetSize().x + 2 * frame_->FromDIP(20);
        const wxSize range = area->GetVirtualSize();
        if (needs.y <= client.y) {
            EXPECT_LE(range.y, client.y) << "a page that fits scrolls: " << needs.y << " in " << client.y;
        }
        if (needs.x <= client.x) {
            EXPECT_LE(range.x, client.x) << "a page that fits scrolls sideways";
        }
    }
}

// Tab through every page: each control the focus reaches in the page area is scrolled wholly
// into view, and every field of the page is reached.
TEST_F(WizardScreenTest, EveryFieldTheFocusReachesIsInView)
{
    CPageArea* area = probe_->pageArea();
    for (int page : kAllPages) {
        SCOPED_TRACE("page " + std::to_string(page));
        Show(page);
        RestPointerOnPictures();
        std::set<wxWindow*> unvisited;
        for (wxWindow* field : Fields(FieldsWindow(page)))
            if (field->IsEnabled())
                unvisited.insert(field);
        for (int press = 0; press < 30 && !unvisited.empty(); ++press) {
            // A choice holds the focus in a part of its own on GTK, which the toolkit does not
            // name as the focus.
            wxWindow* focus = wxWindow::FindFocus();
            for (wxWindow* field : Fields(FieldsWindow(page)))
                if (!focus && HoldsKeyboardFocus(field))
                    focus = field;
            if (focus && area->IsDescendant(focus)) {
                const wxRect view(area->GetScreenPosition(), area->GetClientSize());
                EXPECT_TRUE(view.Contains(focus->GetScreenRect()))
                    << focus->GetName() << " at " << Text(focus->GetScreenRect()) << " out of view " << Text(view);
                for (wxWindow* w = focus; w; w = w->GetParent())
                    unvisited.erase(w);
            }
            wxUIActionSimulator().Char(WXK_TAB);
            YieldUntil([focus] { return wxWindow::FindFocus() != focus; }, 2000);
            Settle();
        }
        for (wxWindow* field : unvisited)
            ADD_FAILURE() << "Tab never reached " << field->GetName() << " at " << Text(field->GetRect());
    }
}

// The wheel turned over a choice on a page that scrolls moves the page, not the choice.
TEST_F(WizardScreenTest, TheWheelOverAChoiceScrollsThePageAndLeavesTheChoiceAlone)
{
    Show(SmtpServerPage);
    CPageArea* area = probe_->pageArea();
    wxChoice* security = probe_->smtpSecurityChoice();
    security->SetSelection(0);
    area->ScrollIntoView(security);
    Settle();
    const wxRect r = security->GetScreenRect();
    const wxPoint over = r.GetPosition() + r.GetSize() / 2;
    wxUIActionSimulator().MouseMove(over);
    ASSERT_TRUE(YieldUntil([over] { return wxGetMousePosition() == over; }));
    Settle();
    int before = 0;
    area->GetViewStart(nullptr, &before);
    const bool scrolls = area->GetVirtualSize().y > area->GetClientSize().y;
    int y = before;
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(TurnMouseWheel(1));
        YieldUntil(
            [&] {
                area->GetViewStart(nullptr, &y);
                return y != before;
            },
            1000);
        Settle();
    }
    EXPECT_EQ(security->GetSelection(), 0) << "the wheel changed the choice";
    area->GetViewStart(nullptr, &y);
    if (scrolls) {
        EXPECT_GT(y, before) << "the page did not scroll";
    }
}

TEST_F(WizardScreenTest, PicturesComeAtTheScreensScaleFromRenderingsOfTheirOwn)
{
    const double scale = frame_->GetDPIScaleFactor();
    struct Case
    {
        Picture picture;
        wxSize base;
        wxBitmap shown;
        wxWindow* window;
    };
    const Case cases[] = {
        {Picture::Logo, {84, 47}, probe_->logoPicture()->GetBitmap(), probe_->logoPicture()},
        {Picture::CameraPhoto, {150, 398}, probe_->cameraPicture()->GetBitmap(), probe_->cameraPicture()},
        {Picture::ConnectApp, {150, 314}, probe_->connectPicture()->GetBitmap(), probe_->connectPicture()},
        // A button draws its bundle at the screen's scale but hands out its 100% bitmap.
        {Picture::GooglePlay, {139, 41}, wxBitmap(), probe_->googlePlayButton()},
        {Picture::AppStore, {139, 41}, wxBitmap(), probe_->appStoreButton()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("picture " + std::to_string(static_cast<int>(c.picture)));
        // In the window: as many pixels as the screen's scale asks for, in the room the
        // picture takes at 100% scaled like the rest of the page.
        if (c.shown.IsOk()) {
            EXPECT_EQ(c.shown.GetSize(), c.base * scale);
            EXPECT_EQ(c.window->GetSize(), c.window->FromDIP(c.base));
        } else {
            EXPECT_GE(c.window->GetSize().x, c.window->FromDIP(c.base).x);
            EXPECT_GE(c.window->GetSize().y, c.window->FromDIP(c.base).y);
        }

        // Each scale has a rendering of its own, not the 100% one enlarged.
        const wxBitmapBundle bundle = LoadPicture(c.picture);
        ASSERT_TRUE(bundle.IsOk());
        EXPECT_EQ(bundle.GetDefaultSize(), c.base);
        for (double s : {1.0, 1.5, 2.0}) {
            EXPECT_EQ(bundle.GetPreferredBitmapSizeAtScale(s), c.base * s) << "at " << s;
            EXPECT_EQ(bundle.GetBitmap(c.base * s).GetSize(), c.base * s) << "at " << s;
        }
        const wxImage doubled = bundle.GetBitmap(c.base * 2).ConvertToImage();
        const wxImage enlarged =
            bundle.GetBitmap(c.base).ConvertToImage().Scale(c.base.x * 2, c.base.y * 2, wxIMAGE_QUALITY_NEAREST);
        int differing = 0;
        for (int y = 0; y < doubled.GetHeight(); ++y)
            for (int x = 0; x < doubled.GetWidth(); ++x)
                differing +=
                    doubled.GetRed(x, y) != enlarged.GetRed(x, y) || doubled.GetGreen(x, y) != enlarged.GetGreen(x, y);
        EXPECT_GT(differing, doubled.GetWidth() * doubled.GetHeight() / 20);
    }

    const wxIconBundle icons = LoadAppIcons();
    for (int size : {16, 24, 32, 48, 64})
        EXPECT_EQ(icons.GetIcon(size, wxIconBundle::FALLBACK_NONE).GetSize(), wxSize(size, size));
}

// The wordmark, the lower third of the logo, against the picture column's background: the
// contrast that legible text needs (3:1 for large text), in a light theme and a dark one.
TEST_F(WizardScreenTest, TheLogoStandsOutFromTheWindowBackground)
{
    const wxImage logo = probe_->logoPicture()->GetBitmap().ConvertToImage();
    ASSERT_TRUE(logo.HasAlpha());
    double sum = 0;
    int count = 0;
    for (int y = logo.GetHeight() * 2 / 3; y < logo.GetHeight(); ++y)
        for (int x = 0; x < logo.GetWidth(); ++x)
            if (logo.GetAlpha(x, y) > 200) {
                sum += Luminance(logo.GetRed(x, y), logo.GetGreen(x, y), logo.GetBlue(x, y));
                ++count;
            }
    ASSERT_GT(count, 50);
    const wxColour bg = probe_->imagePanel()->GetBackgroundColour();
    const double text = sum / count;
    const double back = Luminance(bg.Red(), bg.Green(), bg.Blue());
    const double contrast = (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
    EXPECT_GE(contrast, 3.0) << (wxSystemSettings::GetAppearance().IsDark() ? "dark" : "light") << " theme, background "
                             << bg.GetAsString(wxC2S_HTML_SYNTAX);
}
}  // namespace
