// The checks before saving: which lines the report gets, in which order, and which captions.
#include "answers/ValidationRules.h"

#include "CompleteSmtpAnswers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// Each line begins with its own line break, so a report is made by joining lines with nothing
// between them, and a report without errors is the empty string.
const std::string kApnLine = "\r\n- Missing a valid APN for your cellular account";
const std::string kServerLine = "\r\n- Missing the SMTP server address";
// One line stands for two fields, so a missing sender marks two captions with a single line in the
// report.
const std::string kSenderLine = "\r\n- Missing the SMTP sender email address and user name. Must include at least one.";
const std::string kPasswordLine = "\r\n- Missing the SMTP account password";
const std::string kPortLine = "\r\n- Missing the SMTP server port";
const std::string kPortRangeLine = "\r\n- The SMTP server port must be a whole number from 1 to 65535";
const std::string kRecipientLine = "\r\n- Missing at least one SMTP recipient email address";
const std::string kProxyPortRangeLine = "\r\n- The MMS proxy port must be a whole number from 1 to 65535";

// Turns a list of captions into the set CheckAnswers returns, one bit for each caption at the
// place CaptionIndex gives. The order of the list does not matter, and a caption named twice
// counts once.
CaptionSet Captions(std::initializer_list<Caption> list)
{
    CaptionSet set;
    for (Caption c : list)
        set.set(CaptionIndex(c));
    return set;
}

// The captions each route's checks reset: its own fields', and the other route's port, which
// is checked on every route.
const CaptionSet kBothRoutes = Captions({Caption::Apn, Caption::ApnUser, Caption::ApnPassword, Caption::Pin});
// This has to stay below kBothRoutes: globals of one file are initialised in the order they stand,
// and an earlier place would read an empty set.
const CaptionSet kSmtpRoute =
    kBothRoutes |
    Captions({Caption::SmtpServer, Caption::SenderEmail, Caption::SmtpUser, Caption::SmtpPassword, Caption::SmtpPort,
              Caption::RecipientEmail1, Caption::RecipientEmail2, Caption::MmsProxyPort});
const CaptionSet kMmsRoute =
    kBothRoutes | Captions({Caption::SmtpPort, Caption::MmsApn, Caption::MmsUser, Caption::MmsPassword, Caption::Mmsc,
                            Caption::MmsProxyAddress, Caption::MmsProxyPort, Caption::MmsRecipientEmail1,
                            Caption::MmsRecipientEmail2, Caption::MmsRecipientMobile1, Caption::MmsRecipientMobile2});

// A row of the two report tables. It states only how its answers differ from a complete set for
// the e-mail route, and what the checks must then say.
struct Case
{
    const char* name;
    // Gets a fresh copy of the complete answers. It may change single fields, switch the route
    // through smtpDelivery, or replace the whole object.
    std::function<void(AnswersToCheck&)> change;
    std::string report;
    // The captions with an error. The captions that were checked are not listed in the rows,
    // because they follow from the route.
    CaptionSet marked;
};

