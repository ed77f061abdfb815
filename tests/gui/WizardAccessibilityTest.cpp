// What a screen reader is told, asked of the platform's accessibility layer: every field by
// its caption, the store badges by what they do (also their tooltips), the pictures by name.
#include "PlatformView.h"
#include "WizardFixture.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

namespace
{
// Starts the program with an editable card, then asks the platform for the accessible name of each
// control in a table and compares it with the expected text. StartEditable() has to run first,
// because it creates the probe that the table's pointers come from. The badges' tooltips are read
// separately, from the controls themselves.
TEST_F(WizardTest, EveryFieldIsAnnouncedByItsCaption)
{
    StartEditable();
    // The expected name is written out here and not read from the caption, so a changed caption or
    // a lost link between caption and field fails the test.
    struct Named
    {
        wxWindow* control;
        const char* name;
    };
    // The SMTP user name's caption has a line break on screen, but its announced name must have a
    // space there.
    const Named named[] = {
        {probe_->apnText(), "APN:"},
        {probe_->apnUserText(), "User name:"},
        {probe_->apnPasswordText(), "Password:"},
        {probe_->pinText(), "PIN:"},
        {probe_->smtpServerText(), "Server address:"},
        {probe_->smtpPortText(), "Port number:"},
        {probe_->smtpSecurityChoice(), "Security type:"},
        {probe_->senderEmailText(), "Sender email address:"},
        {probe_->smtpUserText(), "Account user name (if different than email):"},
        {probe_->smtpPasswordText(), "Password:"},
        {probe_->recipientEmail1Text(), "Email address #1:"},
        {probe_->recipientEmail2Text(), "Email address #2:"},
        {probe_->mmsApnText(), "APN:"},
        {probe_->mmsUserText(), "User name:"},
        {probe_->mmsPasswordText(), "Password:"},
        {probe_->mmsContextChoice(), "Context number:"},
        {probe_->mmscText(), "MMSC:"},
        {probe_->mmsProxyAddressText(), "Proxy address:"},
        {probe_->mmsProxyPortText(), "Proxy port:"},
        {probe_->mmsRecipientEmail1Text(), "Recipient email #1:"},
        {probe_->mmsRecipientEmail2Text(), "Recipient email #2:"},
        {probe_->mmsRecipientMobile1Text(), "Recipient mobile #1:"},
        {probe_->mmsRecipientMobile2Text(), "Recipient mobile #2:"},
        {probe_->googlePlayButton(), "Get the app on Google Play"},
        {probe_->appStoreButton(), "Download on the App Store"},
        {probe_->logoPicture(), "Brantel"},
        {probe_->cameraPicture(), "Lumenpost 2 Cellular camera"},
        {probe_->connectPicture(), "Brantel Connect app"},
    };
    for (const Named& n : named)
        EXPECT_EQ(AccessibleNameOf(n.control), n.name) << n.name;
    // A tooltip is separate from the accessible name, so a correct name above does not prove this
    // text.
    EXPECT_EQ(probe_->googlePlayButton()->GetToolTipText(), "Get the app on Google Play");
    EXPECT_EQ(probe_->appStoreButton()->GetToolTipText(), "Download on the App Store");
}
}  // namespace
