// The wizard's pages: every page panel with its texts, fields, limits and filters, built in
// the order the page row shows them.
#include "wizard/AdvancedCellPage.h"

#include "carriers/CarrierOffers.h"
#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"
#include "resources/Pictures.h"
#include "wizard/CardContentsLine.h"
#include "wizard/CardStatus.h"
#include "wizard/CopyableLine.h"
#include "wizard/LanguageChoice.h"
#include "wizard/NoFocusPanel.h"
#include "wizard/PageArea.h"
#include "wizard/SittingCards.h"
#include "wizard/WrapLabel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Pixel sizes are at 96 DPI; FromDIP scales them to the window's DPI.
constexpr int kPageWidth = 550;
// 25 px less than the page's own width, which leaves room for the left and right borders around a
// paragraph, so that a wrapped text does not push the page wider than its strut.
constexpr int kWrapWidth = 525;
// Width of the field column, the borders of its fields included. Beside a page width of 550 and a
// column gap of 5 it leaves 550 - 375 - 5 = 170 px for the captions; a longer caption makes the
// whole page wider.
constexpr int kFieldWidth = 375;

// Created with a size of its own, a control does not measure itself: on GTK it would measure
// itself in the default font, about to be replaced. It is measured at its first layout.
const wxSize kUnmeasured(1, 1);

// A control created with an explicit size keeps that size as its minimum, here 1 x 1. Clearing the
// minimum makes the sizer ask for the control's best size instead, by then in its final font.
// Without this call a control made with kUnmeasured could be laid out as a single pixel.
void MeasureAtFirstLayout(wxWindow* control)
{
    control->SetMinSize(wxDefaultSize);
}

// Field labels sit right-aligned against their fields; fields fill the field column.
const wxSizerFlags kLabelFlags = wxSizerFlags().Border(wxLEFT | wxRIGHT).Right().CentreVertical();
// In a grid sizer the vertical centring takes the vertical direction away from Expand: a field
// grows to the width of its column but keeps its own height, the one AddField gives it.
const wxSizerFlags kFieldFlags = wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT).CentreVertical();
const wxSizerFlags kLineFlags = wxSizerFlags().Border(wxLEFT | wxRIGHT).CentreVertical();

// clang-format off
const char* const kWelcomeText =
    N_("\r\nThis wizard will help you configure the SIM card settings on your Brantel Lumenpost 2 "
    "Cellular camera.  Make sure your camera looks like the one on the left and click next.");
// N_ only marks a text for the message catalogue; the lookup happens in Translated, when the page
// is built. The English text is the lookup key, so a change of wording here, even of a space,
// loses its translations until the catalogues follow.
const char* const kConnectAppText =
    N_("To setup your camera with your Brantel SIM, download the Brantel Connect App to your mobile "
    "device and follow the setup instructions.");
const char* const kSuggestedText =
    N_("The camera needs to be programmed with your carrier's APN settings.  Based on the carrier you "
    "selected, these settings may work for you.  You should still verify this information with "
    "your carrier.  It is usually found on their website, but certain accounts may require "
    "different settings.");
const char* const kApnIntroText =
    N_("The camera needs to be programmed with your carrier's APN settings.  You should verify this "
    "information with your carrier.  It is usually found on their website, but certain accounts "
    "may require different settings.");
const char* const kPinIntroText =
    N_("This is not common, but some SIMs come locked from the carrier.  This PIN should be printed "
    "on the larger plastic card the SIM was popped out of. Leave blank if not locked.");
const char* const kSmtpDeliveryText =
    N_("Send your images direct to email.  Requires you to provide an SMTP email server.");
const char* const kSmtpIntroText =
    N_("You need to provide the SMTP server for sending emails.  Contact your email provider or IT "
    "department to see if you already have access to an SMTP server.\r\n\r\n"
    "Most free email providers (e.g. Gmail or Yahoo) have an SMTP server available but:\r\n\r\n"
    "- There may be limits such as number of emails per day.\r\n"
    "- Not recommended for critical camera setups.\r\n"
    "- Your account password may not work.\r\n"
    "- You may need to log in via web browser and generate an \"application specific\" "
    "password.\r\n"
    "- Paid providers such as Mailjet or Sendgrid have more reliability and support.");
