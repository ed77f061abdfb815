#pragma once
// The setup wizard: one panel that owns every page and control and walks the user through them.

#include "answers/Answers.h"
#include "answers/SettingsFile.h"
#include "answers/WizardPage.h"
#include "catalogue/Catalogue.h"
#include "resources/Pictures.h"
#include "wizard/CopyableLine.h"  // the summary lines, which the summary fills
#include "wizard/FieldFilter.h"

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class ApnRoad;
struct ApnOffer;
class CCarrierFinderButton;
class CCardContentsLine;
class CPageArea;
class CCardStatus;
class CSittingCards;
class CFieldMark;
struct AnswersToCheck;
struct CheckOutcome;
class CTestEmailButton;
class CMailSettingsHelp;
struct TestEmailSettings;
class CardSession;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxConfigBase;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticBitmap;
class wxStaticBox;
class wxStaticBoxSizer;
class wxSizerItem;
class wxStaticText;
class wxSysColourChangedEvent;
class wxTextCtrl;
class wxPaintEvent;
class wxUpdateUIEvent;

// The buttons that keep the answers in a settings file and load them from one
extern const char* const kSaveAnswersLabel;
extern const char* const kLoadAnswersLabel;
extern const char* const kIncludeSecretsLabel;

constexpr int kCountryCount = 4;
constexpr int kCarrierCount = presetCount;  // a radio for every carrier row

// The app store badges on ConnectAppPage
constexpr int kGooglePlayButtonId = 6015;
constexpr int kAppStoreButtonId = 6016;

class CAdvancedCellPage : public wxPanel
{
public:
    // `session` is the run's card and read-only flag; it outlives the panel.
    CAdvancedCellPage(wxWindow* frame, CardSession& session);
    ~CAdvancedCellPage() override;

    bool CreateControls(wxWindow* frame);

    // The window shows with the welcome page and the page that sets its size; the other
    // pages follow once the welcome page is drawn, or at once when anything needs them
    // (AdvancedCellPage.cpp).
    void BuildRemainingPages();
    bool HasAllPages() const { return m_hasAllPages; }

    // Navigation (AdvancedCellPageNavigation.cpp)
    void ShowPage(std::uint16_t page);
    void GoBack();
    void GoNext();
    std::uint16_t GetPage() const { return m_page; }

    // Transfer between the controls and g_cellConfig (AdvancedCellPageTransfer.cpp)
    void TransferSettings(bool toRecord);
    void SaveCountryAndCarrier();

    // The save page's "Eject the card after saving", remembered between runs
    // (AdvancedCellPageTransfer.cpp)
    bool EjectAfterSaving() const;
    void SaveEjectChoice();

    // After the card did not take the settings: the save page says why (AdvancedCellPagePages.cpp)
    void ShowSaveProblem(const wxString& reason);
    // After a card was saved and the user asked to set up another: the answers stay (as the
    // ones last saved), and the save page waits for the next card (AdvancedCellPagePages.cpp)
    void StartNextCard();

    // Validation and the suggested-settings summary (AdvancedCellPageValidation.cpp)
    bool Validate() override;
    void ShowPresetSummary(int presetPosition);

    // The mistakes shown where they are made: the marks on refused fields, re-checked as the
    // user types and set on leaving a field whose value can never work, and the errors page's
    // lines, each leading to its field (AdvancedCellPageMarks.cpp)
    void GoToField(Answer answer);

    // Whether the user changed any answer since the loaded settings were shown, and whether
    // leaving should ask first: only with changes that OK could still save
    // (AdvancedCellPageAnswers.cpp)
    bool HasChangedAnswers() const;
    bool LeavingAsksFirst() const;

private:
    // Building: the frame of the window (AdvancedCellPage.cpp) and each page
    // (AdvancedCellPagePages.cpp), in the order they are added to the page row.
    void CreateFontsAndValidators();
    void BuildImageColumn();
    wxStaticBitmap* CreatePicture(Picture which);
    void AddConnectPicture();
    void BuildWelcomePage();
    void BuildSimSourcePage();
    void BuildConnectAppPage();
    void BuildCountryPage();
    void BuildCarrierPage();
    void BuildSuggestedSettingsPage();
    void BuildApnSettingsPage();
    void BuildSimPinPage();
    void BuildDeliveryPage();
    void BuildSmtpServerPage();
    void BuildRecipientsPage();
    void BuildMmsGroup();
    void BuildErrorsPage();
    void BuildSavePage();
    void BuildButtonRow();

