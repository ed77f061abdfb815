// The mail library is no cost of a run that never sends: libcurl (and the TLS, Kerberos,
// LDAP and other libraries it brings) is mapped into the process only once "Send a test
// email" is pressed, not at start-up nor on the way through every page. Run in a process of
// its own, so that no earlier test has loaded it.
#include "MailServers.h"
#include "WizardFixture.h"

#include "wizard/TestEmailButton.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>

namespace
{
// The shared objects mapped into this process whose file name starts with `name`.
std::vector<std::string> MappedLibraries(const std::string& name)
{
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, name.size(), name) == 0 &&
            std::find(found.begin(), found.end(), line.substr(slash + 1)) == found.end())
            found.push_back(line.substr(slash + 1));
    }
    return found;
}

class MailLibraryOnFirstUse : public WizardTest
{
};

TEST_F(MailLibraryOnFirstUse, LibcurlIsLoadedWhenTheTestEmailIsFirstSent)
{
    ASSERT_NE(StandInPort("plain"), 0u) << "run under tests/mail/smtp_standins.py";
    ASSERT_FALSE(MappedLibraries("libgtk-3.so").empty()) << "the maps as read name the toolkit";
    EXPECT_TRUE(MappedLibraries("libcurl").empty()) << "loaded before the program started";

    CellConfig record = ValidRecord();
    std::strcpy(record.smtpServer, "localhost");
    record.smtpPort = static_cast<std::uint16_t>(StandInPort("plain"));
    record.smtpSecurity = static_cast<std::uint16_t>(MailSecurity::None);
    std::strcpy(record.senderEmail, "camera@example.net");
    std::memset(record.smtpPassword, 0, sizeof record.smtpPassword);
    std::strcpy(record.recipientEmail1, "owner@example.net");
    UseWorkingCopy(record);
    StartEditable();
    EXPECT_TRUE(MappedLibraries("libcurl").empty()) << "loaded at start-up";
    // Every page on the way, the e-mail ones among them, and the answers typed.
    NextUntil(RecipientsPage);
    probe_->recipientEmail2Text()->SetValue("family@example.org");
    EXPECT_TRUE(MappedLibraries("libcurl").empty()) << "loaded on the way to the button";

    auto* button = dynamic_cast<CTestEmailButton*>(probe_->pages()[RecipientsPage]->FindWindowByName("testEmail"));
    ASSERT_NE(button, nullptr);
    Press(button->SendButton());
    ASSERT_TRUE(YieldUntil(
        [button] {
            const wxString text = button->ResultText()->GetLabelText();
            return !button->IsSending() && !text.empty() && !text.StartsWith("Sending");
        },
        25000));
    EXPECT_EQ(button->LastOutcome(), TestEmailOutcome::Sent) << button->ResultText()->GetLabelText();
    EXPECT_FALSE(MappedLibraries("libcurl.so.4").empty()) << "the test was sent without libcurl?";
}
}  // namespace
