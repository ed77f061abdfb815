// The checks before saving look at the fields of the chosen route: what a loaded record holds
// in the other route's fields is kept as loaded and never blocks the save, while a port that
// no field can hold stops it on either route.
#include "FieldInput.h"
#include "TransferFixture.h"

#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

namespace
{
const wxString kHeader = "There are configuration errors that need be corrected before the file can be saved.\r\n"
                         "Go back and fix these errors:\r\n";
const wxString kProxyPortRangeLine = "\r\n- The MMS proxy port must be a whole number from 1 to 65535";

// A text field as a saved record holds it: the text, then zero bytes.
template <std::size_t N>
void SetText(char (&field)[N], const char* text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::min(N, std::strlen(text)));
}

Bytes BytesOf(const CellConfig& record)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&record);
    return Bytes(p, p + sizeof record);
}

class ValidationRouteTest : public FieldInputTest
{
protected:
    wxString CardFile() const { return card_ + "/BRANTEL/LP2CEL.CFG"; }

    // Walks the wizard from its first page through the chosen route to the page after it.
    void WalkTheRoute()
    {
        const int last = probe_->smtpRadio()->GetValue() ? RecipientsPage : OtherDeliveryPage;
        NextUntil(last);
        Next();
    }

    void SaveWithOk()
    {
        ASSERT_EQ(Page(), SavePage);
        wxTEST_DIALOG(Press(probe_->okButton()), ExpectSavedNotice(kSavedAndEjectedNotice));
        ASSERT_TRUE(WaitForMainFrameClosed());
    }

    wxString Report() const { return Unwrapped(probe_->errorsPageText()); }
};

struct LoadedCase
{
    const char* name;
    std::function<void(CellConfig&)> load;
};

// clang-format off
const LoadedCase kOffRoute[] = {
    {"e-mail route, MMS group holding what its filters refuse", [](CellConfig& r) {
         SetText(r.recipientMobile2, "555-1234");
         SetText(r.mmsApn, "caf\xE9");
         SetText(r.recipientMobile1, "\x81\x8D\x9D");  // bytes code page 1252 has no character for
         SetText(r.mmsc, "not checked here");
         r.mmsProxyPort = 65535;
     }},
    {"MMS route, e-mail pages holding answers that would fail there", [](CellConfig& r) {
         r.deliveryFlags = kDeliveryMmsBit;
         SetText(r.smtpServer, "");
         SetText(r.senderEmail, "not an address");
         SetText(r.smtpPassword, "p\xE4ss");
         SetText(r.smtpUser, "\x81");
         r.smtpPort = 0;
         SetText(r.mmsApn, "mms.example");
         SetText(r.recipientMobile2, "+61411111111");
     }},
};
// clang-format on

TEST_F(ValidationRouteTest, ValuesLoadedIntoFieldsTheRouteNeverShowsAreKeptAndSaved)
{
    for (const LoadedCase& c : kOffRoute) {
        SCOPED_TRACE(c.name);
        CellConfig record = ValidRecord();
        c.load(record);
        UseWorkingCopy(record);
        StartEditable();

        WalkTheRoute();  // an unexpected box (the toolkit's "Validation conflict") fails the test
        EXPECT_EQ(Page(), SavePage) << Report();
        EXPECT_EQ(probe_->validationErrors(), "");
        SaveWithOk();
        EXPECT_EQ(ReadFileBytes(CardFile()), BytesOf(record));
        RemoveFileIfThere(CardFile());
    }
}

// A field on the route that holds what its filter refuses is a report line naming it, and
// every check starts the report afresh.
TEST_F(ValidationRouteTest, ARefusedValueOnTheRouteIsReportedUntilFixed)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;
    SetText(record.recipientMobile2, "555-1234");
    SetText(record.recipientEmail1, "me@example");
    UseWorkingCopy(record);
    StartEditable();
    const std::array<wxStaticText*, kMmsRowCount>& captions = probe_->mmsLabels();

    WalkTheRoute();
    ASSERT_EQ(Page(), ErrorsPage);
    EXPECT_EQ(Report(), kHeader + "\r\n- Recipient email #1 is not a valid email address" +
                            "\r\n- Recipient mobile #2 can only hold the digits 0 to 9 and +");
    EXPECT_TRUE(IsMarked(captions[7]));
    EXPECT_TRUE(IsMarked(captions[10]));

    Back();
    ASSERT_EQ(Page(), OtherDeliveryPage);
    Put(probe_->mmsRecipientMobile2Text(), "5551234");
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    EXPECT_EQ(Report(), kHeader + "\r\n- Recipient email #1 is not a valid email address");
    EXPECT_FALSE(IsMarked(captions[10]));

    Back();
    Put(probe_->mmsRecipientEmail1Text(), "me@example.com");
    Next();
    EXPECT_EQ(Page(), SavePage);
    EXPECT_FALSE(IsMarked(captions[7]));
}

// The proxy port across a change of route: typing stops at 65535, and a number no port
// field can hold, however it got there, stops the save on the e-mail route too instead of
// being stored as another number (99999 used to become 34463).
TEST_F(ValidationRouteTest, TheProxyPortIsStoredAsShownOnEitherRoute)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;
    record.mmsProxyPort = 8080;
    UseWorkingCopy(record);
    StartEditable();
    NextUntil(OtherDeliveryPage);

    wxTextCtrl* proxyPort = Focus({"MMS proxy port", &WizardProbe::mmsProxyPortText, OtherDeliveryPage});
    TypeKeys("99999");
    EXPECT_TRUE(YieldUntil([&] { return proxyPort->GetValue() == "9999"; }, 1000));
    EXPECT_EQ(HintAt(proxyPort), kPortHint);

    // Back to the delivery page, e-mail chosen: the e-mail pages, then the save page. The
    // note goes with its page.
    Back();
    ASSERT_EQ(Page(), DeliveryPage);
    EXPECT_TRUE(YieldUntil([proxyPort] { return HintAt(proxyPort).empty(); }, 1000));
    ClickRadio(probe_->smtpRadio());
    WalkTheRoute();
    ASSERT_EQ(Page(), SavePage) << Report();
    EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.mmsProxyPort), 9999);

    Back();
    ASSERT_EQ(Page(), RecipientsPage);
    Put(proxyPort, "99999");
    Next();
    ASSERT_EQ(Page(), ErrorsPage);
    EXPECT_EQ(Report(), kHeader + kProxyPortRangeLine);
    EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.mmsProxyPort), 9999) << "kept, not 34463";
    EXPECT_EQ(proxyPort->GetValue(), "99999");
}
}  // namespace
