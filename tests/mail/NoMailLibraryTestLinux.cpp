// Without a usable libcurl the test email says so, naming the library and the system's
// reason, and nothing else of the program needs it. Run with LD_LIBRARY_PATH at a folder
// whose libcurl.so.4 is no library (tests/mail/CMakeLists.txt), which the loader finds first.
#include "mail/TestEmail.h"

#include <gtest/gtest.h>

namespace
{
TEST(NoMailLibraryTest, TheTestEmailNamesTheMissingLibraryAndWhy)
{
    TestEmailSettings settings;
    settings.server = "127.0.0.1";
    settings.port = 25;
    settings.security = static_cast<std::uint16_t>(MailSecurity::Tls);
    settings.sender = "camera@example.net";
    settings.recipients = {"owner@example.net"};
    const std::atomic<bool> cancel{false};

    for (int attempt = 0; attempt < 2; ++attempt) {  // the second asks the same, no retry
        SCOPED_TRACE(attempt);
        const TestEmailResult r = SendTestEmail(settings, cancel);
        EXPECT_EQ(r.outcome, TestEmailOutcome::NoMailLibrary) << r.text;
        EXPECT_EQ(r.text.rfind("The test email cannot be sent: the mail library libcurl.so.4 could not be loaded (", 0),
                  0u)
            << r.text;
        EXPECT_NE(r.text.find("file too short"), std::string::npos) << "the system's reason: " << r.text;
        EXPECT_TRUE(r.serverReply.empty());
    }
}
}  // namespace