// Mostly one error at a time against complete answers, so an extra line or caption shows up at
// once. The row with everything missing fixes the order of the lines, which the single rows cannot
// show.
TEST(ValidationRules, ReportLinesAndMarkedCaptions)
{
    const Case cases[] = {
        {"all present", [](AnswersToCheck&) {}, "", {}},
        {"APN only blanks", [](AnswersToCheck& a) { a[Answer::Apn] = " \t "; }, kApnLine, Captions({Caption::Apn})},
        {"APN with leading blanks", [](AnswersToCheck& a) { a[Answer::Apn] = "  apn"; }, "", {}},
        {"APN ending in a no-break space: not missing, but no ASCII",
         [](AnswersToCheck& a) { a[Answer::Apn] = "\xC2\xA0"; },
         "\r\n- APN can only hold English letters, digits and the usual symbols", Captions({Caption::Apn})},
        {"no server", [](AnswersToCheck& a) { a[Answer::SmtpServer] = "\r\n"; }, kServerLine,
         Captions({Caption::SmtpServer})},
        {"user name but no sender",
         [](AnswersToCheck& a) {
             // Either the sender or the user name is enough, so with the sender emptied the user
             // name alone keeps kSenderLine out of the report.
             a[Answer::SenderEmail] = "";
             a[Answer::SmtpUser] = "camuser";
         },
         "",
         {}},
        {"neither sender nor user name",
         [](AnswersToCheck& a) {
             // A lone blank counts as empty, just like the empty user name below, so nothing is
             // left to identify the sender and both captions are marked.
             a[Answer::SenderEmail] = " ";
             a[Answer::SmtpUser] = "";
         },
         kSenderLine, Captions({Caption::SenderEmail, Caption::SmtpUser})},
        {"no password", [](AnswersToCheck& a) { a[Answer::SmtpPassword] = ""; }, kPasswordLine,
         Captions({Caption::SmtpPassword})},
        {"port 0", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "0"; }, kPortLine, Captions({Caption::SmtpPort})},
        {"port 00000", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "00000"; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port empty", [](AnswersToCheck& a) { a[Answer::SmtpPort] = ""; }, kPortLine, Captions({Caption::SmtpPort})},
        {"port with a trailing blank", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "25 "; }, kPortLine,
         Captions({Caption::SmtpPort})},
        {"port 25", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "25"; }, "", {}},
        {"port 65535", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "65535"; }, "", {}},
        {"port 65536", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "65536"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"port 99999", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "99999"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"both recipients blank", [](AnswersToCheck& a) { a[Answer::RecipientEmail1] = ""; }, kRecipientLine,
         Captions({Caption::RecipientEmail1, Caption::RecipientEmail2})},
        {"second recipient only",
         [](AnswersToCheck& a) {
             // The recipients are checked together: an empty first one is no error as long as the
             // second holds an address.
             a[Answer::RecipientEmail1] = "";
             a[Answer::RecipientEmail2] = "you@example.com";
         },
         "",
         {}},
        {"everything missing, in the order of the checks", [](AnswersToCheck& a) { a = AnswersToCheck{}; },
         kApnLine + kServerLine + kSenderLine + kPasswordLine + kPortLine + kRecipientLine,
         Captions({Caption::Apn, Caption::SmtpServer, Caption::SenderEmail, Caption::SmtpUser, Caption::SmtpPassword,
                   Caption::SmtpPort, Caption::RecipientEmail1, Caption::RecipientEmail2})},
        {"MMS route with every delivery field empty",
         [](AnswersToCheck& a) {
             // Default answers choose e-mail, as the row above shows with its SMTP lines. The
             // route must therefore be switched after this reset, which would undo an earlier
             // switch.
             a = AnswersToCheck{};
             // The APN is needed on both routes. It is the one answer the MMS route insists on, so
             // filling it alone gives an empty report.
             a[Answer::Apn] = "internet";
             a.smtpDelivery = false;
         },
         "",
         {}},
        {"MMS route with a proxy port of 70000",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             // An empty SMTP port is an error only on the e-mail route. Here it must add no line,
             // which leaves the proxy port as the only thing reported.
             a[Answer::SmtpPort] = "";
             a[Answer::MmsProxyPort] = "70000";
         },
         kProxyPortRangeLine, Captions({Caption::MmsProxyPort})},
        {"MMS route, no APN, proxy port 8080",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             a[Answer::Apn] = "";
             // 8080 lies within 1 to 65535, so the missing APN stays the only error.
             a[Answer::MmsProxyPort] = "8080";
         },
         kApnLine, Captions({Caption::Apn})},
        {"SMTP route still refuses a proxy port the record cannot hold",
         [](AnswersToCheck& a) { a[Answer::MmsProxyPort] = "99999"; }, kProxyPortRangeLine,
         Captions({Caption::MmsProxyPort})},
    };
    for (const Case& c : cases) {
        // Made anew for each row, so no change carries over to the next one.
        AnswersToCheck answers = CompleteSmtpAnswers();
        c.change(answers);
        const CheckOutcome outcome = CheckAnswers(answers);
        // The whole text is compared, so a line in the wrong place fails as much as a missing one.
        EXPECT_EQ(outcome.report, c.report) << c.name;
        EXPECT_EQ(outcome.marked, c.marked) << c.name;
        // The route is read after the change has been made, since a row may have switched it. The
        // set is the same with or without errors: it also holds the captions whose earlier marks
        // have to go once their fields are right.
        EXPECT_EQ(outcome.checked, answers.smtpDelivery ? kSmtpRoute : kMmsRoute) << c.name;
    }
}

