#pragma once
// The setup wizard: one panel that owns every page and control and walks the user through them.

#include "resources/Pictures.h"
#include "wizard/FieldFilter.h"
#include "wizard/WizardPage.h"

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/string.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class CCardStatus;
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
class wxStaticText;
class wxSysColourChangedEvent;
class wxTextCtrl;
class wxPaintEvent;
class wxUpdateUIEvent;

constexpr int kCountryCount = 4;
constexpr int kCarrierCount = 13;
constexpr int kMmsRowCount = 11;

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

    // Validation and the suggested-settings summary (AdvancedCellPageValidation.cpp)
    bool Validate() override;
    void ShowPresetSummary(int presetPosition);

    // Whether the user changed any answer since the loaded settings were shown
    // (AdvancedCellPageAnswers.cpp)
    bool HasChangedAnswers() const;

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

    // Building blocks shared by the pages
    wxPanel* CreatePagePanel();
    wxFlexGridSizer* CreatePageGrid(wxPanel* page);
    void AddPage(WizardPage number, wxPanel* page);
    wxStaticText* AddTitle(wxPanel* page, wxFlexGridSizer* grid, const wxString& text);
    wxStaticText* AddExplanation(wxPanel* page, wxFlexGridSizer* grid, const wxString& text);
    wxStaticText* CreateText(wxWindow* parent, const wxString& text, const wxFont& font);
    wxRadioButton* AddRadio(wxPanel* page, wxFlexGridSizer* grid, const wxString& text,
                            bool startsGroup);
    wxTextCtrl* AddField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label,
                         wxStaticText*& labelOut, unsigned long maxLength,
                         const wxTextValidator& filter, const wxString& tooltip = {},
                         long style = 0);
    wxFlexGridSizer* CreateFieldGrid(bool withStruts);
    int BodyFieldHeight(wxTextCtrl* field);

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

    // Window size (AdvancedCellPage.cpp) and the refresh's helpers (AdvancedCellPageNavigation.cpp)
    wxSize LargestPageRow();
    wxSize MeasureLargestPageRow();
    void SizeWindow();
    bool IsEditableRun() const;
    void FitToShownPage();

    // Event handlers
    void OnUpdateUI(wxUpdateUIEvent& event);
    bool RefreshPages();
    void OnWelcomePagePainted(wxPaintEvent& event);
    void OnCountryRadio(wxCommandEvent& event);
    void OnCarrierRadio(wxCommandEvent& event);
    void OnGooglePlayButton(wxCommandEvent& event);
    void OnAppStoreButton(wxCommandEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);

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
    wxString m_customServerText;
    std::unique_ptr<wxConfigBase> m_config;
    std::vector<wxString> m_answersShownAtStart;

    // Window size: the page row's size, that of the largest page, measured once when built
    // (it grows only for a page that has grown past it); the refresh lays the page out again
    // only when a window was shown, hidden or relabelled or the row's measured size changed.
    wxSize m_pageRowSize;
    wxSize m_laidOutRowSize;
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

    // Layout: the page row sits in a page area that scrolls when the screen is too small
    wxScrolledWindow* m_pageArea = nullptr;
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
    wxStaticText* m_suggestedApnLabel = nullptr;
    wxStaticText* m_suggestedUserLabel = nullptr;
    wxStaticText* m_suggestedPasswordLabel = nullptr;
    wxRadioButton* m_suggestedYesRadio = nullptr;
    wxRadioButton* m_suggestedNoRadio = nullptr;

    // ApnSettingsPage
    wxStaticText* m_apnIntroText = nullptr;
    wxStaticText* m_apnLabel = nullptr;
    wxTextCtrl* m_apnText = nullptr;
    wxStaticText* m_apnUserLabel = nullptr;
    wxTextCtrl* m_apnUserText = nullptr;
    wxStaticText* m_apnPasswordLabel = nullptr;
    wxTextCtrl* m_apnPasswordText = nullptr;

    // SimPinPage
    wxStaticText* m_pinIntroText = nullptr;
    wxStaticText* m_pinLabel = nullptr;
    wxTextCtrl* m_pinText = nullptr;

    // DeliveryPage
    wxStaticText* m_smtpText = nullptr;
    wxRadioButton* m_smtpRadio = nullptr;
    wxRadioButton* m_mmsRadio = nullptr;

    // SmtpServerPage
    wxStaticText* m_smtpIntroText = nullptr;
    wxStaticText* m_serverInfoLabel = nullptr;
    wxStaticText* m_logonInfoLabel = nullptr;
    wxStaticText* m_smtpServerLabel = nullptr;
    wxTextCtrl* m_smtpServerText = nullptr;
    wxStaticText* m_smtpPortLabel = nullptr;
    wxTextCtrl* m_smtpPortText = nullptr;
    wxStaticText* m_smtpSecurityLabel = nullptr;
    wxChoice* m_smtpSecurityChoice = nullptr;
    wxStaticText* m_senderEmailLabel = nullptr;
    wxTextCtrl* m_senderEmailText = nullptr;
    wxStaticText* m_smtpUserLabel = nullptr;
    wxTextCtrl* m_smtpUserText = nullptr;
    wxStaticText* m_smtpPasswordLabel = nullptr;
    wxTextCtrl* m_smtpPasswordText = nullptr;

    // RecipientsPage
    wxStaticText* m_recipientEmail1Label = nullptr;
    wxTextCtrl* m_recipientEmail1Text = nullptr;
    wxStaticText* m_recipientEmail2Label = nullptr;
    wxTextCtrl* m_recipientEmail2Text = nullptr;

    // OtherDeliveryPage: the "MMS Settings" group, with one label per field row
    wxStaticBox* m_mmsGroup = nullptr;
    wxStaticBoxSizer* m_mmsGroupSizer = nullptr;
    wxTextCtrl* m_mmsApnText = nullptr;
    wxTextCtrl* m_mmsUserText = nullptr;
    wxTextCtrl* m_mmsPasswordText = nullptr;
    wxChoice* m_mmsContextChoice = nullptr;
    wxTextCtrl* m_mmscText = nullptr;
    wxTextCtrl* m_mmsProxyAddressText = nullptr;
    wxTextCtrl* m_mmsProxyPortText = nullptr;
    wxTextCtrl* m_mmsRecipientEmail1Text = nullptr;
    wxTextCtrl* m_mmsRecipientEmail2Text = nullptr;
    wxTextCtrl* m_mmsRecipientMobile1Text = nullptr;
    wxTextCtrl* m_mmsRecipientMobile2Text = nullptr;
    std::array<wxStaticText*, kMmsRowCount> m_mmsLabels{};
    std::array<wxWindow*, kMmsRowCount> m_mmsFields{};  // the field beside each label, in order
    wxStaticText* m_mmsProxyPortLabel = nullptr;        // also m_mmsLabels[6]

    // ErrorsPage and SavePage
    wxStaticText* m_errorsText = nullptr;
    wxStaticText* m_saveText = nullptr;
    wxCheckBox* m_ejectCheck = nullptr;

    wxStaticText* m_saveProblemText = nullptr;

    // The lines about the card: the read-only notice and the save page's card
    CardSession& m_session;
    std::unique_ptr<CCardStatus> m_cardStatus;

    // Button row
    wxButton* m_backButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_okButton = nullptr;
    wxButton* m_cancelButton = nullptr;

    // Tests reach the controls the way a user would see them, through this friend.
    friend class WizardProbe;

    wxDECLARE_EVENT_TABLE();
};
