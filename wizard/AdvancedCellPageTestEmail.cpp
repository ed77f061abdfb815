// The recipients page's test message: the e-mail answers of the SMTP server and recipients
// pages, taken as storing would put them in the record, which is what the camera sends with.
#include "wizard/AdvancedCellPage.h"

#include "answers/Answers.h"
#include "answers/FieldConversions.h"
#include "catalogue/Catalogue.h"
#include "mail/TestEmail.h"
#include "wizard/TestEmailButton.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>

namespace
{
constexpr int kWrapWidth = 525;
}  // namespace

void CAdvancedCellPage::AddTestEmailButton(wxPanel* page, wxFlexGridSizer* grid)
{
    m_testEmailButton = new CTestEmailButton(page, m_bodyFont, FromDIP(kWrapWidth), [this] { return MailAnswers(); });
    grid->Add(m_testEmailButton, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
}

TestEmailSettings CAdvancedCellPage::MailAnswers() const
{
    // The bytes the answer's record field would hold: what the camera sends.
    CellConfig record{};
    auto stored = [&](Answer a) {
        StoreAnswerText(record, a, TextFieldOf(a)->GetValue().ToStdWstring());
        const RecordField& field = RowOf(a).field;
        const char* bytes = reinterpret_cast<const char*>(&record) + field.offset;
        return std::string(bytes, strnlen(bytes, field.width));
    };
    TestEmailSettings s;
    s.server = stored(Answer::SmtpServer);
    const StoredNumber port = StoreNumberText(TextFieldOf(Answer::SmtpPort)->GetValue().utf8_string());
    s.port = port.keepField ? 0 : port.value;
    s.security = SmtpSecurityChoice.valueAtSelection(ChoiceOf(Answer::SmtpSecurity)->GetSelection());
    s.sender = stored(Answer::SenderEmail);
    s.user = stored(Answer::SmtpUser);
    s.password = stored(Answer::SmtpPassword);
    s.recipients = {stored(Answer::RecipientEmail1), stored(Answer::RecipientEmail2)};
    return s;
}