const std::string kPinLine = "\r\n- The SIM PIN must be 4 to 8 digits";
// Only the end of a line: the field's name goes before it, so "APN" + kAsciiOnly handed to Line
// gives "\r\n- APN can only hold English letters, digits and the usual symbols".
const std::string kAsciiOnly = " can only hold English letters, digits and the usual symbols";

std::string Line(const std::string& text)
{
    return "\r\n- " + text;
}

// Lines beyond the missing answers: what the camera cannot use, one line per field, after the
// missing answers' lines; a field the route never shows is held only to the port range.
TEST(ValidationRules, AnswersTheCameraCannotUseAreReportedAfterTheMissingOnes)
{
    // A field gets one line even when several rules refuse it: "12a4" breaks the PIN rule and gets
    // the PIN line only.
    const Case cases[] = {
        {"PIN of 3 digits", [](AnswersToCheck& a) { a[Answer::Pin] = "123"; }, kPinLine, Captions({Caption::Pin})},
        {"PIN of 9 digits", [](AnswersToCheck& a) { a[Answer::Pin] = "123456789"; }, kPinLine,
         Captions({Caption::Pin})},
        {"PIN with a letter: the PIN line only", [](AnswersToCheck& a) { a[Answer::Pin] = "12a4"; }, kPinLine,
         Captions({Caption::Pin})},
        {"PIN of blanks", [](AnswersToCheck& a) { a[Answer::Pin] = "    "; }, kPinLine, Captions({Caption::Pin})},
        {"PIN of 4 digits", [](AnswersToCheck& a) { a[Answer::Pin] = "0000"; }, "", {}},
        {"PIN of 8 digits", [](AnswersToCheck& a) { a[Answer::Pin] = "12345678"; }, "", {}},
        {"sender without a dot in the domain", [](AnswersToCheck& a) { a[Answer::SenderEmail] = "camera@example"; },
         Line("Sender email address is not a valid email address"), Captions({Caption::SenderEmail})},
        {"first recipient with a space", [](AnswersToCheck& a) { a[Answer::RecipientEmail1] = "me @example.com"; },
         Line("Email address #1 is not a valid email address"), Captions({Caption::RecipientEmail1})},
        {"second recipient without an at sign", [](AnswersToCheck& a) { a[Answer::RecipientEmail2] = "example.com"; },
         Line("Email address #2 is not a valid email address"), Captions({Caption::RecipientEmail2})},
        {"a blank second recipient is no address",
         [](AnswersToCheck& a) { a[Answer::RecipientEmail2] = "  "; },
         "",
         {}},
        {"the account user name need not be an address",
         [](AnswersToCheck& a) { a[Answer::SmtpUser] = "camuser"; },
         "",
         {}},
        {"an address the filter refuses",
         [](AnswersToCheck& a) { a[Answer::RecipientEmail1] = "j\xC3\xBCrgen@example.com"; },
         Line("Email address #1" + kAsciiOnly), Captions({Caption::RecipientEmail1})},
        {"APN beyond ASCII, whichever page is shown", [](AnswersToCheck& a) { a[Answer::Apn] = "caf\xC3\xA9.example"; },
         Line("APN" + kAsciiOnly), Captions({Caption::Apn})},
        {"APN user name beyond ASCII", [](AnswersToCheck& a) { a[Answer::ApnUser] = "\xC3\xA9"; },
         Line("APN user name" + kAsciiOnly), Captions({Caption::ApnUser})},
        {"SMTP password beyond ASCII", [](AnswersToCheck& a) { a[Answer::SmtpPassword] = "p\xC3\xA4sswort"; },
         Line("SMTP account password" + kAsciiOnly), Captions({Caption::SmtpPassword})},
        {"a port with a plus sign is a number but not digits", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "+25"; },
         Line("SMTP server port can only hold the digits 0 to 9"), Captions({Caption::SmtpPort})},
        {"port -1", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "-1"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"port -65536", [](AnswersToCheck& a) { a[Answer::SmtpPort] = "-65536"; }, kPortRangeLine,
         Captions({Caption::SmtpPort})},
        {"missing answers first, then one line per field",
         [](AnswersToCheck& a) {
             // The port's range line takes the place where a missing port would stand, between the
             // APN and the recipient. The lines for the PIN, the sender and the proxy port come
             // after all of these. The sender "x" is not blank, so it counts as given and is then
             // refused as an address.
             a[Answer::Apn] = "";
             a[Answer::Pin] = "1";
             a[Answer::SenderEmail] = "x";
             a[Answer::SmtpPort] = "-1";
             a[Answer::RecipientEmail1] = "";
             a[Answer::MmsProxyPort] = "70000";
         },
         kApnLine + kPortRangeLine + kRecipientLine + kPinLine +
             Line("Sender email address is not a valid email address") + kProxyPortRangeLine,
         Captions({Caption::Apn, Caption::SmtpPort, Caption::RecipientEmail1, Caption::RecipientEmail2, Caption::Pin,
                   Caption::SenderEmail, Caption::MmsProxyPort})},
        {"e-mail route: the MMS group's loaded values are kept as they are",
         [](AnswersToCheck& a) {
             a[Answer::MmsRecipientMobile2] = "555-1234";
             a[Answer::MmsApn] = "caf\xC3\xA9";
             a[Answer::MmsRecipientEmail1] = "nobody";
             // On the e-mail route this field is held to the port range only. "8a" is no number
             // and so cannot be out of range, whereas 99999 in the table above is refused.
             a[Answer::MmsProxyPort] = "8a";
         },
         "",
         {}},
        {"MMS route: the e-mail pages' loaded values are kept as they are",
         [](AnswersToCheck& a) {
             // With the MMS route chosen, the values below are not looked at, though each of them
             // would give a line on the e-mail route.
             a.smtpDelivery = false;
             a[Answer::SmtpServer] = "";
             a[Answer::SenderEmail] = "not an address";
             a[Answer::RecipientEmail1] = "x";
             a[Answer::SmtpPassword] = "\xC3\xA4";
         },
         "",
         {}},
        {"MMS route: the MMS group is checked, in page order",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             // The fields are set in another order than the report lists them: it names the MMSC
             // first, then the e-mail address, then the mobile number. The order comes from the
             // checks.
             a[Answer::MmsRecipientMobile2] = "555-1234";
             a[Answer::MmsRecipientEmail1] = "bob";
             // The last two bytes are one accented letter in UTF-8. Each has a value above 127, so
             // the text is not ASCII.
             a[Answer::Mmsc] = "http://mmsc.example/\xC3\xA9";
         },
         Line("MMSC" + kAsciiOnly) + Line("Recipient email #1 is not a valid email address") +
             Line("Recipient mobile #2 can only hold the digits 0 to 9 and +"),
         Captions({Caption::Mmsc, Caption::MmsRecipientEmail1, Caption::MmsRecipientMobile2})},
        {"MMS route: a proxy port that is no number",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             // The MMS route shows this field, so its text must be digits. The same "8a" passes on
             // the e-mail route, and an empty port passes on both.
             a[Answer::MmsProxyPort] = "8a";
         },
         Line("MMS proxy port can only hold the digits 0 to 9"), Captions({Caption::MmsProxyPort})},
        {"MMS route still refuses an SMTP port the record cannot hold",
         [](AnswersToCheck& a) {
             a.smtpDelivery = false;
             // The field is not shown on this route, but its number is still checked: 70000 does
             // not fit into 16 bits, whose largest value is 65535.
             a[Answer::SmtpPort] = "70000";
         },
         kPortRangeLine, Captions({Caption::SmtpPort})},
    };
    for (const Case& c : cases) {
        AnswersToCheck answers = CompleteSmtpAnswers();
        c.change(answers);
        const CheckOutcome outcome = CheckAnswers(answers);
        EXPECT_EQ(outcome.report, c.report) << c.name;
        EXPECT_EQ(outcome.marked, c.marked) << c.name;
        // Errors of any kind leave the checked set as it is; only the route chooses between the
        // two sets.
        EXPECT_EQ(outcome.checked, answers.smtpDelivery ? kSmtpRoute : kMmsRoute) << c.name;
    }
}

