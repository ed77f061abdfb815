// The checks before saving, on any answers: each report line is there exactly when its rule
// says, the report is well formed, and a port that passes is the port the camera gets.
#include "answers/FieldConversions.h"
#include "answers/ValidationRules.h"

#include "FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace
{
// Blank as the rules mean it: nothing left once trailing C white space is taken off.
bool ReferenceBlank(const std::string& text)
{
    std::size_t end = text.size();
    // strchr also finds the terminator of its list, so without the last test a zero byte inside
    // the text would count as white space.
    while (end > 0 && std::strchr(" \t\n\v\f\r", text[end - 1]) && text[end - 1] != '\0')
        --end;
    return end == 0;
}

// Turns a list of captions into the bit set form of the outcome, so that several marks can be
// compared at once.
CaptionSet Captions(std::initializer_list<Caption> list)
{
    CaptionSet set;
    for (Caption c : list)
        set.set(CaptionIndex(c));
    return set;
}

// The report cut into its lines, each without its leading "\r\n- ".
std::vector<std::string> ReportLines(const std::string& report)
{
    static const std::string kStart = "\r\n- ";
    std::vector<std::string> lines;
    FUZZ_CHECK(report.empty() || report.compare(0, kStart.size(), kStart) == 0);
    for (std::size_t at = 0; at < report.size();) {
        // The search begins after the current line's own start mark, or it would find that mark
        // again. For "\r\n- A\r\n- B" the first pass finds the next mark at 5 and cuts out "A";
        // the second finds none and takes "B" up to the end.
        const std::size_t next = report.find(kStart, at + kStart.size());
        const std::size_t end = next == std::string::npos ? report.size() : next;
        lines.push_back(report.substr(at + kStart.size(), end - at - kStart.size()));
        at = end;
    }
    return lines;
}

// Compares only the beginning of each line, so the wording after it is free to vary. It also fails
// the run when two lines share that beginning, since a rule may report only once.
bool HasLine(const std::vector<std::string>& lines, const std::string& start)
{
    std::size_t count = 0;
    for (const std::string& line : lines)
        count += line.compare(0, start.size(), start) == 0;
    FUZZ_CHECK(count <= 1);
    return count == 1;
}

// A port text the rules let through reaches the camera as the number the user gave.
void CheckPortVerdict(const std::string& text)
{
    const auto number = ParseWholeNumber(text);
    const PortVerdict verdict = CheckPortText(text);
    // The two checks together pin down all three outcomes: no number or 0 is Missing, -1 and 65536
    // are OutOfRange, and what is left for Given is 1 to 65535.
    FUZZ_CHECK((verdict == PortVerdict::Missing) == (!number || *number == 0));
    FUZZ_CHECK((verdict == PortVerdict::OutOfRange) == (number && (*number < 0 || *number > 65535)));
    if (verdict == PortVerdict::Given) {
        // Storing must neither ask for the text to be cleared nor change the number: what the
        // field shows from the stored value has to equal the parsed number in plain decimal
        // digits.
        const StoredNumber stored = StoreNumberText(text);
        FUZZ_CHECK(!stored.clearText);
        FUZZ_CHECK(std::to_string(*number) == ShowNumberField(stored.value));
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    AnswersToCheck a;
    a.smtpDelivery = input.ConsumeBool();
    // The fields take their bytes from the input in this order, so reordering the list changes
    // what every saved input means.
    for (std::string* field : {&a[Answer::Apn], &a[Answer::SmtpServer], &a[Answer::SenderEmail], &a[Answer::SmtpUser],
                               &a[Answer::SmtpPassword], &a[Answer::SmtpPort], &a[Answer::RecipientEmail1],
                               &a[Answer::RecipientEmail2], &a[Answer::MmsProxyPort]})
        *field = input.ConsumeRandomLengthString(80);

    for (const std::string* field : {&a[Answer::Apn], &a[Answer::SmtpServer], &a[Answer::SenderEmail]})
        FUZZ_CHECK(IsBlank(*field) == ReferenceBlank(*field));
    CheckPortVerdict(a[Answer::SmtpPort]);
    CheckPortVerdict(a[Answer::MmsProxyPort]);

    const CheckOutcome outcome = CheckAnswers(a);
    // A caption can be marked only if it was among those checked, and marks and report lines come
    // together: there is never one without the other.
    FUZZ_CHECK((outcome.marked & ~outcome.checked).none());
    FUZZ_CHECK(outcome.report.empty() == outcome.marked.none());
    const std::string page = ErrorsPageText(outcome.report);
    // The errors page must put some text of its own in front and end with the whole report,
    // unchanged.
    FUZZ_CHECK(page.size() > outcome.report.size() &&
               page.compare(page.size() - outcome.report.size(), std::string::npos, outcome.report) == 0);

    const std::vector<std::string> lines = ReportLines(outcome.report);
    // True when all the given captions are marked; other captions may be marked as well.
    const auto marked = [&](std::initializer_list<Caption> captions) {
        return (outcome.marked & Captions(captions)) == Captions(captions);
    };
    const bool noApn = ReferenceBlank(a[Answer::Apn]);
    FUZZ_CHECK(HasLine(lines, "Missing a valid APN") == noApn);
    // Reads as "a blank APN implies its mark". The checks of this form below work the same way.
    FUZZ_CHECK(!noApn || marked({Caption::Apn}));
    FUZZ_CHECK(outcome.checked[CaptionIndex(Caption::Apn)]);

    // The beginnings of the SMTP lines in the order the report must give them. Both the index
    // numbers used below and the order check at the end depend on this order.
    const std::string smtpLines[] = {
        "Missing the SMTP server address",   "Missing the SMTP sender email address and user name",
        "Missing the SMTP account password", "Missing the SMTP server port",
        "The SMTP server port must be",      "Missing at least one SMTP recipient"};
    // Without SMTP delivery, blank SMTP answers are no error, so five of the six lines must be
    // absent. Only the out-of-range port line can still appear, and the run ends here, before the
    // rules that need SMTP.
    if (!a.smtpDelivery) {
        for (const std::string& line : smtpLines)
            if (line != smtpLines[4])
                FUZZ_CHECK(!HasLine(lines, line));
        // A port the record cannot hold stops the save on either route.
        FUZZ_CHECK(HasLine(lines, smtpLines[4]) == (CheckPortText(a[Answer::SmtpPort]) == PortVerdict::OutOfRange));
        FUZZ_CHECK(!outcome.checked[CaptionIndex(Caption::SmtpServer)]);
        FUZZ_CHECK(HasLine(lines, "The MMS proxy port must be") ==
                   (CheckPortText(a[Answer::MmsProxyPort]) == PortVerdict::OutOfRange));
        return 0;
    }

    const bool noServer = ReferenceBlank(a[Answer::SmtpServer]);
    // Either the sender address or the user name is enough; the line appears only when both are
    // blank, and then both captions are marked. The two recipients below follow the same rule.
    const bool noSender = ReferenceBlank(a[Answer::SenderEmail]) && ReferenceBlank(a[Answer::SmtpUser]);
    const bool noPassword = ReferenceBlank(a[Answer::SmtpPassword]);
    const PortVerdict port = CheckPortText(a[Answer::SmtpPort]);
    const bool noRecipient = ReferenceBlank(a[Answer::RecipientEmail1]) && ReferenceBlank(a[Answer::RecipientEmail2]);
    FUZZ_CHECK(HasLine(lines, smtpLines[0]) == noServer);
    FUZZ_CHECK(!noServer || marked({Caption::SmtpServer}));
    FUZZ_CHECK(HasLine(lines, smtpLines[1]) == noSender);
    FUZZ_CHECK(!noSender || marked({Caption::SenderEmail, Caption::SmtpUser}));
    FUZZ_CHECK(HasLine(lines, smtpLines[2]) == noPassword);
    FUZZ_CHECK(!noPassword || marked({Caption::SmtpPassword}));
    // A port gives at most one of these two lines, depending on its verdict, and either one marks
    // the same caption.
    FUZZ_CHECK(HasLine(lines, smtpLines[3]) == (port == PortVerdict::Missing));
    FUZZ_CHECK(HasLine(lines, smtpLines[4]) == (port == PortVerdict::OutOfRange));
    FUZZ_CHECK(port == PortVerdict::Given || marked({Caption::SmtpPort}));
    FUZZ_CHECK(HasLine(lines, smtpLines[5]) == noRecipient);
    FUZZ_CHECK(!noRecipient || marked({Caption::RecipientEmail1, Caption::RecipientEmail2}));
    // A blank or zero proxy port counts as Missing and must not give this line, on either delivery
    // route.
    FUZZ_CHECK(HasLine(lines, "The MMS proxy port must be") ==
               (CheckPortText(a[Answer::MmsProxyPort]) == PortVerdict::OutOfRange));

    // The lines come in the order of the pages.
    std::size_t last = 0;
    for (const std::string& line : lines)
        for (std::size_t i = 0; i < std::size(smtpLines); ++i)
            if (line.compare(0, smtpLines[i].size(), smtpLines[i]) == 0) {
                // Positions count from 1, so that 0 can mean no line seen yet. Lines at positions
                // 1, 3 and 6 pass, while 3 followed by 1 fails. The APN and proxy port lines match
                // no entry, so their place is not checked.
                FUZZ_CHECK(i + 1 > last);
                last = i + 1;
            }
    return 0;
}
