// The SMTP server page's help from the sender's address (wizard/MailSettingsHelp.h).
#include "wizard/AdvancedCellPage.h"

#include "wizard/MailSettingsHelp.h"

#include <wx/sizer.h>

namespace
{
// At 96 DPI, the same width at which the page's explanation wraps.
constexpr int kWrapWidth = 525;
}  // namespace

// Called after BuildFieldPage, because the controls gathered here exist only once AddAnswer has
// made them; the help then takes the next row of the page's one-column grid, below the fields.
void CAdvancedCellPage::AddMailSettingsHelp(wxPanel* page, wxFlexGridSizer* grid)
{
    SmtpPageFields fields;
    fields.server = TextFieldOf(Answer::SmtpServer);
    fields.port = TextFieldOf(Answer::SmtpPort);
    fields.security = ChoiceOf(Answer::SmtpSecurity);
    fields.sender = TextFieldOf(Answer::SenderEmail);
    fields.user = TextFieldOf(Answer::SmtpUser);
    m_mailSettingsHelp = new CMailSettingsHelp(page, m_bodyFont, FromDIP(kWrapWidth), fields, m_filledSmtpPort);
    grid->Add(m_mailSettingsHelp, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP));
}
