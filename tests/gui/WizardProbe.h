/*
 * Gives tests direct access to the live wizard, so that they can read its state and work its
 * controls without a second set of handles in the wizard's public interface. Making a probe first
 * completes the wizard's pages, then records the captions and fields of the MMS rows. The other
 * accessors store nothing: each call goes through the held reference, either to a member of the
 * wizard or to its lookup by Answer, and so gives what the wizard holds at that moment. The probe
 * owns none of what it hands out.
 */
#pragma once
// Test access to the wizard's controls and state (the wizard names this class its friend).

#include "wizard/AdvancedCellPage.h"
#include "wizard/CardContentsLine.h"
#include "wizard/CardStatus.h"
#include "wizard/CarrierFinderButton.h"
#include "wizard/CopyableLine.h"
#include "wizard/FieldMark.h"
#include "wizard/PageArea.h"
#include "wizard/SittingCards.h"

#include <wx/config.h>
#include <wx/stattext.h>

#include <array>

// The rows of the "MMS Settings" group.
constexpr int kMmsRowCount = FieldsOnPage(OtherDeliveryPage);

// Const here covers the probe alone: its methods are const, yet most hand out pointers through
// which a test can type, click or resize, and that changes the real wizard. The reference member
// also means a probe cannot be assigned to another wizard; make a new probe for a new wizard.
class WizardProbe
{
public:
    // The probe sees every page built, as any use of the wizard would make it.
    explicit WizardProbe(CAdvancedCellPage& p) : w_(p)
    {
        // This has to come before the loop, which looks up captions and fields once and keeps the
        // pointers. It also means that making a probe ends any waiting for pages: a test of pages
        // that arrive by themselves must make its checks on that before it creates one.
        w_.BuildRemainingPages();
        std::size_t r = 0;
        for (const AnswerRow& row : kAnswers)
            if (row.page == OtherDeliveryPage && HasField(row)) {
                // One index serves both arrays and moves on only after the field is stored, so a
                // row's caption and field share a position: the first matching row fills slot 0 of
                // each, the second slot 1. The arrays are sized by
                // FieldsOnPage(OtherDeliveryPage), and nothing here checks the index, so this
                // filter must accept exactly as many rows as that function counts.
                mmsLabels_[r] = w_.CaptionOf(row.id);
                mmsFields_[r++] = w_.FieldOf(row.id);
            }
    }

