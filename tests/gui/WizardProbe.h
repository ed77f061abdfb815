#pragma once
// Test access to the wizard's controls and state (the wizard names this class its friend).

#include "wizard/AdvancedCellPage.h"
#include "wizard/CardStatus.h"

#include <wx/config.h>

class WizardProbe
{
public:
    // The probe sees every page built, as any use of the wizard would make it.
    explicit WizardProbe(CAdvancedCellPage& p) : w_(p) { w_.BuildRemainingPages(); }

    const std::uint16_t& page() const { return w_.m_page; }
    CCardStatus& cardStatus() const { return *w_.m_cardStatus; }
    const wxString& validationErrors() const { return w_.m_validationErrors; }
    const wxString& customServerText() const { return w_.m_customServerText; }
    wxConfigBase* config() const { return w_.m_config.get(); }
    const wxFont& titleFont() const { return w_.m_titleFont; }
    const wxFont& bodyFont() const { return w_.m_bodyFont; }
    const wxFont& smallFont() const { return w_.m_smallFont; }
    const wxFont& boldBodyFont() const { return w_.m_boldBodyFont; }
    wxScrolledWindow* pageArea() const { return w_.m_pageArea; }
    wxBoxSizer* mainSizer() const { return w_.m_mainSizer; }
    wxBoxSizer* pageRowSizer() const { return w_.m_pageRowSizer; }
    wxBoxSizer* imageSizer() const { return w_.m_imageSizer; }
    wxPanel* imagePanel() const { return w_.m_imagePanel; }
    wxStaticBitmap* logoPicture() const { return w_.m_logoPicture; }
    wxStaticBitmap* cameraPicture() const { return w_.m_cameraPicture; }
    wxStaticBitmap* connectPicture() const { return w_.m_connectPicture; }
    const std::array<wxPanel*, kWizardPageSlots>& pages() const { return w_.m_pages; }
    const std::array<wxStaticText*, kWizardPageSlots>& titles() const { return w_.m_titles; }
    wxRadioButton* simFromCarrierRadio() const { return w_.m_simFromCarrierRadio; }
    wxRadioButton* simIncludedRadio() const { return w_.m_simIncludedRadio; }
    wxStaticText* connectAppText() const { return w_.m_connectAppText; }
    wxStaticText* welcomeText() const { return w_.m_welcomeText; }
    wxBitmapButton* googlePlayButton() const { return w_.m_googlePlayButton; }
    wxBitmapButton* appStoreButton() const { return w_.m_appStoreButton; }
    const std::array<wxRadioButton*, kCountryCount>& countryRadios() const { return w_.m_countryRadios; }
    const std::array<wxRadioButton*, kCarrierCount>& carrierRadios() const { return w_.m_carrierRadios; }
    wxStaticText* suggestedText() const { return w_.m_suggestedText; }
    wxStaticText* suggestedApnLabel() const { return w_.m_suggestedApnLabel; }
    wxStaticText* suggestedUserLabel() const { return w_.m_suggestedUserLabel; }
    wxStaticText* suggestedPasswordLabel() const { return w_.m_suggestedPasswordLabel; }
    wxRadioButton* suggestedYesRadio() const { return w_.m_suggestedYesRadio; }
    wxRadioButton* suggestedNoRadio() const { return w_.m_suggestedNoRadio; }
    wxStaticText* apnIntroText() const { return w_.m_apnIntroText; }
    wxStaticText* apnLabel() const { return w_.m_apnLabel; }
    wxTextCtrl* apnText() const { return w_.m_apnText; }
    wxStaticText* apnUserLabel() const { return w_.m_apnUserLabel; }
    wxTextCtrl* apnUserText() const { return w_.m_apnUserText; }
    wxStaticText* apnPasswordLabel() const { return w_.m_apnPasswordLabel; }
    wxTextCtrl* apnPasswordText() const { return w_.m_apnPasswordText; }
    wxStaticText* pinIntroText() const { return w_.m_pinIntroText; }
    wxStaticText* pinLabel() const { return w_.m_pinLabel; }
    wxTextCtrl* pinText() const { return w_.m_pinText; }
    wxStaticText* smtpText() const { return w_.m_smtpText; }
    wxRadioButton* smtpRadio() const { return w_.m_smtpRadio; }
    wxRadioButton* mmsRadio() const { return w_.m_mmsRadio; }
    wxStaticText* smtpIntroText() const { return w_.m_smtpIntroText; }
    wxStaticText* serverInfoLabel() const { return w_.m_serverInfoLabel; }
    wxStaticText* logonInfoLabel() const { return w_.m_logonInfoLabel; }
    wxStaticText* smtpServerLabel() const { return w_.m_smtpServerLabel; }
    wxTextCtrl* smtpServerText() const { return w_.m_smtpServerText; }
    wxStaticText* smtpPortLabel() const { return w_.m_smtpPortLabel; }
    wxTextCtrl* smtpPortText() const { return w_.m_smtpPortText; }
    wxStaticText* smtpSecurityLabel() const { return w_.m_smtpSecurityLabel; }
    wxChoice* smtpSecurityChoice() const { return w_.m_smtpSecurityChoice; }
    wxStaticText* senderEmailLabel() const { return w_.m_senderEmailLabel; }
    wxTextCtrl* senderEmailText() const { return w_.m_senderEmailText; }
    wxStaticText* smtpUserLabel() const { return w_.m_smtpUserLabel; }
    wxTextCtrl* smtpUserText() const { return w_.m_smtpUserText; }
    wxStaticText* smtpPasswordLabel() const { return w_.m_smtpPasswordLabel; }
    wxTextCtrl* smtpPasswordText() const { return w_.m_smtpPasswordText; }
    wxStaticText* recipientEmail1Label() const { return w_.m_recipientEmail1Label; }
    wxTextCtrl* recipientEmail1Text() const { return w_.m_recipientEmail1Text; }
    wxStaticText* recipientEmail2Label() const { return w_.m_recipientEmail2Label; }
    wxTextCtrl* recipientEmail2Text() const { return w_.m_recipientEmail2Text; }
    wxStaticBox* mmsGroup() const { return w_.m_mmsGroup; }
    wxStaticBoxSizer* mmsGroupSizer() const { return w_.m_mmsGroupSizer; }
    wxTextCtrl* mmsApnText() const { return w_.m_mmsApnText; }
    wxTextCtrl* mmsUserText() const { return w_.m_mmsUserText; }
    wxTextCtrl* mmsPasswordText() const { return w_.m_mmsPasswordText; }
    wxChoice* mmsContextChoice() const { return w_.m_mmsContextChoice; }
    wxTextCtrl* mmscText() const { return w_.m_mmscText; }
    wxTextCtrl* mmsProxyAddressText() const { return w_.m_mmsProxyAddressText; }
    wxTextCtrl* mmsProxyPortText() const { return w_.m_mmsProxyPortText; }
    wxTextCtrl* mmsRecipientEmail1Text() const { return w_.m_mmsRecipientEmail1Text; }
    wxTextCtrl* mmsRecipientEmail2Text() const { return w_.m_mmsRecipientEmail2Text; }
    wxTextCtrl* mmsRecipientMobile1Text() const { return w_.m_mmsRecipientMobile1Text; }
    wxTextCtrl* mmsRecipientMobile2Text() const { return w_.m_mmsRecipientMobile2Text; }
    const std::array<wxStaticText*, kMmsRowCount>& mmsLabels() const { return w_.m_mmsLabels; }
    const std::array<wxWindow*, kMmsRowCount>& mmsFields() const { return w_.m_mmsFields; }
    wxStaticText* mmsProxyPortLabel() const { return w_.m_mmsProxyPortLabel; }
    wxStaticText* errorsText() const { return w_.m_errorsText; }
    wxStaticText* saveText() const { return w_.m_saveText; }
    wxCheckBox* ejectCheck() const { return w_.m_ejectCheck; }
    wxStaticText* saveProblemText() const { return w_.m_saveProblemText; }
    wxButton* backButton() const { return w_.m_backButton; }
    wxButton* nextButton() const { return w_.m_nextButton; }
    wxButton* okButton() const { return w_.m_okButton; }
    wxButton* cancelButton() const { return w_.m_cancelButton; }

private:
    CAdvancedCellPage& w_;
};
