// Answers moving between the wizard's controls and the record: shown when the wizard is
// built from the working copy, stored whenever the user presses Next.
#include "TransferFixture.h"

#include "base/SettingsStore.h"
#include "config/CellConfig.h"

#include <optional>

namespace
{
// Copies the global record byte for byte, so a test can compare the whole of it, reserved fields
// included, or look at a field by its offset.
Bytes LiveRecord()
{
    const auto* p = reinterpret_cast<const unsigned char*>(&g_cellConfig);
    return Bytes(p, p + sizeof g_cellConfig);
}

// Leaves exactly these values in the settings store, as an earlier save would have.
void Remember(const std::optional<wxString>& country, const std::optional<wxString>& carrier)
{
    wxString configHome;
    ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &configHome));
    std::error_code ec;
    // Both the folder and the store follow XDG_CONFIG_HOME, which may name a folder that does not
    // exist yet. Creating it again for a later case is harmless, and this overload reports through
    // ec instead of throwing.
    std::filesystem::create_directories(FsPath(configHome + "/Brantel"), ec);
    std::unique_ptr<wxConfigBase> store = CreateSettingsStore();
    // Both keys are settled on each call: one without a value is deleted, so an entry left by the
    // previous case cannot leak into the next.
    for (auto [key, value] : {std::pair{"country", country}, std::pair{"carrier", carrier}}) {
        if (value)
            store->Write(key, *value);
        else
            store->DeleteEntry(key);
    }
    // Writes the changes out before returning, because the program started next has to find them.
    store->Flush();
}

// Fixture for the round trip: a test writes a working copy, starts the program, which shows it in
// the controls, then reads the controls through a probe or presses Next and looks at g_cellConfig.
// The card counts as configured from SetUp on, but the program is not started there, since the
// record has to be in place first.
class TransferTest : public WizardRun
{
protected:
    void SetUp() override
    {
        WizardRun::SetUp();
        MarkCardConfigured();
    }

    // Starts the program on this working copy.
    void StartWith(const RecordBuilder& record)
    {
        // The order matters: the controls are filled while the wizard is built, so a file written
        // after the start would not be seen.
        WriteFileBytes(workCopy_, record.bytes());
        ASSERT_TRUE(StartProgram());
    }

    void Restart(const RecordBuilder& record)
    {
        // The running program must be gone before the file is replaced and a new one started.
        // Control pointers taken before this call belong to the closed wizard, so tests fetch a
        // new probe afterwards.
        ASSERT_TRUE(CloseProgram());
        StartWith(record);
    }

    // The pointers are good for the running program only, so collect them again after Restart. The
    // custom server is not among them; the probe hands it out as plain text.
    std::vector<wxTextCtrl*> AllTextFields() const
    {
        const WizardProbe w = Probe();
        return {w.pinText(),
                w.apnText(),
                w.apnUserText(),
                w.apnPasswordText(),
                w.smtpServerText(),
                w.smtpPortText(),
                w.senderEmailText(),
                w.smtpUserText(),
                w.smtpPasswordText(),
                w.recipientEmail1Text(),
                w.recipientEmail2Text(),
                w.mmsApnText(),
                w.mmsUserText(),
                w.mmsPasswordText(),
                w.mmscText(),
                w.mmsProxyAddressText(),
                w.mmsProxyPortText(),
                w.mmsRecipientEmail1Text(),
                w.mmsRecipientEmail2Text(),
                w.mmsRecipientMobile1Text(),
                w.mmsRecipientMobile2Text()};
    }
};

TEST_F(TransferTest, TheFactoryRecordShowsEmptyFieldsDefaultChoicesAndOther)
{
    ASSERT_TRUE(StartProgram());  // no working copy: the factory record
    const WizardProbe w = Probe();
    // The field's name goes into the message because one loop covers all of them, and a bare
    // mismatch would not tell which one held text.
    for (wxTextCtrl* field : AllTextFields())
        EXPECT_EQ(field->GetValue(), "") << field->GetName();
    EXPECT_EQ(w.smtpSecurityChoice()->GetStringSelection(), "No Security (Typically port 25)");
    EXPECT_EQ(w.mmsContextChoice()->GetSelection(), 0);
    // The first choice is a single blank, not an empty string, so the selection index and its
    // label are checked separately.
    EXPECT_EQ(w.mmsContextChoice()->GetStringSelection(), " ");
    EXPECT_TRUE(w.smtpRadio()->GetValue());
    EXPECT_FALSE(w.mmsRadio()->GetValue());
    EXPECT_EQ(CheckedPosition(w.carrierRadios()), 0);
    EXPECT_EQ(CheckedPosition(w.countryRadios()), 0);
    EXPECT_TRUE(w.suggestedNoRadio()->GetValue());
    // Checked apart from the loop above, which covers text controls only.
    EXPECT_EQ(w.customServerText(), "");
    EXPECT_EQ(w.page(), WelcomePage);
}