// %s: why the card did not take them.
const char* const kSaveProblemText =
    N_("Your settings were not saved on the card:\n%s\n\n"
    "Put the card back or make room on it, then press OK to try again.");
const char* const kSaveText =
    N_("1) Press OK to save the configuration file to your SD card.\r\n\r\n"
    "2) Put the SD card in your camera.\r\n\r\n"
    "3) Turn your camera on.\r\n\r\n"
    "4) If the file was successfully loaded, during the boot process, you should see \"SAVED "
    "CELL CFG\" on the camera LCD screen for a few seconds.");
// clang-format on

wxString Utf8(const char* text)
{
    // The encoding is named because a plain conversion from char* would go by the user's locale.
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8.
    return wxString::FromUTF8(text);
}

// A text kept above, in the user's language.
wxString Translated(const char* text)
{
    // Without a translation for the text, wxGetTranslation returns the English text it was given.
    return wxGetTranslation(wxString::FromUTF8(text));
}
}  // namespace

// ---- Building blocks --------------------------------------------------------------------

// A page is built hidden; the refresh shows the page of the moment.
wxPanel* CAdvancedCellPage::CreatePagePanel()
{
    auto* page = new CNoFocusPanel(m_pageArea->Canvas(), wxTAB_TRAVERSAL | wxBORDER_NONE);
    page->Hide();
    page->SetDoubleBuffered(true);
    return page;
}

// One column, with 10 px between rows. The builders add a page's contents from the top down, and
// each Add makes the next row.
wxFlexGridSizer* CAdvancedCellPage::CreatePageGrid(wxPanel* page)
{
    auto* grid = new wxFlexGridSizer(1, FromDIP(10), FromDIP(5));
    // A strut: a spacer 550 px wide and without height keeps the column from shrinking to its
    // contents, so short and long pages get the same least width. It counts as a row, so the row
    // gap also puts 10 px above the title.
    grid->Add(FromDIP(kPageWidth), 0);
    page->SetSizer(grid);
    return grid;
}

// The number picks the slot in m_pages, but the place in the row comes from the order of the
// calls. A builder calls this last, once its page has its contents.
void CAdvancedCellPage::AddPage(WizardPage number, wxPanel* page)
{
    m_pages[number] = page;
    m_pageRowSizer->Add(page, wxSizerFlags().Expand().Border());
}

// Every page: a hidden panel in the page row, its one-column grid and its title.
CAdvancedCellPage::PageParts CAdvancedCellPage::BeginPage(WizardPage number, const wxString& title, bool titleBorder)
{
    PageParts parts;
    parts.page = CreatePagePanel();
    parts.grid = CreatePageGrid(parts.page);
    if (titleBorder) {
        m_titles[number] = AddTitle(parts.page, parts.grid, title);
    } else {
        m_titles[number] = CreateText(parts.page, title, m_titleFont);
        parts.grid->Add(m_titles[number]);
    }
    AddPage(number, parts.page);
    return parts;
}

// A page of answers: its title, its explanation if it has one, and a label / field row for
// each answer the answers table puts on it, in the table's order. What the page adds beyond
// its answers goes into the returned grid.
CAdvancedCellPage::PageParts CAdvancedCellPage::BuildFieldPage(WizardPage number, const wxString& title,
                                                               const char* explanation, bool fieldStruts,
                                                               const AnswerHooks& hooks)
{
    PageParts parts = BeginPage(number, title);
    if (explanation)
        parts.explanation = AddExplanation(parts.page, parts.grid, Translated(explanation));
    wxFlexGridSizer* fields = CreateFieldGrid(fieldStruts);
    AddAnswersOf(number, parts.page, fields, hooks);
    parts.grid->Add(fields);
    return parts;
}