// A port is a whole number from 1 to 65535; the text is read as the transfer reads it.
TEST(ValidationRules, PortRule)
{
    // The text is read as a signed 32-bit number. Leading blanks, a sign and leading zeros are
    // accepted, but anything after the digits makes it no number. What is no number counts as
    // missing, and so does zero: 2147483648 is one too large to be read and is Missing, while
    // -2147483648 can be read and is OutOfRange. The range must be judged before the number is cut
    // to 16 bits, where -65535 would turn into 1 and pass as a port.
    const std::pair<const char*, PortVerdict> cases[] = {
        {"", PortVerdict::Missing},
        {"0", PortVerdict::Missing},
        {"00000", PortVerdict::Missing},
        {"-0", PortVerdict::Missing},
        {"12a", PortVerdict::Missing},
        {"25 ", PortVerdict::Missing},
        {"2147483648", PortVerdict::Missing},
        {"1", PortVerdict::Given},
        {"465", PortVerdict::Given},
        {" 25", PortVerdict::Given},
        {"+25", PortVerdict::Given},
        {"65535", PortVerdict::Given},
        {"065535", PortVerdict::Given},
        {"65536", PortVerdict::OutOfRange},
        {"99999", PortVerdict::OutOfRange},
        {"-1", PortVerdict::OutOfRange},
        {"-65535", PortVerdict::OutOfRange},
        {"-65536", PortVerdict::OutOfRange},
        {"-2147483648", PortVerdict::OutOfRange},
    };
    for (auto [text, verdict] : cases)
        EXPECT_EQ(CheckPortText(text), verdict) << '"' << text << '"';
}

