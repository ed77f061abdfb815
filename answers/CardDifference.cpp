/*
 * Compares a card's settings record with another record, answer by answer, and puts the result
 * into words. ComparedAnswers picks the answers by the other record's delivery route, and
 * SameAnswer judges each one; both CompareWithCard and SummaryRows rest on these two, so the line
 * about the card and the summary agree on what differs. CompareWithCard's result feeds
 * CardContentsLine. SummaryRows takes the country and carrier labels from its caller, since it
 * does not work them out from the records, and CardLabelsBeside supplies those for the card's
 * side.
 */
#include "answers/CardDifference.h"

#include "answers/FieldConversions.h"
#include "answers/TransferRules.h"
#include "answers/WizardPage.h"
#include "host/Translate.h"

namespace
{
// The line names this many answers; more are counted.
constexpr std::size_t kNamedInLine = 3;

const char* BytesAt(const CellConfig& record, const RecordField& field)
{
    return reinterpret_cast<const char*>(&record) + field.offset;
}

// The answer's own bits of the delivery flags.
std::uint16_t DeliveryBits(const CellConfig& record)
{
    // The other bits of the field are masked off here, so they neither count as a difference nor
    // upset the switch in Shown.
    return AnswerValue(record, Answer::Delivery) & (kDeliverySmtpBit | kDeliveryMmsBit);
}

bool SameAnswer(const CellConfig& a, const CellConfig& b, const AnswerRow& row)
{
    switch (row.kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        // Both texts are read out before they are compared, because two equal texts may be
        // followed by different bytes in their fields.
        return ReadTextField(BytesAt(a, row.field), row.field.width) ==
               ReadTextField(BytesAt(b, row.field), row.field.width);
    case AnswerKind::DeliveryMethod:
        return DeliveryBits(a) == DeliveryBits(b);
    default:
        return AnswerValue(a, row.id) == AnswerValue(b, row.id);
    }
}

// A list's name for `value`; the number itself for a value the list lacks.
std::string ListName(const ChoiceEntry* entries, std::uint16_t value)
{
    // The list ends at an entry with an empty name, so every list passed in needs that last entry
    // or the loop runs past its end.
    for (const ChoiceEntry* entry = entries; entry->name[0] != '\0'; ++entry)
        if (entry->value == value)
            return Tr(entry->name);
    return std::to_string(value);
}

std::string Shown(const CellConfig& record, const AnswerRow& row)
{
    switch (row.kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        return Utf8FromWide(ShowTextField(BytesAt(record, row.field), row.field.width));
    case AnswerKind::Number:
        return ShowNumberField(AnswerValue(record, row.id));
    case AnswerKind::Choice:
        return ListName(row.choice->entries, AnswerValue(record, row.id));
    case AnswerKind::Plan:
        return ListName(SimPlanList, AnswerValue(record, row.id));
    case AnswerKind::DeliveryMethod:
        // The flags are bits, while the list is looked up by the values 1 and 2, so each
        // combination is mapped by hand. Both bits set gives the two names joined by a comma.
        switch (DeliveryBits(record)) {
        case kDeliverySmtpBit:
            return ListName(DeliveryMethodList, 1);
        case kDeliveryMmsBit:
            return ListName(DeliveryMethodList, 2);
        case kDeliverySmtpBit | kDeliveryMmsBit:
            return ListName(DeliveryMethodList, 1) + ", " + ListName(DeliveryMethodList, 2);
        default:
            return Tr(N_("none"));
        }
    }
    return {};
}

// The pages' titles, as the pages show them, for the answers' rows.
std::string PageTitle(std::uint16_t page)
{
    switch (page) {
    case SimSourcePage:
        return Tr(N_("Where did you get your SIM Card?"));
    case CountryPage:
        return Tr(N_("Which country are you in?"));
    case CarrierPage:
        return Tr(N_("What carrier/plan are you using?"));
    case ApnSettingsPage:
        return Tr(N_("Carrier Settings"));
    case SimPinPage:
        return Tr(N_("Is your SIM locked with a PIN?"));
    case DeliveryPage:
        return Tr(N_("How do you want the images delivered?"));
    case SmtpServerPage:
        return Tr(N_("What outgoing SMTP server will the camera use?"));
    case RecipientsPage:
        return Tr(N_("Where will the images be sent?"));
    case OtherDeliveryPage:
        return Tr(N_("MMS Settings"));
    // A page without a title here, kNoPage among them, gives an empty string, which SummaryRows
    // takes to mean that the field stands under no heading.
    default:
        return {};
    }
}

// A field's caption as a name: on one line, without its colon.
std::string FieldName(const AnswerRow& row)
{
    std::string name = CaptionText(row);
    if (name.empty())
        return Tr(row.reportName);
    // A caption broken over two lines becomes one: "Account user name\r\n(if different than
    // email):" ends up as "Account user name (if different than email)" once the colon below is
    // gone.
    for (std::size_t at = name.find("\r\n"); at != std::string::npos; at = name.find("\r\n", at))
        name.replace(at, 2, " ");
    // A translated caption may mark its access key ("AP&N"); "&&" stands for "&" itself.
    for (std::size_t at = name.find('&'); at != std::string::npos; at = name.find('&', at + 1))
        name.erase(at, 1);
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    // French puts a no-break space before its colon.
    const std::string noBreakSpace = "\xC2\xA0";
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    // The colon has to go first, since only then is the no-break space at the end. It is two bytes
    // in UTF-8 and both are removed together; cutting one would leave a broken character.
    if (name.size() >= noBreakSpace.size() &&
        name.compare(name.size() - noBreakSpace.size(), noBreakSpace.size(), noBreakSpace) == 0)
        name.erase(name.size() - noBreakSpace.size());
    return name;
}

// The SIM source page's choice the plan stands for: a Brantel plan is the SIM that came with
// the camera, any other the carrier's own.
std::string SimSourceShown(const CellConfig& record)
{
    return isBrantelSimPlan(AnswerValue(record, Answer::SimPlan)) ? Tr(N_("Included with the camera from Brantel"))
                                                                  : Tr(N_("From my cellular carrier"));
}

SummaryRow SimSourceRow(const CellConfig& card, const CellConfig& other)
{
    SummaryRow row;
    row.name = PageTitle(SimSourcePage);
    row.onCard = SimSourceShown(card);
    row.toSave = SimSourceShown(other);
    // Compares the words shown, not the plans: two different plans from the same source do not
    // differ in this row. The carrier row reports that change.
    row.differs = row.onCard != row.toSave;
    return row;
}

// A radio's label as the radio shows it; none for none.
std::string Label(const std::string& label)
{
    return label.empty() ? label : Tr(label.c_str());
}

SummaryRow LabelRow(SummaryRow::Kind kind, const std::string& onCard, const std::string& other)
{
    SummaryRow row;
    row.kind = kind;
    // Any kind but Country gets the carrier page's title. The row's answer keeps its default, so a
    // reader must look at the kind first.
    row.name = PageTitle(kind == SummaryRow::Country ? CountryPage : CarrierPage);
    row.onCard = onCard;
    row.toSave = other;
    row.differs = onCard != other;
    return row;
}
}  // namespace