    // Building blocks shared by the pages: every page begins with its panel, grid and title;
    // a page of answers takes them from the answers table, the one list of which answer is
    // on which page, and adds what it shows beyond them through the hooks or its grid.
    struct PageParts
    {
        wxPanel* page = nullptr;
        wxFlexGridSizer* grid = nullptr;
        wxStaticText* explanation = nullptr;
    };
    struct AnswerHooks
    {
        std::function<void(Answer, wxWindow* parent, wxFlexGridSizer* fields)> before;
        std::function<void(Answer, wxWindow* parent, wxFlexGridSizer* fields)> after;
    };
    PageParts BeginPage(WizardPage number, const wxString& title, bool titleBorder = true);
    PageParts BuildFieldPage(WizardPage number, const wxString& title, const char* explanation, bool fieldStruts,
                             const AnswerHooks& hooks = {});
    void AddAnswersOf(std::uint16_t page, wxWindow* parent, wxFlexGridSizer* fields, const AnswerHooks& hooks = {});
    wxPanel* CreatePagePanel();
    wxFlexGridSizer* CreatePageGrid(wxPanel* page);
    void AddPage(WizardPage number, wxPanel* page);
    wxStaticText* AddTitle(wxPanel* page, wxFlexGridSizer* grid, const wxString& text);
    wxStaticText* AddExplanation(wxPanel* page, wxFlexGridSizer* grid, const wxString& text);
    wxStaticText* CreateText(wxWindow* parent, const wxString& text, const wxFont& font);
    wxRadioButton* AddRadio(wxPanel* page, wxFlexGridSizer* grid, const wxString& text, bool startsGroup);
    wxTextCtrl* AddField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, wxStaticText*& labelOut,
                         unsigned long maxLength, const wxTextValidator& filter, const wxString& tooltip = {},
                         long style = 0);
    void AddAnswer(wxWindow* parent, wxFlexGridSizer* grid, Answer answer);
    const CFieldFilter& FilterFor(FilterKind kind) const;
    wxFlexGridSizer* CreateFieldGrid(bool withStruts);
    int BodyFieldHeight(wxTextCtrl* field);

    // The recipients page's "Send a test email", with the e-mail answers as the record would
    // hold them (AdvancedCellPageTestEmail.cpp)
    void AddTestEmailButton(wxPanel* page, wxFlexGridSizer* grid);
    void AddMailSettingsHelp(wxPanel* page, wxFlexGridSizer* grid);
    TestEmailSettings MailAnswers() const;

    // "Find my carrier's settings..." under the APN page's fields and the MMS group's APN, and
    // the settings chosen put in the fields (AdvancedCellPageCarrierFinder.cpp)
    void AddCarrierFinder(wxWindow* parent, wxFlexGridSizer* grid, ApnRoad road);
    std::string ChosenCountryCode() const;
    void UseCarrierSettings(ApnRoad road, const ApnOffer& offer);

    // The answers saved to and loaded from a settings file, from any page
    // (AdvancedCellPageSettingsFile.cpp)
    void AddAnswersFileButtons(wxBoxSizer* row);
    void OnSaveAnswers(wxCommandEvent& event);
    void OnLoadAnswers(wxCommandEvent& event);
    wxString AnswersFolder() const;
    void ShowAnswersFileLine(const wxString& text, const wxString& path);
    // Whether OK can save now: a card that can take the settings is in.
    bool CanSaveNow() const;
    // The SIM PIN on the save page (AdvancedCellPageSavePin.cpp).
    void BuildSavePin(wxWindow* page, wxSizer* sizer);
    void ShowSavePin();
    // The labels of the country and carrier radios checked.
    CarrierLabels ShownCarrierLabels() const;
    void RememberAnswersFolder(const wxString& path);

    // Keyboard and screen readers: access keys, the default button, arrow keys in radio groups,
    // the focus on arriving at a page (AdvancedCellPageKeyboard.cpp) and the names that screen
    // readers announce (AdvancedCellPageAccessibility.cpp)
    void SetUpButtonKeys();
    void SetUpPageKeys();
    void FocusOnArrival();
    static wxString CancelButtonLabel(const wxString& plainLabel);
    void NameControlsForScreenReaders();

    // The answers as shown, to tell whether the user changed any (AdvancedCellPageAnswers.cpp)
    std::vector<wxString> CurrentAnswers() const;
    // A security type chosen fills in its usual port where the user gave none
    // (AdvancedCellPageAnswers.cpp)
    void OnSmtpSecurityChoice(wxCommandEvent& event);
    // The port's tooltip follows the security type (AdvancedCellPageAnswers.cpp)
    void ShowPortExample();

    // Window size (AdvancedCellPage.cpp) and the refresh's helpers (AdvancedCellPageNavigation.cpp)
    wxSize LargestPageRow();
    wxSize MeasureLargestPageRow();
    void SizeWindow();
    void FitRowToArea();
    void OnFrameSize(wxSizeEvent& event);
    bool IsEditableRun() const;
    void FitToShownPage();

    // Marks and the errors page's lines (AdvancedCellPageMarks.cpp)
    void AddFieldMark(Answer answer, wxFlexGridSizer* grid);
    void BuildErrorLines(wxPanel* page, wxFlexGridSizer* grid);
    AnswersToCheck AnswersShown() const;
    void ShowMarks(const CheckOutcome& outcome, const AnswersToCheck& answers);
    void ShowErrorLines(const CheckOutcome& outcome);
    bool FocusFirstErrorLine();
    void OnCheckedFieldText(wxCommandEvent& event);
    void OnCheckedFieldLeft(wxFocusEvent& event, Answer answer);
    void ShowReasonOnLeaving(Answer answer);

    // Event handlers
    void OnUpdateUI(wxUpdateUIEvent& event);
    bool RefreshPages();
    void OnWelcomePagePainted(wxPaintEvent& event);
    void OnCountryRadio(wxCommandEvent& event);
    void OnCarrierRadio(wxCommandEvent& event);
    void OnGooglePlayButton(wxCommandEvent& event);
    void OnAppStoreButton(wxCommandEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    // The answers' controls and captions, by answer (AdvancedCellPageTransfer.cpp)
    wxWindow* FieldOf(Answer answer) const { return m_answerFields[AnswerIndex(answer)]; }
    wxTextCtrl* TextFieldOf(Answer answer) const;
    wxChoice* ChoiceOf(Answer answer) const;
    wxStaticText* CaptionOf(Answer answer) const { return m_answerCaptions[AnswerIndex(answer)]; }

    // Transfer, one direction each (AdvancedCellPageTransfer.cpp)
    void StoreSettings();
    void ShowSettings();
    void ShowCarrierAndCountry();
    void ShowEjectChoice();

    // State
    std::uint16_t m_page = WelcomePage;
    bool m_hasAllPages = false;
    bool m_remainingPagesQueued = false;
    wxString m_validationErrors;
    std::array<wxString, kAnswerCount> m_keptTexts;  // the answers no page shows, as loaded
    std::unique_ptr<wxConfigBase> m_config;
    std::vector<wxString> m_answersShownAtStart;
    std::string m_filledSmtpPort;  // the port the security type last filled in, if any

    // Window size: the page row's size, that of the largest page, measured once when built
    // (it grows only for a page that has grown past it); the refresh lays the page out again
    // only when a window was shown, hidden or relabelled or the row's measured size changed.
    wxSize m_pageRowSize;
    wxSize m_laidOutRowSize;
    // The frame the window manager draws around the window, as last sized for: it is known
    // only once the window manager has framed the window, after it was first sized.
    wxSize m_sizedForFrame;
    int m_bodyFieldHeight = 0;

    // Fonts and input filters shared by every page
    wxFont m_titleFont;
    wxFont m_bodyFont;
    wxFont m_smallFont;
    wxFont m_boldBodyFont;
    CFieldFilter m_digitsFilter{FilterKind::Digits};
    CFieldFilter m_portFilter{FilterKind::Port};
    CFieldFilter m_asciiFilter{FilterKind::Ascii};
    CFieldFilter m_phoneFilter{FilterKind::Phone};

    // Layout: the page row sits in a page area that scrolls when the screen is too small; its
    // strut and the picture column are no taller than the area, so a page that fits does not
    // scroll
    CPageArea* m_pageArea = nullptr;
    wxSizerItem* m_rowStrut = nullptr;
    wxSize m_areaSize;  // the room the window gives the page area
    wxBoxSizer* m_mainSizer = nullptr;
    wxBoxSizer* m_pageRowSizer = nullptr;
    wxBoxSizer* m_imageSizer = nullptr;

    // Picture column
    wxPanel* m_imagePanel = nullptr;
    wxStaticBitmap* m_logoPicture = nullptr;
    wxStaticBitmap* m_cameraPicture = nullptr;
    wxStaticBitmap* m_connectPicture = nullptr;

    // Page panels, indexed by WizardPage number (page 10 and unused numbers stay null)
    std::array<wxPanel*, kWizardPageSlots> m_pages{};
    std::array<wxStaticText*, kWizardPageSlots> m_titles{};

    // SimSourcePage
    wxRadioButton* m_simFromCarrierRadio = nullptr;
    wxRadioButton* m_simIncludedRadio = nullptr;

    // ConnectAppPage
    wxStaticText* m_connectAppText = nullptr;
    wxStaticText* m_welcomeText = nullptr;
    wxBitmapButton* m_googlePlayButton = nullptr;
    wxBitmapButton* m_appStoreButton = nullptr;

    // CountryPage and CarrierPage
    std::array<wxRadioButton*, kCountryCount> m_countryRadios{};
    std::array<wxRadioButton*, kCarrierCount> m_carrierRadios{};

    // SuggestedSettingsPage
    wxStaticText* m_suggestedText = nullptr;
    // The summary lines: selectable, so that the settings can be copied
    CCopyableLine* m_suggestedApnLabel = nullptr;
    CCopyableLine* m_suggestedUserLabel = nullptr;
    CCopyableLine* m_suggestedPasswordLabel = nullptr;
    wxRadioButton* m_suggestedYesRadio = nullptr;
    wxRadioButton* m_suggestedNoRadio = nullptr;

    // Every answer's field and the caption beside it, by answer: built where the pages place
    // them (kAnswers says which), null for the answers without a field of their own
    std::array<wxWindow*, kAnswerCount> m_answerFields{};
    std::array<wxStaticText*, kAnswerCount> m_answerCaptions{};

    // ApnSettingsPage and SimPinPage
    wxStaticText* m_apnIntroText = nullptr;
    wxStaticText* m_pinIntroText = nullptr;

    // DeliveryPage
    wxStaticText* m_smtpText = nullptr;
    wxRadioButton* m_smtpRadio = nullptr;
    wxRadioButton* m_mmsRadio = nullptr;

    // SmtpServerPage
    wxStaticText* m_smtpIntroText = nullptr;
    wxStaticText* m_serverInfoLabel = nullptr;
    wxStaticText* m_logonInfoLabel = nullptr;
    CMailSettingsHelp* m_mailSettingsHelp = nullptr;  // the sender's provider: its settings and rule

    // RecipientsPage: the test email beside the answers
    CTestEmailButton* m_testEmailButton = nullptr;

    // The provider database's finders: the APN page's and the MMS group's
    CCarrierFinderButton* m_apnFinder = nullptr;
    CCarrierFinderButton* m_mmsFinder = nullptr;

    // OtherDeliveryPage: the "MMS Settings" group
    wxStaticBox* m_mmsGroup = nullptr;
    wxPanel* m_mmsFields = nullptr;  // the rows, in the box
    wxStaticBoxSizer* m_mmsGroupSizer = nullptr;

    // ErrorsPage and SavePage
    wxStaticText* m_errorsText = nullptr;
    wxStaticText* m_saveText = nullptr;
    wxCheckBox* m_ejectCheck = nullptr;

    wxStaticText* m_saveProblemText = nullptr;

    // The marks of the checked fields, by answer (null for the others), and the errors
    // page's lines with their "Go to" buttons (null for a field the route does not show)
    std::array<std::unique_ptr<CFieldMark>, kAnswerCount> m_marks;
    wxPanel* m_errorsPage = nullptr;
    wxFlexGridSizer* m_errorLinesSizer = nullptr;
    std::vector<wxStaticText*> m_errorLineTexts;
    std::vector<wxButton*> m_goToButtons;

    // The lines about the card: the read-only notice and the save page's card
    CardSession& m_session;
    std::unique_ptr<CCardStatus> m_cardStatus;
    // The save page's line about what the card holds, and the cards of this sitting
    std::unique_ptr<CCardContentsLine> m_cardContents;
    std::unique_ptr<CSittingCards> m_sittingCards;

    // Button row
    wxButton* m_backButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_saveAnswersButton = nullptr;
    wxButton* m_loadAnswersButton = nullptr;
    wxStaticText* m_answersFileLine = nullptr;
    wxFlexGridSizer* m_savePinRow = nullptr;  // the save page's SIM PIN, from the second card on
    wxStaticText* m_savePinCaption = nullptr;
    wxTextCtrl* m_savePinText = nullptr;
    std::unique_ptr<CFieldMark> m_savePinMark;  // which file the answers were saved to or loaded from

    // Tests reach the controls the way a user would see them, through this friend.
    friend class WizardProbe;

    wxDECLARE_EVENT_TABLE();
};