// Permissive: only what can never work is refused.
TEST(ValidationRules, AddressRule)
{
    const std::pair<const char*, bool> cases[] = {
        {"me@example.com", true},
        {"a@b.c", true},
        {"first.last+tag@sub.example.co.uk", true},
        {"odd@local@example.com", true},  // quoted local parts may hold an at sign
        {"me@example..com", true},
        {"", false},
        {"me", false},
        {"@example.com", false},
        {"me@", false},
        {"me@example", false},
        {"me@.com", false},
        {"me@example.", false},
        {"me @example.com", false},
        {"me@example.com ", false},
        {"me@exam\tple.com", false},
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(IsEmailAddress(text), valid) << '"' << text << '"';
}

// An APN is dot-separated labels of letters, digits and hyphens; a server a host name or an
// IP address. Values that are neither pass the checks before saving, as they always have,
// but their fields say why they can never work, on leaving and on their marks.
TEST(ValidationRules, ApnAndServerValuesTheCameraCannotUse)
{
    // Each text has two verdicts, because the rules differ in both directions: some texts are good
    // for an APN but not for a server, and others the reverse.
    struct Value
    {
        const char* text;
        bool apn;
        bool host;
    };
    const Value values[] = {
        {"vzwinternet", true, true},
        {"fast.t-mobile.com", true, true},
        {"sp.telus.com", true, true},
        {"internet ~!x", false, false},
        {"smtp server,example", false, false},
        {"smtp.example.com.", false, true},
        {"192.168.1.20", true, true},
        {"256.1.1.1", true, false},
        {"10.0.0", true, false},
        {"[2001:db8::25]", false, true},
        {"::1", false, true},
        {"-bad.example.com", true, false},
        {"a..b", false, false},
        {"mail_relay.example.com", false, false},
    };
    for (const Value& c : values) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsApnName(c.text), c.apn);
        EXPECT_EQ(IsHostOrAddress(c.text), c.host);
    }

    // Both values are ASCII and not blank, so CheckAnswers has nothing to report and saving is not
    // held up. The reasons come from ReasonOnLeaving and MarkReason instead.
    AnswersToCheck answers = CompleteSmtpAnswers();
    answers[Answer::Apn] = "internet ~!x";
    answers[Answer::SmtpServer] = "smtp server,example";
    const CheckOutcome outcome = CheckAnswers(answers);
    EXPECT_EQ(outcome.report, "") << "the checks before saving changed";
    EXPECT_EQ(ReasonOnLeaving(answers, Answer::Apn),
              "The APN is no name the camera can use: labels of letters, digits and hyphens, separated by dots");
    EXPECT_EQ(ReasonOnLeaving(answers, Answer::SmtpServer),
              "The SMTP server address is neither a host name nor an IP address");
    // The mark must give the same reason as leaving the field does, even though the outcome has no
    // line for it in the report.
    EXPECT_EQ(MarkReason(outcome, answers, Answer::SmtpServer), ReasonOnLeaving(answers, Answer::SmtpServer));
    // Blank, or on the route that does not show it, a field says nothing.
    answers[Answer::Apn] = "  ";
    // Searching backwards from position 0 can only match at the very start, so npos means the text
    // does not begin with these words. Another reason for the blank APN would still be accepted
    // here.
    EXPECT_EQ(ReasonOnLeaving(answers, Answer::Apn).rfind("The APN is no name", 0), std::string::npos);
    // The server still holds the bad text from above, so the empty reason can come only from the
    // change of route.
    answers.smtpDelivery = false;
    EXPECT_EQ(ReasonOnLeaving(answers, Answer::SmtpServer), "");
    // The route is MMS by now, which shows this field, so its bad text gives a reason again.
    answers[Answer::MmsProxyAddress] = "proxy,example";
    EXPECT_EQ(ReasonOnLeaving(answers, Answer::MmsProxyAddress),
              "The MMS proxy address is neither a host name nor an IP address");
}