// The rows of the answers the answers table puts on `page`, with what the page shows before
// or after one of them.
void CAdvancedCellPage::AddAnswersOf(std::uint16_t page, wxWindow* parent, wxFlexGridSizer* fields,
                                     const AnswerHooks& hooks)
{
    for (const AnswerRow& row : kAnswers) {
        if (row.page != page || !HasField(row))
            continue;
        if (hooks.before)
            hooks.before(row.id, parent, fields);
        AddAnswer(parent, fields, row.id);
        if (hooks.after)
            hooks.after(row.id, parent, fields);
    }
}

// A static text measures itself again at every change of its font or label, work wasted while
// the page is still being built: it is built without, and the builder restores it at the end.
wxStaticText* CAdvancedCellPage::CreateText(wxWindow* parent, const wxString& text, const wxFont& font)
{
    auto* label =
        new wxStaticText(parent, wxID_ANY, text, wxDefaultPosition, kUnmeasured, wxST_NO_AUTORESIZE, "staticText");
    MeasureAtFirstLayout(label);
    label->SetFont(font);
    return label;
}

wxStaticText* CAdvancedCellPage::AddTitle(wxPanel* page, wxFlexGridSizer* grid, const wxString& text)
{
    wxStaticText* title = CreateText(page, text, m_titleFont);
    grid->Add(title, kLineFlags);
    return title;
}

// A borderless block with a wrapped paragraph in the small font, set off by 5 px above and below.
wxStaticText* CAdvancedCellPage::AddExplanation(wxPanel* page, wxFlexGridSizer* grid, const wxString& text)
{
    auto* block = new CNoFocusPanel(page, wxBORDER_NONE);
    auto* blockGrid = new wxFlexGridSizer(1, 0, FromDIP(10));
    wxStaticText* paragraph = CreateText(block, text, m_smallFont);
    WrapLabel(paragraph, FromDIP(kWrapWidth));
    blockGrid->AddSpacer(FromDIP(5));
    blockGrid->Add(paragraph, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    blockGrid->AddSpacer(FromDIP(5));
    block->SetSizer(blockGrid);
    grid->Add(block);
    return paragraph;
}

wxRadioButton* CAdvancedCellPage::AddRadio(wxPanel* page, wxFlexGridSizer* grid, const wxString& text, bool startsGroup)
{
    auto* radio = new wxRadioButton(page, wxID_ANY, text, wxDefaultPosition, kUnmeasured, startsGroup ? wxRB_GROUP : 0,
                                    wxDefaultValidator, "radioButton");
    MeasureAtFirstLayout(radio);
    radio->SetFont(m_bodyFont);
    grid->Add(radio, kLineFlags);
    return radio;
}

// Two columns, label and field; with struts the field column is at least 375 px wide.
wxFlexGridSizer* CAdvancedCellPage::CreateFieldGrid(bool withStruts)
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(5), FromDIP(5));
    if (withStruts) {
        // Each Add fills the next cell from the left, so this empty one takes the label column and
        // the strut lands in the field column. Adding one without the other would move every later
        // label into the field column.
        grid->Add(0, 0);
        grid->Add(FromDIP(kFieldWidth), 0);
    }
    return grid;
}

// Every field in the body font gets one height, worked out from the font: GTK measures a field
// again from the room it was last given, so a field measured more than once grows. The
// field's frame and padding come from its height in the font it was created with.
int CAdvancedCellPage::BodyFieldHeight(wxTextCtrl* field)
{
    // Zero means not worked out yet. The first field that comes here is measured, and its height
    // then serves the later ones, so the fields passed in must be of the same kind and still have
    // the font they were created with.
    if (m_bodyFieldHeight == 0) {
        int createdFontHeight = 0;
        int bodyFontHeight = 0;
        field->GetTextExtent("Xg", nullptr, &createdFontHeight);
        field->GetTextExtent("Xg", nullptr, &bodyFontHeight, nullptr, nullptr, &m_bodyFont);
        // Best height less the text height leaves the frame and padding, to which the body font's
        // text height is added. With a best height of 34, a created font of 17 and a body font of
        // 21, that is 34 - 17 + 21 = 38.
        m_bodyFieldHeight = field->GetBestSize().y - createdFontHeight + bodyFontHeight;
    }
    return m_bodyFieldHeight;
}