TEST_F(TransferTest, ShowingRestoresCarrierAndCountryWithoutRunningTheCarrierHandler)
{
    using Labels = std::optional<wxString>;
    const Labels none;
    struct Case
    {
        const char* name;
        const char* apn;
        std::uint16_t plan;
        // No value means the store holds no entry for that key when the program starts.
        Labels country;
        Labels carrier;
        int carrierShown;
        int countryShown;
        bool suggestedYes;
    };
    // Only APN and plan together count as Verizon's settings: "vzwinternet" with plan 4 gives row
    // 5, country 3 and "yes". With plan 1 the remembered names decide instead, and a carrier name
    // not in the list falls back to row 0 while its country is still restored. With nothing
    // remembered, plan 4 alone still selects row 5 and country 3, but the suggestion stays at
    // "no"; the APN alone selects nothing.
    const Case cases[] = {
        {"Verizon's own settings", "vzwinternet", 4, none, none, 5, 3, true},
        {"no match, remembered Canada and Rogers", "vzwinternet", 1, "Canada", "Rogers", 10, 2, false},
        {"remembered United States", "my.apn", 1, "United States", "AT&T (Smartphone option)", 1, 3, false},
        {"remembered carrier of another version", "my.apn", 1, "Australia", "Carrier of 2019", 0, 1, false},
        {"nothing remembered, plan 4", "my.apn", 4, none, none, 5, 3, false},
        {"nothing remembered, plan 1", "vzwinternet", 1, none, none, 0, 0, false},
    };
    // The first case has no running program to close, so it starts one; the later cases must
    // restart.
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the start, as the remembered names are read when the wizard is shown.
        Remember(c.country, c.carrier);
        RecordBuilder record;
        record.Text(Layout::CarrierApn, c.apn).Number(Layout::SimPlanId, c.plan);
        if (first)
            StartWith(record);
        else
            Restart(record);
        first = false;

        const WizardProbe w = Probe();
        EXPECT_EQ(CheckedPosition(w.carrierRadios()), c.carrierShown);
        EXPECT_EQ(CheckedPosition(w.countryRadios()), c.countryShown);
        EXPECT_EQ(w.suggestedYesRadio()->GetValue(), c.suggestedYes);
        EXPECT_EQ(w.suggestedNoRadio()->GetValue(), !c.suggestedYes);
        // The carrier handler would have put the catalogue's APN in and moved nothing else.
        EXPECT_EQ(w.apnText()->GetValue(), c.apn);
        EXPECT_EQ(w.page(), WelcomePage);
    }
}

TEST_F(TransferTest, AMatchingRecordShowsTheCarriersSummary)
{
    StartWith(RecordBuilder().Text(Layout::CarrierApn, "vzwinternet").Number(Layout::SimPlanId, 4));
    const WizardProbe w = Probe();
    EXPECT_EQ(w.suggestedApnLabel()->GetLabel(), "APN: vzwinternet");
    EXPECT_EQ(w.suggestedUserLabel()->GetLabel(), "User name: <blank>");
    EXPECT_EQ(w.suggestedPasswordLabel()->GetLabel(), "Password: <blank>");
}

TEST_F(TransferTest, DeliveryRadiosFollowBits0And1)
{
    // MMS is shown only when bit 1 is set and bit 0 is clear. 0x0003 has both set and shows
    // e-mail, as do 0x0000 and 0x0001; 0xFFFE ends in binary 10 and shows MMS, which proves the
    // upper bits are ignored.
    const std::pair<std::uint16_t, bool> cases[] = {
        {0x0003, false}, {0x0002, true}, {0x0000, false}, {0xFFFE, true}, {0x0001, false}};
    bool first = true;
    for (auto [flags, mms] : cases) {
        SCOPED_TRACE(flags);
        const RecordBuilder record = RecordBuilder().Number(Layout::DeliveryFlags, flags);
        if (first)
            StartWith(record);
        else
            Restart(record);
        first = false;
        EXPECT_EQ(Probe().mmsRadio()->GetValue(), mms);
        EXPECT_EQ(Probe().smtpRadio()->GetValue(), !mms);
    }
}