std::vector<Answer> ComparedAnswers(const CellConfig& toSave)
{
    // The route comes from toSave alone, even when the card's record delivers by the other one. A
    // shared recipient address is therefore compared once, under the name it has on that route.
    const bool mms = ShowsMmsDelivery(AnswerValue(toSave, Answer::Delivery));
    std::vector<Answer> answers;
    for (const AnswerRow& row : kAnswers)
        if (StoredOnRoute(row, mms))
            answers.push_back(row.id);
    return answers;
}

CardContents CompareWithCard(const RecordRead& card, const CellConfig& toSave)
{
    CardContents contents;
    switch (card.status) {
    case RecordRead::Missing:
        // A missing file leaves the defaults: NoFile, no reason and no differing answers.
        return contents;
    case RecordRead::Failed:
        contents.kind = CardContents::Unreadable;
        contents.reason = card.reason;
        return contents;
    case RecordRead::Loaded:
        break;
    }
    // The card's record is used only from here on, after the status has shown that it was loaded.
    for (const Answer a : ComparedAnswers(toSave))
        if (!SameAnswer(card.record, toSave, RowOf(a)))
            contents.differing.push_back(a);
    contents.kind = contents.differing.empty() ? CardContents::Same : CardContents::Differs;
    return contents;
}

std::string AnswerName(Answer a)
{
    const AnswerRow& row = RowOf(a);
    return Tr(row.reportName);
}