// A label / field row; the field is limited to its record field's width and filtered.
wxTextCtrl* CAdvancedCellPage::AddField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label,
                                        wxStaticText*& labelOut, unsigned long maxLength, const wxTextValidator& filter,
                                        const wxString& tooltip, long style)
{
    // The MMS group keeps the toolkit's default GUI font.
    const bool mmsGroup = parent == m_mmsFields;
    labelOut =
        new wxStaticText(parent, wxID_ANY, label, wxDefaultPosition, kUnmeasured, wxST_NO_AUTORESIZE, "staticText");
    MeasureAtFirstLayout(labelOut);
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, kUnmeasured, style, filter, "text");
    MeasureAtFirstLayout(field);
    field->SetMaxLength(maxLength);
    if (!mmsGroup) {
        labelOut->SetFont(m_bodyFont);
        field->SetMinSize(wxSize(-1, BodyFieldHeight(field)));
        field->SetFont(m_bodyFont);
    }
    if (!tooltip.empty())
        field->SetToolTip(tooltip);
    grid->Add(labelOut, kLabelFlags);
    grid->Add(field, kFieldFlags);
    return field;
}

const CFieldFilter& CAdvancedCellPage::FilterFor(FilterKind kind) const
{
    // There is no default label, so that a compiler which warns about unhandled enumerators points
    // here when a FilterKind is added. Ascii leaves the switch and shares the final return, which
    // also gives the function a result for a value outside the enumeration.
    switch (kind) {
    case FilterKind::Digits:
        return m_digitsFilter;
    case FilterKind::Port:
        return m_portFilter;
    case FilterKind::Phone:
        return m_phoneFilter;
    case FilterKind::Ascii:
        break;
    }
    return m_asciiFilter;
}

// An answer's caption and field, as its row describes them, in the next row of `grid`.
void CAdvancedCellPage::AddAnswer(wxWindow* parent, wxFlexGridSizer* grid, Answer answer)
{
    const AnswerRow& row = RowOf(answer);
    wxASSERT(HasField(row));
    const std::size_t i = AnswerIndex(answer);
    const wxString caption = Utf8(CaptionText(row).c_str());
    if (row.kind != AnswerKind::Choice) {
        const wxString tooltip = row.example ? wxString::Format(_("e.g. %s"), Utf8(row.example)) : wxString();
        m_answerFields[i] = AddField(parent, grid, caption, m_answerCaptions[i], MaxLength(row), FilterFor(row.filter),
                                     tooltip, row.secrecy == Secrecy::SecretMasked ? wxTE_PASSWORD : 0);
        AddFieldMark(answer, grid);
        return;
    }

    // The MMS group keeps the toolkit's default GUI font.
    const bool mmsGroup = parent == m_mmsFields;
    wxStaticText* label =
        mmsGroup ? new wxStaticText(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, 0, "staticText")
                 : CreateText(parent, caption, m_bodyFont);
    auto* choice =
        new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "choice");
    for (const std::string& name : row.choice->names())
        choice->Append(Translated(name.c_str()));
    if (!mmsGroup)
        choice->SetFont(m_bodyFont);
    grid->Add(label, kLabelFlags);
    grid->Add(choice, kLineFlags);
    m_answerCaptions[i] = label;
    m_answerFields[i] = choice;
}

// ---- The pages, in page-row order -------------------------------------------------------