// Every field shown and stored back: the record comes out as it went in, but for the
// reserved field at 82, which storing always zeroes.
TEST_F(TransferTest, ARecordWithEveryFieldSetSurvivesShowingAndStoring)
{
    // Each text fills its 64 bytes with no room for a closing zero, so reading past or cutting at
    // the last byte would show up. The counters are int because an 8-bit one could never exceed
    // 0xFF and the second loop would not end.
    std::string high1, high2;  // every byte from 128 to 255, in two 64-byte texts
    for (int b = 0x80; b < 0xC0; ++b)
        high1.push_back(static_cast<char>(b));
    for (int b = 0xC0; b <= 0xFF; ++b)
        high2.push_back(static_cast<char>(b));

    // The values are picked to survive storing. Flags 0xFFFD end in binary 01, the e-mail pattern,
    // so storing on that route leaves them alone; the reserved fields hold non-zero patterns so
    // that any write to them is noticed.
    RecordBuilder loaded;
    loaded.Text(Layout::SimPin, "12345678")
        .Text(Layout::CarrierApn, "apn.with.thirty.characters.xyz")
        .Text(Layout::CarrierApnUser, "apn-user")
        .Text(Layout::CarrierApnPassword, "p\xE9ss\xFF")
        .Number(Layout::Reserved82, 0xBEEF)
        .Text(Layout::SmtpServer, high1)
        .Text(Layout::SmtpUser, "smtp-user")
        .Text(Layout::SmtpPassword, "secret")
        .Number(Layout::SmtpPort, 4464)
        .Number(Layout::SmtpSecurity, 2)
        .Text(Layout::SenderEmail, "north.ridge.camera@trailmail.example")
        .Number(Layout::DeliveryFlags, 0xFFFD)
        .Number(Layout::Reserved262, 0x3412)
        .Number(Layout::SimPlanId, 4)
        .Text(Layout::RecipientEmail1, "first@example.com")
        .Text(Layout::RecipientEmail2, "second@example.com")
        .Text(Layout::RecipientMobile1, "+15551234567")
        .Text(Layout::RecipientMobile2, "5550000")
        .Text(Layout::CustomServer, high2)
        .Number(Layout::Reserved434, 0x7856)
        .Text(Layout::MmsApn, "mms.apn")
        .Text(Layout::MmsApnUser, "mms-user")
        .Text(Layout::MmsApnPassword, "mms-pass")
        .Number(Layout::MmsContext, 3)
        .Text(Layout::Mmsc, "http://mmsc.example.net/mms")
        .Text(Layout::MmsProxyAddress, "10.0.0.1")
        .Number(Layout::MmsProxyPort, 8080)
        .Fill(Layout::Reserved638, 0x5A);
    StartWith(loaded);

    const WizardProbe w = Probe();
    EXPECT_EQ(w.senderEmailText()->GetValue(), "north.ridge.camera@trailmail.example");
    EXPECT_EQ(w.apnPasswordText()->GetValue(), wxString(L"p\u00E9ss\u00FF"));
    EXPECT_EQ(w.smtpServerText()->GetValue().length(), 64u);
    // Byte 0x80 must appear as U+0080, the code point of the same number. Code page 1252 would
    // make it the euro sign.
    EXPECT_EQ(w.smtpServerText()->GetValue()[0], wxUniChar(0x80));
    EXPECT_EQ(w.customServerText()[63], wxUniChar(0xFF));
    EXPECT_EQ(w.smtpPortText()->GetValue(), "4464");
    EXPECT_EQ(w.mmsProxyPortText()->GetValue(), "8080");
    EXPECT_EQ(w.mmsContextChoice()->GetStringSelection(), "3 - Verizon");
    EXPECT_EQ(w.smtpSecurityChoice()->GetStringSelection(), "TLS (Typically port 587)");
    // The record has one pair of recipient addresses, and loading puts it into the MMS group too,
    // even though this record is on the e-mail route.
    EXPECT_EQ(w.mmsRecipientEmail1Text()->GetValue(), "first@example.com");
    EXPECT_EQ(w.mmsRecipientEmail2Text()->GetValue(), "second@example.com");

    // Pressing Next stores the controls of all pages, not just those of the page being left.
    Next();
    // Texts shown and stored unchanged keep their bytes, also those a Windows code page has
    // no character for.
    const Bytes expected = RecordBuilder(loaded).Number(Layout::Reserved82, 0).bytes();
    EXPECT_EQ(LiveRecord(), expected);
}

