// The recipients page's test message: the e-mail answers of the SMTP server and recipients
// pages, taken as storing would put them in the record, which is what the camera sends with.
#include "wizard/AdvancedCellPage.h"

#include "catalogue/Catalogue.h"
#include "wizard/TestEmailButton.h"
#include "wizard/logic/FieldConversions.h"
#include "wizard/logic/TestEmail.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstring>
#include <vector>

namespace
{
constexpr int kWrapWidth = 525;

// The text as a record field of `width` bytes would hold it.
std::string AsStored(const wxTextCtrl* field, std::size_t width)
{
    std::vector<char> bytes(width, '\0');
    StoreTextField(bytes.data(), width, field->GetValue().ToStdWstring());
    return std::string(bytes.data(), strnlen(bytes.data(), width));
}
}  // namespace

void CAdvancedCellPage::AddTestEmailButton(wxPanel* page, wxFlexGridSizer* grid)
{
    m_testEmailButton = new CTestEmailButton(page, m_bodyFont, FromDIP(kWrapWidth),
                                             [this] { return MailAnswers(); });
    grid->Add(m_testEmailButton, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
}

TestEmailSettings CAdvancedCellPage::MailAnswers() const
{
    TestEmailSettings s;
    s.server = AsStored(m_smtpServerText, 64);
    const StoredNumber port = StoreNumberText(m_smtpPortText->GetValue().utf8_string());
    s.port = port.keepField ? 0 : port.value;
    s.security = SmtpSecurityChoice.valueAtSelection(m_smtpSecurityChoice->GetSelection());
    s.sender = AsStored(m_senderEmailText, 36);
    s.user = AsStored(m_smtpUserText, 36);
    s.password = AsStored(m_smtpPasswordText, 36);
    s.recipients = {AsStored(m_recipientEmail1Text, 36), AsStored(m_recipientEmail2Text, 36)};
    return s;
}