void CAdvancedCellPage::BuildWelcomePage()
{
    const PageParts parts = BeginPage(WelcomePage, _("Welcome!"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_welcomeText = CreateText(page, wxString(), m_bodyFont);
    m_welcomeText->SetLabelText(Translated(kWelcomeText));  // an ampersand shows as itself
    WrapLabel(m_welcomeText, FromDIP(kWrapWidth));
    grid->Add(m_welcomeText, kLineFlags);
    AddLanguageChoice(page, grid, m_smallFont, *m_config);
}

void CAdvancedCellPage::BuildSimSourcePage()
{
    const PageParts parts = BeginPage(SimSourcePage, _("Where did you get your SIM Card?"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_simFromCarrierRadio = AddRadio(page, grid, _("From my cellular carrier"), true);
    m_simIncludedRadio = AddRadio(page, grid, _("Included with the camera from Brantel"), false);
    m_simFromCarrierRadio->SetValue(true);
}

void CAdvancedCellPage::BuildConnectAppPage()
{
    const PageParts parts = BeginPage(ConnectAppPage, _("Brantel Connect Mobile App"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_connectAppText = CreateText(page, Translated(kConnectAppText), m_bodyFont);
    WrapLabel(m_connectAppText, FromDIP(kWrapWidth));
    grid->Add(m_connectAppText, kLineFlags);
    grid->Add(0, 0);

    auto* badges = new wxFlexGridSizer(2, FromDIP(20), FromDIP(5));
    auto badge = [page](wxWindowID id, Picture picture) {
        auto* b = new wxBitmapButton(page, id, LoadPicture(picture), wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW,
                                     wxDefaultValidator, "button");
        b->SetCursor(wxCursor(wxCURSOR_HAND));
        return b;
    };
    m_googlePlayButton = badge(kGooglePlayButtonId, Picture::GooglePlay);
    m_appStoreButton = badge(kAppStoreButtonId, Picture::AppStore);
    badges->Add(m_googlePlayButton);
    badges->Add(m_appStoreButton);
    grid->Add(badges, wxSizerFlags().Border(wxLEFT | wxRIGHT));
}

void CAdvancedCellPage::BuildCountryPage()
{
    const PageParts parts = BeginPage(CountryPage, _("Which country are you in?"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    const std::vector<std::string> countries = entryNames(CountryList);
    for (int i = 0; i < kCountryCount; ++i) {
        m_countryRadios[i] = AddRadio(page, grid, Translated(countries.at(i).c_str()), false);
        m_countryRadios[i]->Bind(wxEVT_RADIOBUTTON, &CAdvancedCellPage::OnCountryRadio, this);
    }
    m_countryRadios[0]->SetValue(true);
}

void CAdvancedCellPage::BuildCarrierPage()
{
    const PageParts parts = BeginPage(CarrierPage, _("What carrier/plan are you using?"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    for (int j = 0; j < kCarrierCount; ++j) {
        // "AT&T" must show its ampersand rather than underline the next letter.
        m_carrierRadios[j] =
            AddRadio(page, grid, wxControl::EscapeMnemonics(Translated(presetAt(j).displayName)), false);
        m_carrierRadios[j]->Bind(wxEVT_RADIOBUTTON, &CAdvancedCellPage::OnCarrierRadio, this);
    }
    m_carrierRadios[0]->SetValue(true);
}

void CAdvancedCellPage::BuildSuggestedSettingsPage()
{
    const PageParts parts = BeginPage(SuggestedSettingsPage, _("Suggested Carrier Settings"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;

    // The explanation block also holds the three summary lines below the paragraph.
    auto* block = new CNoFocusPanel(page, wxBORDER_NONE);
    auto* blockGrid = new wxFlexGridSizer(1, 0, FromDIP(10));
    m_suggestedText = CreateText(block, Translated(kSuggestedText), m_smallFont);
    WrapLabel(m_suggestedText, FromDIP(kWrapWidth));
    // Each as wide as the longest APN, the longest of the three settings
    const int valueChars = static_cast<int>(MaxLength(RowOf(Answer::Apn)));
    m_suggestedApnLabel = new CCopyableLine(block, m_smallFont, valueChars);
    m_suggestedUserLabel = new CCopyableLine(block, m_smallFont, valueChars);
    m_suggestedPasswordLabel = new CCopyableLine(block, m_smallFont, valueChars);
    blockGrid->AddSpacer(FromDIP(5));
    blockGrid->Add(m_suggestedText, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    blockGrid->AddSpacer(FromDIP(20));
    for (CCopyableLine* line : {m_suggestedApnLabel, m_suggestedUserLabel, m_suggestedPasswordLabel})
        blockGrid->Add(line, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    blockGrid->AddSpacer(FromDIP(10));
    block->SetSizer(blockGrid);
    grid->Add(block);

    m_suggestedYesRadio = AddRadio(page, grid, _("Yes, those match the settings to my carrier account"), true);
    m_suggestedNoRadio = AddRadio(page, grid, _("No, I need to make a change"), false);
    m_suggestedYesRadio->SetValue(true);
}

void CAdvancedCellPage::BuildApnSettingsPage()
{
    const PageParts parts = BuildFieldPage(ApnSettingsPage, _("Carrier Settings"), kApnIntroText, true);
    m_apnIntroText = parts.explanation;
    AddCarrierFinder(parts.page, parts.grid, ApnRoad::Internet);
}

void CAdvancedCellPage::BuildSimPinPage()
{
    const PageParts parts = BuildFieldPage(SimPinPage, _("Is your SIM locked with a PIN?"), kPinIntroText, false);
    m_pinIntroText = parts.explanation;
}

void CAdvancedCellPage::BuildDeliveryPage()
{
    const PageParts parts = BeginPage(DeliveryPage, _("How do you want the images delivered?"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_smtpText = AddExplanation(page, grid, Translated(kSmtpDeliveryText));
    m_smtpText->GetParent()->SetMaxSize(FromDIP(wxSize(kWrapWidth, 800)));

    const std::vector<std::string> methods = entryNames(DeliveryMethodList);
    m_smtpRadio = AddRadio(page, grid, Translated(methods.at(0).c_str()), true);
    m_mmsRadio = AddRadio(page, grid, Translated(methods.at(1).c_str()), false);
    m_smtpRadio->SetValue(true);
}

void CAdvancedCellPage::BuildSmtpServerPage()
{
    // Two headed groups of rows, each after a 15 px gap: the server, then the logon.
    AnswerHooks hooks;
    hooks.before = [this](Answer answer, wxWindow* page, wxFlexGridSizer* fields) {
        if (answer != Answer::SmtpServer && answer != Answer::SenderEmail)
            return;
        const bool server = answer == Answer::SmtpServer;
        fields->Add(0, FromDIP(15));
        fields->Add(0, FromDIP(15));
        wxStaticText* heading =
            CreateText(page, server ? _("Server Information") : _("Logon Information"), m_boldBodyFont);
        fields->Add(heading, kLineFlags);
        if (server) {
            fields->Add(FromDIP(kFieldWidth), 0);
            m_serverInfoLabel = heading;
        } else {
            fields->Add(0, 0);
            m_logonInfoLabel = heading;
        }
    };
    const PageParts parts = BuildFieldPage(SmtpServerPage, _("What outgoing SMTP server will the camera use?"),
                                           kSmtpIntroText, false, hooks);
    m_smtpIntroText = parts.explanation;
    ChoiceOf(Answer::SmtpSecurity)->Bind(wxEVT_CHOICE, &CAdvancedCellPage::OnSmtpSecurityChoice, this);
    AddMailSettingsHelp(parts.page, parts.grid);
    parts.grid->AddSpacer(FromDIP(15));
}

void CAdvancedCellPage::BuildRecipientsPage()
{
    const PageParts parts = BuildFieldPage(RecipientsPage, _("Where will the images be sent?"), nullptr, true);
    AddTestEmailButton(parts.page, parts.grid);
}

// Page 10 has no panel: the group sits in the page row like a page.
void CAdvancedCellPage::BuildMmsGroup()
{
    m_mmsGroupSizer = new wxStaticBoxSizer(new wxStaticBox(m_pageArea->Canvas(), wxID_ANY, _("MMS Settings"),
                                                           wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
                                           wxVERTICAL);
    m_mmsGroup = m_mmsGroupSizer->GetStaticBox();
    m_mmsGroup->Hide();  // as the pages are built

    // The rows sit on a borderless panel in the box, beside it rather than inside it: GTK's
    // Tab goes only through the windows of the box's parent, so after the first field of a
    // box it went on to the buttons.
    m_mmsFields = new CNoFocusPanel(m_pageArea->Canvas(), wxTAB_TRAVERSAL | wxBORDER_NONE);
    m_mmsFields->Hide();
    auto* fields = new wxFlexGridSizer(2, FromDIP(5), FromDIP(5));
    fields->Add(FromDIP(1), 0);
    fields->Add(FromDIP(kFieldWidth), 0);
    AnswerHooks hooks;
    hooks.after = [this](Answer answer, wxWindow* parent, wxFlexGridSizer* rows) {
        if (answer == Answer::MmsApn)
            AddCarrierFinder(parent, rows, ApnRoad::Mms);
    };
    AddAnswersOf(OtherDeliveryPage, m_mmsFields, fields, hooks);
    m_mmsFields->SetSizer(fields);

    m_mmsGroupSizer->Add(m_mmsFields, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM));
    m_pageRowSizer->Add(m_mmsGroupSizer, wxSizerFlags().Expand().Border());
}

void CAdvancedCellPage::BuildErrorsPage()
{
    const PageParts parts = BeginPage(ErrorsPage, _("Errors need to be corrected"));
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_errorsText = AddExplanation(page, grid, _("Go back and fix these errors"));
    BuildErrorLines(page, grid);
}

void CAdvancedCellPage::BuildSavePage()
{
    const PageParts parts = BeginPage(SavePage, _("Save to SD Card"), false);  // its title without a border
    wxPanel* page = parts.page;
    wxFlexGridSizer* grid = parts.grid;
    m_saveText = CreateText(page, Translated(kSaveText), m_bodyFont);
    WrapLabel(m_saveText, FromDIP(kWrapWidth));
    grid->Add(m_saveText, wxSizerFlags().Border(wxLEFT | wxRIGHT));
    m_cardStatus->BuildSaveLine(page, grid, m_bodyFont, FromDIP(kWrapWidth));
    BuildSavePin(page, grid);
    // What the card holds, compared with the answers as OK would save them.
    m_cardContents = std::make_unique<CCardContentsLine>(
        m_session, []() -> const CellConfig& { return g_cellConfig; }, [this] { return ShownCarrierLabels(); });
    m_cardContents->Build(page, grid, m_bodyFont, FromDIP(kWrapWidth));
    m_ejectCheck = new wxCheckBox(page, wxID_ANY, _("Eject the card after saving"), wxDefaultPosition, kUnmeasured);
    MeasureAtFirstLayout(m_ejectCheck);
    m_ejectCheck->SetFont(m_bodyFont);
    grid->Add(m_ejectCheck, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    ShowEjectChoice();
    // Shown after the card did not take the settings, until they are saved.
    m_saveProblemText = CreateText(page, wxString(), m_boldBodyFont);
    m_saveProblemText->Hide();
    grid->Add(m_saveProblemText, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
    m_sittingCards = std::make_unique<CSittingCards>(m_session);
    m_sittingCards->Build(page, grid, m_bodyFont, m_boldBodyFont, FromDIP(kWrapWidth));
}

void CAdvancedCellPage::ShowSaveProblem(const wxString& reason)
{
    BuildRemainingPages();
    m_saveProblemText->SetLabel(wxString::Format(Translated(kSaveProblemText), reason));
    WrapLabel(m_saveProblemText, FromDIP(kWrapWidth));
    m_saveProblemText->Show();
    ShowPage(SavePage);
}

bool CAdvancedCellPage::CanSaveNow() const
{
    return !m_session.IsReadOnly() && m_cardStatus->CardIsIn();
}

void CAdvancedCellPage::StartNextCard()
{
    BuildRemainingPages();
    m_saveProblemText->Hide();
    // The answers are saved: leaving now loses nothing.
    m_answersShownAtStart = CurrentAnswers();
    m_okButton->Enable(CanSaveNow());
    ShowPage(SavePage);
    ShowSavePin();
    m_cardStatus->LookForNextCard();
}