// The texts are put past the fields' filters, as only a loaded value could be. A number no
// port field can hold is not stored: the record keeps what it had, and the text stays for
// the checks before saving to report.
TEST_F(TransferTest, PortTextsStoreTheirNumberOrNothingAndTextsThatAreNoNumberAreCleared)
{
    ASSERT_TRUE(StartProgram());
    struct Case
    {
        const char* typed;
        std::uint16_t stored;
        const char* left;  // the field's text after storing
    };
    // Three outcomes: a number that fits is stored and its text left alone, even with a leading
    // blank; a number out of range, 70000 or -1, leaves the old 1234 and the text; anything else,
    // such as "12abc", stores 0 and empties the field.
    const Case cases[] = {
        {"465", 465, "465"}, {"0", 0, "0"}, {"70000", 1234, "70000"}, {"-1", 1234, "-1"},
        {"12abc", 0, ""},    {"", 0, ""},   {" 25", 25, " 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Put(Probe().smtpPortText(), c.typed);
        Put(Probe().mmsProxyPortText(), c.typed);
        // Set again for each case, and after typing, so that "not stored" (still 1234) can be told
        // from "stored as 0".
        g_cellConfig.smtpPort = 1234;
        g_cellConfig.mmsProxyPort = 1234;
        Next();
        // Returns to the starting page, so each case presses Next from the same place.
        Back();
        EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.smtpPort), c.stored);
        EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.mmsProxyPort), c.stored);
        EXPECT_EQ(Probe().smtpPortText()->GetValue(), c.left);
        EXPECT_EQ(Probe().mmsProxyPortText()->GetValue(), c.left);
    }
}

TEST_F(TransferTest, StoredPortsShowAsDecimalAndZeroAsNothing)
{
    // Zero turns into an empty field only when a record is shown. A typed "0" stays visible after
    // storing, as the test above expects.
    const std::pair<std::uint16_t, const char*> cases[] = {{465, "465"}, {4464, "4464"}, {0, ""}};
    bool first = true;
    for (auto [port, shown] : cases) {
        SCOPED_TRACE(port);
        const RecordBuilder record = RecordBuilder().Number(Layout::SmtpPort, port).Number(Layout::MmsProxyPort, port);
        if (first)
            StartWith(record);
        else
            Restart(record);
        first = false;
        EXPECT_EQ(Probe().smtpPortText()->GetValue(), shown);
        EXPECT_EQ(Probe().mmsProxyPortText()->GetValue(), shown);
    }
}

TEST_F(TransferTest, StoringOnTheMmsRouteTakesTheRecipientsFromTheMmsGroup)
{
    // 0xA5A6 ends in binary 10, so the record opens on the MMS route.
    StartWith(
        RecordBuilder().Number(Layout::DeliveryFlags, 0xA5A6).Text(Layout::RecipientEmail1, "loaded1@example.com"));
    const WizardProbe w = Probe();
    ASSERT_TRUE(w.mmsRadio()->GetValue());
    // Typed into the group that is not in use: these must stay out of the record now and be taken
    // once the route changes.
    Type(w.recipientEmail1Text(), "page9-first@example.com");
    Type(w.recipientEmail2Text(), "page9-second@example.com");
    Type(w.mmsRecipientEmail1Text(), "mms-first@example.com");
    Type(w.mmsRecipientEmail2Text(), "");
    Next();
    EXPECT_STREQ(g_cellConfig.recipientEmail1, "mms-first@example.com");
    // An empty second MMS address is stored as empty; it does not fall back on the e-mail group's
    // text.
    EXPECT_EQ(g_cellConfig.recipientEmail2[0], '\0');
    EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.deliveryFlags), 0xA5A6);

    // Choosing e-mail switches the route, the bits and the recipient pair; bits 2 to 15 stay.
    Choose(w.smtpRadio());
    // The same controls are stored again. The low bits go from 10 to 01, which turns 0xA5A6 into
    // 0xA5A5.
    Next();
    EXPECT_STREQ(g_cellConfig.recipientEmail1, "page9-first@example.com");
    EXPECT_STREQ(g_cellConfig.recipientEmail2, "page9-second@example.com");
    EXPECT_EQ(static_cast<std::uint16_t>(g_cellConfig.deliveryFlags), 0xA5A5);
}

TEST_F(TransferTest, ATextWithoutANarrowFormIsStoredEmpty)
{
    StartWith(RecordBuilder().Text(Layout::SmtpServer, "old.example.com"));
    // U+0100 is neither in ISO-8859-1 nor in the Windows code page 1252.
    Put(Probe().smtpServerText(), wxString(L"caf\u0100.example.com"));
    Put(Probe().smtpUserText(), wxString(L"j\u00FCrgen"));
    Next();
    const Bytes record = LiveRecord();
    // The server field is the 64 bytes from offset 84. All of them must be zero, so no tail of
    // "old.example.com" may remain behind a leading zero.
    EXPECT_EQ(Bytes(record.begin() + 84, record.begin() + 84 + 64), Bytes(64, 0));
    EXPECT_STREQ(g_cellConfig.smtpUser, "j\xFCrgen");
}
}  // namespace