std::string CardContentsLine(const CardContents& contents)
{
    switch (contents.kind) {
    case CardContents::NoFile:
        return {};
    case CardContents::Unreadable:
        return FillIn(Tr("This card holds a file that cannot be read as settings: %s."), {contents.reason});
    case CardContents::Same:
        return Tr("This card already holds these settings.");
    case CardContents::Differs:
        break;
    }
    const std::size_t count = contents.differing.size();
    // Four differing answers are all named, as "and 1 other answer" would save nothing. From five
    // on, three are named: with 5, named is 3 and 2 are counted.
    const std::size_t named = count > kNamedInLine + 1 ? kNamedInLine : count;
    // Relies on Differs coming with at least one answer, as CompareWithCard ensures.
    std::string list = AnswerName(contents.differing[0]);
    for (std::size_t i = 1; i + 1 < named; ++i)
        list += ", " + AnswerName(contents.differing[i]);
    // The loop stops before the last named answer, which is joined here. With 4 answers it reads
    // "A, B, C and D"; with 5, the other branch gives "A, B, C and 2 other answers". A single
    // answer skips the loop and both branches.
    if (named == count && count > 1) {
        list = FillIn(Tr("%s and %s"), {list, AnswerName(contents.differing[count - 1])});
    } else if (named < count) {
        list += ", " + AnswerName(contents.differing[named - 1]);
        const unsigned long more = static_cast<unsigned long>(count - named);
        list =
            FillIn(TrPlural("%s and %s other answer", "%s and %s other answers", more), {list, std::to_string(more)});
    }
    return FillIn(
        TrPlural("This card holds other settings: %s differs.", "This card holds other settings: %s differ.", count),
        {list});
}

std::vector<SummaryRow> SummaryRows(const CellConfig& card, const CarrierLabels& cardLabels, const CellConfig& other,
                                    const CarrierLabels& otherLabels)
{
    std::vector<SummaryRow> rows;
    const bool smtpRoute = !ShowsMmsDelivery(AnswerValue(other, Answer::Delivery));
    std::string heading;  // the last heading given, so that each page's comes once
    for (const Answer a : ComparedAnswers(other)) {
        const AnswerRow& row = RowOf(a);
        const bool differs = !SameAnswer(card, other, row);
        // Another route's answer, or one no page shows, only where it differs.
        if ((!ShownOnRoute(row, smtpRoute) || row.page == kNoPage) && !differs)
            continue;
        // The one plan answer becomes three rows: SIM source, country and carrier.
        if (a == Answer::SimPlan) {
            rows.push_back(SimSourceRow(card, other));
            rows.push_back(LabelRow(SummaryRow::Country, Label(cardLabels.country), Label(otherLabels.country)));
            SummaryRow carrier = LabelRow(SummaryRow::Carrier, Label(cardLabels.carrier), Label(otherLabels.carrier));
            // The same carrier on another plan: the plans tell them apart.
            if (differs && !carrier.differs) {
                carrier.onCard += " (" + Shown(card, row) + ")";
                carrier.toSave += " (" + Shown(other, row) + ")";
            }
            // The plan counts even when the carrier labels match, otherwise a difference named in
            // the card's line would not be marked in the summary.
            carrier.differs = carrier.differs || differs;
            rows.push_back(carrier);
            continue;
        }
        SummaryRow summary;
        summary.answer = a;
        summary.differs = differs;
        if (row.kind == AnswerKind::DeliveryMethod) {
            summary.name = PageTitle(row.page);
        } else {
            const std::string title = PageTitle(row.page);
            // Compared only for rows that are really added, so a skipped answer cannot use up its
            // page's heading. One heading per page depends on kAnswers keeping a page's rows
            // together.
            if (title != heading)
                summary.heading = heading = title;
            summary.underHeading = !title.empty();
            summary.name = FieldName(row);
        }
        summary.onCard = Shown(card, row);
        summary.toSave = Shown(other, row);
        // The clear text just filled in is replaced by words before the row is added. With "1234"
        // on the card and "5678" in the other settings the row reads "set" beside "set, a
        // different one"; with nothing on the card, the second is plain "set". An empty secret
        // stays empty on its side.
        if (row.secrecy != Secrecy::Plain) {
            const bool cardSet = !summary.onCard.empty();
            const bool otherSet = !summary.toSave.empty();
            summary.onCard = cardSet ? Tr("set") : "";
            summary.toSave = !otherSet  ? ""
                             : !cardSet ? Tr("set")
                             : differs  ? Tr("set, a different one")
                                        : Tr("set, the same");
        }
        rows.push_back(std::move(summary));
    }
    return rows;
}

CarrierLabels CardLabelsBeside(const CellConfig& card, const CellConfig& other, const CarrierLabels& otherLabels)
{
    bool sameCarrierSettings = true;
    // Any difference in these four answers, such as another APN on the same plan, means that the
    // other side's labels are no longer taken over as they are; they are then only passed to
    // LabelsShownFor as the remembered ones.
    for (const Answer a : {Answer::SimPlan, Answer::Apn, Answer::ApnUser, Answer::ApnPassword})
        sameCarrierSettings = sameCarrierSettings && SameAnswer(card, other, RowOf(a));
    if (sameCarrierSettings)
        return otherLabels;
    return LabelsShownFor(card, RememberedLabels{otherLabels.country, otherLabels.carrier});
}