    // A reference, not a copy: a test that keeps it sees the number change when the wizard turns
    // the page. Copy the value to compare before and after.
    const std::uint16_t& page() const { return w_.m_page; }
    // This and the next two accessors dereference the wizard's pointer without a check, so the
    // object must exist when they are called.
    CCardStatus& cardStatus() const { return *w_.m_cardStatus; }
    CCardContentsLine& cardContents() const { return *w_.m_cardContents; }
    CSittingCards& sittingCards() const { return *w_.m_sittingCards; }
    const wxString& validationErrors() const { return w_.m_validationErrors; }
    // Read from the wizard's table of kept texts, at the answer's index, and not from a control.
    const wxString& customServerText() const { return w_.m_keptTexts[AnswerIndex(Answer::CustomServer)]; }
    // The wizard keeps ownership, so a caller must not delete the result.
    wxConfigBase* config() const { return w_.m_config.get(); }
    const wxFont& titleFont() const { return w_.m_titleFont; }
    const wxFont& bodyFont() const { return w_.m_bodyFont; }
    const wxFont& smallFont() const { return w_.m_smallFont; }
    const wxFont& boldBodyFont() const { return w_.m_boldBodyFont; }
    CPageArea* pageArea() const { return w_.m_pageArea; }
    wxBoxSizer* mainSizer() const { return w_.m_mainSizer; }
    wxBoxSizer* pageRowSizer() const { return w_.m_pageRowSizer; }
    wxBoxSizer* imageSizer() const { return w_.m_imageSizer; }
    wxPanel* imagePanel() const { return w_.m_imagePanel; }
    wxStaticBitmap* logoPicture() const { return w_.m_logoPicture; }
    wxStaticBitmap* cameraPicture() const { return w_.m_cameraPicture; }
    wxStaticBitmap* connectPicture() const { return w_.m_connectPicture; }
    // Indexed by page number, so the slots must reach the highest number in use; the screen tests
    // go up to 15 and leave out 13 and 14. For OtherDeliveryPage those tests measure mmsGroup()
    // instead of the entry here.
    const std::array<wxPanel*, kWizardPageSlots>& pages() const { return w_.m_pages; }
    const std::array<wxStaticText*, kWizardPageSlots>& titles() const { return w_.m_titles; }
    wxRadioButton* simFromCarrierRadio() const { return w_.m_simFromCarrierRadio; }
    wxRadioButton* simIncludedRadio() const { return w_.m_simIncludedRadio; }
    wxStaticText* connectAppText() const { return w_.m_connectAppText; }
    wxStaticText* welcomeText() const { return w_.m_welcomeText; }
    wxBitmapButton* googlePlayButton() const { return w_.m_googlePlayButton; }
    wxBitmapButton* appStoreButton() const { return w_.m_appStoreButton; }
    const std::array<wxRadioButton*, kCountryCount>& countryRadios() const { return w_.m_countryRadios; }
    // Holds the buttons, not the choice made: to learn the chosen carrier, look for the button
    // whose GetValue() is true.
    const std::array<wxRadioButton*, kCarrierCount>& carrierRadios() const { return w_.m_carrierRadios; }
    wxStaticText* suggestedText() const { return w_.m_suggestedText; }
    CCopyableLine* suggestedApnLabel() const { return w_.m_suggestedApnLabel; }
    CCopyableLine* suggestedUserLabel() const { return w_.m_suggestedUserLabel; }
    CCopyableLine* suggestedPasswordLabel() const { return w_.m_suggestedPasswordLabel; }
    wxRadioButton* suggestedYesRadio() const { return w_.m_suggestedYesRadio; }
    wxRadioButton* suggestedNoRadio() const { return w_.m_suggestedNoRadio; }
    wxStaticText* apnIntroText() const { return w_.m_apnIntroText; }
    wxStaticText* apnLabel() const { return w_.CaptionOf(Answer::Apn); }
    wxTextCtrl* apnText() const { return w_.TextFieldOf(Answer::Apn); }
    wxStaticText* apnUserLabel() const { return w_.CaptionOf(Answer::ApnUser); }
    wxTextCtrl* apnUserText() const { return w_.TextFieldOf(Answer::ApnUser); }
    wxStaticText* apnPasswordLabel() const { return w_.CaptionOf(Answer::ApnPassword); }
    wxTextCtrl* apnPasswordText() const { return w_.TextFieldOf(Answer::ApnPassword); }
    wxStaticText* pinIntroText() const { return w_.m_pinIntroText; }
    wxStaticText* pinLabel() const { return w_.CaptionOf(Answer::Pin); }
    wxTextCtrl* pinText() const { return w_.TextFieldOf(Answer::Pin); }
    wxStaticText* smtpText() const { return w_.m_smtpText; }
    wxRadioButton* smtpRadio() const { return w_.m_smtpRadio; }
    wxRadioButton* mmsRadio() const { return w_.m_mmsRadio; }
    wxStaticText* smtpIntroText() const { return w_.m_smtpIntroText; }
    wxStaticText* serverInfoLabel() const { return w_.m_serverInfoLabel; }
    wxStaticText* logonInfoLabel() const { return w_.m_logonInfoLabel; }
    wxStaticText* smtpServerLabel() const { return w_.CaptionOf(Answer::SmtpServer); }
    wxTextCtrl* smtpServerText() const { return w_.TextFieldOf(Answer::SmtpServer); }
    CMailSettingsHelp* mailSettingsHelp() const { return w_.m_mailSettingsHelp; }
    wxStaticText* smtpPortLabel() const { return w_.CaptionOf(Answer::SmtpPort); }
    wxTextCtrl* smtpPortText() const { return w_.TextFieldOf(Answer::SmtpPort); }
    wxStaticText* smtpSecurityLabel() const { return w_.CaptionOf(Answer::SmtpSecurity); }
    // This answer is picked from a list, so it comes through ChoiceOf and not TextFieldOf like its
    // neighbours.
    wxChoice* smtpSecurityChoice() const { return w_.ChoiceOf(Answer::SmtpSecurity); }
    wxStaticText* senderEmailLabel() const { return w_.CaptionOf(Answer::SenderEmail); }
    wxTextCtrl* senderEmailText() const { return w_.TextFieldOf(Answer::SenderEmail); }
    wxStaticText* smtpUserLabel() const { return w_.CaptionOf(Answer::SmtpUser); }
    wxTextCtrl* smtpUserText() const { return w_.TextFieldOf(Answer::SmtpUser); }
    wxStaticText* smtpPasswordLabel() const { return w_.CaptionOf(Answer::SmtpPassword); }
    wxTextCtrl* smtpPasswordText() const { return w_.TextFieldOf(Answer::SmtpPassword); }
    wxStaticText* recipientEmail1Label() const { return w_.CaptionOf(Answer::RecipientEmail1); }
    wxTextCtrl* recipientEmail1Text() const { return w_.TextFieldOf(Answer::RecipientEmail1); }
    wxStaticText* recipientEmail2Label() const { return w_.CaptionOf(Answer::RecipientEmail2); }
    wxTextCtrl* recipientEmail2Text() const { return w_.TextFieldOf(Answer::RecipientEmail2); }
    // The box stands for the whole page when its size is measured, while the fields are searched
    // for in mmsFieldsPanel().
    wxStaticBox* mmsGroup() const { return w_.m_mmsGroup; }
    CCarrierFinderButton* apnFinder() const { return w_.m_apnFinder; }
    CCarrierFinderButton* mmsFinder() const { return w_.m_mmsFinder; }
    // The panel in the group that holds its rows
    wxPanel* mmsFieldsPanel() const { return w_.m_mmsFields; }
    wxStaticBoxSizer* mmsGroupSizer() const { return w_.m_mmsGroupSizer; }
    wxTextCtrl* mmsApnText() const { return w_.TextFieldOf(Answer::MmsApn); }
    wxTextCtrl* mmsUserText() const { return w_.TextFieldOf(Answer::MmsUser); }
    wxTextCtrl* mmsPasswordText() const { return w_.TextFieldOf(Answer::MmsPassword); }
    wxChoice* mmsContextChoice() const { return w_.ChoiceOf(Answer::MmsContext); }
    wxTextCtrl* mmscText() const { return w_.TextFieldOf(Answer::Mmsc); }
    wxTextCtrl* mmsProxyAddressText() const { return w_.TextFieldOf(Answer::MmsProxyAddress); }
    wxTextCtrl* mmsProxyPortText() const { return w_.TextFieldOf(Answer::MmsProxyPort); }
    wxTextCtrl* mmsRecipientEmail1Text() const { return w_.TextFieldOf(Answer::MmsRecipientEmail1); }
    wxTextCtrl* mmsRecipientEmail2Text() const { return w_.TextFieldOf(Answer::MmsRecipientEmail2); }
    wxTextCtrl* mmsRecipientMobile1Text() const { return w_.TextFieldOf(Answer::MmsRecipientMobile1); }
    wxTextCtrl* mmsRecipientMobile2Text() const { return w_.TextFieldOf(Answer::MmsRecipientMobile2); }
    const std::array<wxStaticText*, kMmsRowCount>& mmsLabels() const { return mmsLabels_; }
    const std::array<wxWindow*, kMmsRowCount>& mmsFields() const { return mmsFields_; }
    // Looked up by answer, so a test need not know at which position of mmsLabels() this row
    // stands.
    wxStaticText* mmsProxyPortLabel() const { return w_.CaptionOf(Answer::MmsProxyPort); }
    wxStaticText* errorsText() const { return w_.m_errorsText; }
    // The errors page: its header, and the report's lines, each with its "Go to" (or null)
    const std::vector<wxStaticText*>& errorLineTexts() const { return w_.m_errorLineTexts; }
    const std::vector<wxButton*>& goToButtons() const { return w_.m_goToButtons; }
    // The page's text as the user reads it, the header and then the lines
    wxString errorsPageText() const
    {
        // The line break goes before each line, so none trails: header "A" with lines "B" and "C"
        // gives "A\r\nB\r\nC", and with no lines the header stands alone. Expected texts need
        // "\r\n", not "\n".
        wxString text = w_.m_errorsText->GetLabel();
        for (wxStaticText* line : w_.m_errorLineTexts)
            text += "\r\n" + line->GetLabel();
        return text;
    }
    // The mark of a checked field; null for the others
    CFieldMark* mark(Answer answer) const { return w_.m_marks[AnswerIndex(answer)].get(); }
    // For answers in text fields; answerControl() also covers those shown in a choice.
    wxTextCtrl* field(Answer answer) const { return w_.TextFieldOf(answer); }
    // The control of an answer shown in one of its own (a text field or a choice); null for
    // the others
    wxWindow* answerControl(Answer answer) const { return w_.FieldOf(answer); }
    wxStaticText* caption(Answer answer) const { return w_.CaptionOf(answer); }
    wxStaticText* saveText() const { return w_.m_saveText; }
    wxCheckBox* ejectCheck() const { return w_.m_ejectCheck; }
    wxStaticText* saveProblemText() const { return w_.m_saveProblemText; }
    wxButton* backButton() const { return w_.m_backButton; }
    wxButton* nextButton() const { return w_.m_nextButton; }
    // OK appears in the place of Next, so check IsShown() to know which of the two the user has.
    wxButton* okButton() const { return w_.m_okButton; }
    wxButton* saveAnswersButton() const { return w_.m_saveAnswersButton; }
    wxStaticText* answersFileLine() const { return w_.m_answersFileLine; }
    wxTextCtrl* savePinText() const { return w_.m_savePinText; }
    // Kept outside the table that mark() reads, so mark(Answer::Pin) does not return this one.
    CFieldMark* savePinMark() const { return w_.m_savePinMark.get(); }
    wxButton* loadAnswersButton() const { return w_.m_loadAnswersButton; }
    wxButton* cancelButton() const { return w_.m_cancelButton; }

private:
    // The wizard must outlive the probe, since nearly every accessor reads through this reference.
    CAdvancedCellPage& w_;
    // The "MMS Settings" rows' captions and fields, in the group's order
    std::array<wxStaticText*, kMmsRowCount> mmsLabels_{};
    // Typed as plain windows because the group mixes text fields with a choice; cast an entry
    // before using it as either. Slots start as null.
    std::array<wxWindow*, kMmsRowCount> mmsFields_{};
};