// The PIN is taken as it stands, without trimming: " 1234" fails on its blank. The empty text is
// no PIN either, but CheckAnswers accepts an empty field, as the MMS row with only an APN shows.
// The four Arabic-Indic digits take two bytes each, so their eight bytes fit the length of 4 to 8
// and only the look at each character refuses them.
TEST(ValidationRules, PinRule)
{
    const std::pair<const char*, bool> cases[] = {
        {"1234", true},
        {"00000000", true},
        {"12345", true},
        {"123", false},
        {"123456789", false},
        {"12a4", false},
        {" 1234", false},
        {"", false},
        {"\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4", false},  // Arabic-Indic digits are no digits here
    };
    for (auto [text, valid] : cases)
        EXPECT_EQ(IsSimPin(text), valid) << '"' << text << '"';
}

// White space is cut from the end only, which is enough: a text is blank when nothing remains. The
// no-break space, C2 A0 in UTF-8, is not white space here, so an APN made of it is reported as not
// ASCII instead of missing.
TEST(ValidationRules, BlankMeansEmptyOnceTrailingWhiteSpaceIsGone)
{
    const std::pair<const char*, bool> cases[] = {
        {"", true},     {" ", true},    {"\t\n\v\f\r ", true}, {"x", false},
        {"  x", false}, {"x  ", false}, {"\xC2\xA0", false},   {"\xC2\xA0 ", false},
    };
    for (auto [text, blank] : cases)
        EXPECT_EQ(IsBlank(text), blank) << '"' << text << '"';
}

// The header ends with one line break and the first item begins with its own, and the two together
// make the empty line. An item without its leading break would stand directly under the header.
TEST(ValidationRules, ErrorsPageTextIsTheHeaderAnEmptyLineAndTheItems)
{
    EXPECT_EQ(ErrorsPageText(kApnLine), "There are configuration errors that need be corrected before the file can be "
                                        "saved.\r\nGo back and fix these errors:\r\n\r\n- Missing a valid APN for your "
                                        "cellular account");
}

// The argument is a carrier's number, with 0 for "Other", which has no settings. An empty value is
// written as the literal text <blank>, so a line does not end after its colon.
TEST(ValidationRules, PresetSummaryShowsBlankForEmptyValues)
{
    const PresetSummary other = PresetSummaryLines(0);
    EXPECT_EQ(other.apn, "APN: <blank>");
    EXPECT_EQ(other.userName, "User name: <blank>");
    EXPECT_EQ(other.password, "Password: <blank>");

    // Each line decides for itself: carrier 5 has an APN, but its empty user name and password
    // still read <blank>.
    const PresetSummary verizon = PresetSummaryLines(5);
    EXPECT_EQ(verizon.apn, "APN: vzwinternet");
    EXPECT_EQ(verizon.userName, "User name: <blank>");
    EXPECT_EQ(verizon.password, "Password: <blank>");
}
}  // namespace
