#include "answers/SettingsFile.h"

#include "answers/Answers.h"
#include "answers/FieldConversions.h"
#include "answers/InputFilters.h"
#include "catalogue/Catalogue.h"
#include "host/Translate.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace
{
constexpr std::int64_t kFormat = 1;
constexpr std::string_view kFormatKey = "format";
constexpr std::string_view kSimGroup = "sim";
constexpr std::string_view kCountryName = "country";
constexpr std::string_view kCarrierName = "carrier";
constexpr std::int64_t kLargestPort = 65535;

// The tables, in the order a person looks for the answers: the pages' order.
constexpr std::string_view kGroups[] = {"sim", "apn", "delivery", "smtp", "mms", "recipients"};

// The file's own lines stay English whatever the user's language: they are part of its format.
const char* const kHeading = "# Lumenpost 2 Cellular camera settings from the setup wizard: keep them, share them, "
                             "or load them in the wizard again";
const char* const kSecretsLeftOut =
    "# The SIM PIN and the passwords are left out: loading this file keeps the ones set";

std::string_view GroupOf(const AnswerRow& row)
{
    const std::string_view key = row.key;
    return key.substr(0, key.find('.'));
}

std::string_view NameOf(const AnswerRow& row)
{
    const std::string_view key = row.key;
    return key.substr(key.find('.') + 1);
}

bool IsSecret(const AnswerRow& row)
{
    return row.secrecy != Secrecy::Plain;
}

const AnswerRow* FindRow(const std::string& key)
{
    for (const AnswerRow& row : kAnswers)
        if (row.key && key == row.key)
            return &row;
    return nullptr;
}

bool IsGroup(std::string_view name)
{
    return std::find(std::begin(kGroups), std::end(kGroups), name) != std::end(kGroups);
}

// --- Texts: the fields hold wide characters, the file UTF-8 ---

// The parser has made sure the text is UTF-8.
std::wstring WideOf(std::string_view utf8)
{
    std::wstring out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        std::uint32_t code = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += static_cast<std::size_t>(extra) + 1;
        if (sizeof(wchar_t) == 2 && code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<wchar_t>(code));
        }
    }
    return out;
}

// A name from the file as a message quotes it: on one line, and not endless.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 60;
    std::string out = "\"";
    for (char c : text.substr(0, kLongest))
        out.push_back(static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c);
    if (text.size() > kLongest)
        out += "...";
    return out + "\"";
}

std::string QuotedList(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + Quoted(name);
    return out;
}

// --- Lists: the values a file gives by name ---

bool HasList(const AnswerRow& row)
{
    return row.kind == AnswerKind::Choice || row.kind == AnswerKind::Plan || row.kind == AnswerKind::DeliveryMethod;
}

// A plan the list lacks shows as the plan of the "Other" carrier, which the pages show for it.
// The delivery methods' values are the bits of the delivery flags.
LabelledChoice ListOf(const AnswerRow& row)
{
    assert(HasList(row));
    switch (row.kind) {
    case AnswerKind::Plan:
        return {"", presetAt(0).simPlanId, SimPlanList};
    case AnswerKind::DeliveryMethod:
        return {"", kDeliverySmtpBit, DeliveryMethodList};
    default:
        return *row.choice;
    }
}

// The list position the pages show for the record's value.
int ShownPosition(const CellConfig& record, const AnswerRow& row)
{
    const std::uint16_t value = AnswerValue(record, row.id);
    if (row.kind == AnswerKind::DeliveryMethod)
        return ListOf(row).indexOfValue(ShowsMmsDelivery(value) ? kDeliveryMmsBit : kDeliverySmtpBit);
    return ListOf(row).indexOfValue(value);
}

// Stores a list position as the page does: the entry's value, or for the delivery method its
// bit, the other bits of the flags kept.
void ChoosePosition(CellConfig& record, const AnswerRow& row, int position)
{
    const std::uint16_t value = ListOf(row).valueAtSelection(position);
    if (row.kind == AnswerKind::DeliveryMethod)
        SetAnswerValue(
            record, row.id,
            StoreDeliveryFlags(AnswerValue(record, row.id), value == kDeliverySmtpBit, value == kDeliveryMmsBit));
    else
        SetAnswerValue(record, row.id, value);
}

// The short names a file gives a list's entries by, in the list's order, which no rewording of
// the labels changes; the labels are read too, as earlier files have them. None: by label.
std::vector<std::string> TokensOf(const AnswerRow& row)
{
    if (row.id == Answer::SmtpSecurity)
        return {"none", "ssl", "tls"};
    if (row.kind == AnswerKind::DeliveryMethod)
        return {"smtp", "mms"};
    return {};
}

// The MMS context is given by its number (0: none), as the camera counts them.
bool ByNumber(const AnswerRow& row)
{
    return row.id == Answer::MmsContext;
}

std::vector<std::string> CarrierNames()
{
    std::vector<std::string> names;
    for (int p = 0; p < presetCount; ++p)
        names.emplace_back(presetAt(p).displayName);
    return names;
}

int CarrierPosition(const std::string& label)
{
    const std::vector<std::string> names = CarrierNames();
    const auto found = std::find(names.begin(), names.end(), label);
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// --- Writing ---

template <typename Value>
void WriteKey(std::ostream& out, std::string_view name, Value value)
{
    toml::table line;
    line.insert(name, std::move(value));
    // No flags: every text in plain double quotes, anything but printable ASCII escaped.
    out << toml::toml_formatter{line, toml::format_flags::none} << '\n';
}

SettingsEntry TextEntry(std::string_view table, std::string_view name, std::string text)
{
    return {std::string(table), std::string(name), std::move(text), false, 0};
}

SettingsEntry NumberEntry(std::string_view table, std::string_view name, std::int64_t number)
{
    return {std::string(table), std::string(name), std::string(), true, number};
}

SettingsEntry AnswerEntry(const CellConfig& record, const AnswerRow& row)
{
    const std::string_view table = GroupOf(row);
    const std::string_view name = NameOf(row);
    switch (row.kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        break;
    case AnswerKind::Number:
        // 0 is the empty field, written so that the file empties the field it is loaded over.
        return NumberEntry(table, name, AnswerValue(record, row.id));
    case AnswerKind::Choice:
    case AnswerKind::Plan:
    case AnswerKind::DeliveryMethod: {
        const int position = ShownPosition(record, row);
        if (ByNumber(row))
            return NumberEntry(table, name, ListOf(row).valueAtSelection(position));
        if (const std::vector<std::string> tokens = TokensOf(row); !tokens.empty())
            return TextEntry(table, name, tokens.at(static_cast<std::size_t>(position)));
        return TextEntry(table, name, ListOf(row).names().at(position));
    }
    }
    return TextEntry(table, name, Utf8FromWide(ShowAnswerText(record, row.id)));
}

// --- Reading ---

struct Problem
{
    int line;
    std::string key;
    std::string why;
};

// A label or plan the file names, for the checks between them.
struct Named
{
    std::string name;
    int position;
    int line;
};

// One file being read into a copy of the record.
struct Reading
{
    CellConfig record;
    std::vector<Problem> problems;
    std::optional<Named> country;
    std::optional<Named> carrier;
    std::optional<Named> plan;
    std::vector<Answer> given;  // the answers the file names, in its order
    int carrierBefore = 0;      // the carrier the record showed before the file

    void Refuse(int line, std::string key, std::string why)
    {
        problems.push_back({line, std::move(key), std::move(why)});
    }
};

int LineOf(const toml::key& key)
{
    return static_cast<int>(key.source().begin.line);
}

std::string TypeName(const toml::node& node)
{
    switch (node.type()) {
    case toml::node_type::string:
        return Tr("text");
    case toml::node_type::integer:
        return Tr("a whole number");
    case toml::node_type::floating_point:
        return Tr("a number with a fraction");
    case toml::node_type::boolean:
        return Tr("true or false");
    case toml::node_type::date:
    case toml::node_type::time:
    case toml::node_type::date_time:
        return Tr("a date or time");
    case toml::node_type::array:
        return Tr("a list");
    case toml::node_type::table:
        return Tr("a table");
    case toml::node_type::none:
        break;
    }
    return Tr("nothing");
}

std::string TypeWanted(const std::string& wanted, const toml::node& node)
{
    // TRANSLATORS: the first %s is the kind of value wanted (e.g. "a whole number"), the
    // second the kind the file gives (e.g. "text").
    return FillIn(Tr("must be %s, not %s"), {wanted, TypeName(node)});
}

std::string TableList()
{
    std::string out;
    for (std::string_view group : kGroups)
        out += (out.empty() ? "[" : ", [") + std::string(group) + "]";
    return out;
}

std::string NamesIn(std::string_view group)
{
    std::string out;
    if (group == kSimGroup)
        out = std::string(kCountryName) + ", " + std::string(kCarrierName);
    for (const AnswerRow& row : kAnswers)
        if (row.key && GroupOf(row) == group)
            out += (out.empty() ? "" : ", ") + std::string(NameOf(row));
    return out;
}

// A name from a list: its position, or the problem.
// `names` may begin with `shortNames` short names: the position is then among the rest (the
// list's labels), and the problem names only the short ones.
std::optional<int> ReadName(Reading& r, const toml::node& node, int line, const std::string& key,
                            const std::vector<std::string>& names, std::size_t shortNames = 0)
{
    const auto* text = node.as_string();
    if (!text) {
        r.Refuse(line, key, TypeWanted(Tr("a name in quotes"), node));
        return std::nullopt;
    }
    const auto found = std::find(names.begin() + static_cast<std::ptrdiff_t>(shortNames), names.end(), text->get());
    if (found == names.end()) {
        const std::vector<std::string> told =
            shortNames
                ? std::vector<std::string>(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(shortNames))
                : names;
        // TRANSLATORS: the first %s is a name in quotes, the second the list of names allowed.
        r.Refuse(line, key, FillIn(Tr("%s is not one of %s"), {Quoted(text->get()), QuotedList(told)}));
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin() - static_cast<std::ptrdiff_t>(shortNames));
}

void ReadText(Reading& r, const AnswerRow& row, const toml::node& node, int line)
{
    const auto* text = node.as_string();
    if (!text) {
        r.Refuse(line, row.key, TypeWanted(Tr("text in quotes"), node));
        return;
    }
    // As if typed into the empty field, character by character.
    const std::wstring wide = WideOf(text->get());
    if (FilterTyped(row.filter, std::wstring(), 0, 0, wide).refusal != Refusal::None) {
        // TRANSLATORS: %s says which characters the field takes, e.g. "the digits 0 to 9".
        r.Refuse(line, row.key, FillIn(Tr("can only hold %s"), {Tr(AdmittedCharacters(row.filter))}));
        return;
    }
    if (wide.size() > MaxLength(row)) {
        r.Refuse(line, row.key,
                 // TRANSLATORS: the text's length, then the field's largest length.
                 FillIn(Tr("is %s characters long, but the field holds at most %s"),
                        {std::to_string(wide.size()), std::to_string(MaxLength(row))}));
        return;
    }
    StoreAnswerText(r.record, row.id, wide);
}

void ReadPort(Reading& r, const AnswerRow& row, const toml::node& node, int line)
{
    const auto* number = node.as_integer();
    if (!number) {
        r.Refuse(line, row.key, TypeWanted(Tr("a whole number"), node));
        return;
    }
    const std::int64_t port = number->get();
    // 0 empties the field.
    if (port < 0 || port > kLargestPort) {
        r.Refuse(line, row.key,
                 FillIn(Tr("%s is no port number: ports go from 1 to 65535 (0 for none)"), {std::to_string(port)}));
        return;
    }
    SetAnswerValue(r.record, row.id, static_cast<std::uint16_t>(port));
}

void ReadKey(Reading& r, std::string_view group, const toml::key& key, const toml::node& node)
{
    const std::string full = std::string(group) + "." + std::string(key.str());
    const int line = LineOf(key);
    if (group == kSimGroup && (key.str() == kCountryName || key.str() == kCarrierName)) {
        const bool country = key.str() == kCountryName;
        const auto names = country ? entryNames(CountryList) : CarrierNames();
        if (const auto position = ReadName(r, node, line, full, names))
            (country ? r.country : r.carrier) = Named{names[*position], *position, line};
        return;
    }
    const AnswerRow* row = FindRow(full);
    if (!row) {
        r.Refuse(line, full,
                 // TRANSLATORS: the first %s names a table of the file, the second its settings.
                 FillIn(Tr("no such setting; [%s] holds %s"), {std::string(group), NamesIn(group)}));
        return;
    }
    r.given.push_back(row->id);
    switch (row->kind) {
    case AnswerKind::Text:
    case AnswerKind::KeptText:
        ReadText(r, *row, node, line);
        break;
    case AnswerKind::Number:
        ReadPort(r, *row, node, line);
        break;
    case AnswerKind::Choice:
    case AnswerKind::Plan:
    case AnswerKind::DeliveryMethod: {
        const auto names = ListOf(*row).names();
        if (ByNumber(*row) && node.is_integer()) {
            const std::int64_t number = node.as_integer()->get();
            const int position =
                number >= 0 && number <= 0xFFFF ? ListOf(*row).indexOfValue(static_cast<std::uint16_t>(number)) : -1;
            if (position < 0 || ListOf(*row).valueAtSelection(position) != number)
                // TRANSLATORS: the first %s is a number, the second the largest one allowed.
                r.Refuse(line, full,
                         FillIn(Tr("%s is not a context number: they go from 0 (none) to %s"),
                                {std::to_string(number), std::to_string(names.size() - 1)}));
            else
                ChoosePosition(r.record, *row, position);
            break;
        }
        const std::vector<std::string> tokens = TokensOf(*row);
        if (const auto* text = node.as_string(); text && !tokens.empty()) {
            if (const auto token = std::find(tokens.begin(), tokens.end(), text->get()); token != tokens.end()) {
                ChoosePosition(r.record, *row, static_cast<int>(token - tokens.begin()));
                break;
            }
        }
        std::vector<std::string> accepted = tokens;
        accepted.insert(accepted.end(), names.begin(), names.end());
        if (const auto position = ReadName(r, node, line, full, accepted, tokens.size())) {
            ChoosePosition(r.record, *row, *position);
            if (row->kind == AnswerKind::Plan)
                r.plan = Named{names[*position], *position, line};
        }
        break;
    }
    }
}

bool Given(const Reading& r, Answer a)
{
    return std::find(r.given.begin(), r.given.end(), a) != r.given.end();
}

// The carrier page offers a carrier only with its country, and a carrier brings its row, as
// choosing it on the page does: its plan (a named plan must be the carrier's), and, when it
// is another carrier than the record showed, its APN, user name and password for each of
// them the file does not give, so that nothing typed for another carrier stays behind (the
// carrier the record showed already keeps them, as a file without secrets promises). "Other"
// stands for settings typed by hand, on any plan, in any country: it brings nothing.
void ReadCarrier(Reading& r)
{
    if (!r.carrier || r.carrier->position == 0)
        return;
    const CarrierPreset& carrier = presetAt(r.carrier->position);
    const std::pair<Answer, const char*> rowAnswers[] = {
        {Answer::Apn, carrier.apn}, {Answer::ApnUser, carrier.userName}, {Answer::ApnPassword, carrier.password}};
    if (r.carrier->position != r.carrierBefore)
        for (const auto& [answer, value] : rowAnswers)
            if (!Given(r, answer))
                StoreAnswerText(r.record, answer, WideOf(value));
    const std::string carrierKey = std::string(kSimGroup) + "." + std::string(kCarrierName);
    if (r.country && !isPresetShownForCountry(r.carrier->position, CountryList[r.country->position].value))
        r.Refuse(r.carrier->line, carrierKey,
                 // TRANSLATORS: a carrier's name, then a country's, both in quotes.
                 FillIn(Tr("%s is not a carrier in %s"), {Quoted(r.carrier->name), Quoted(r.country->name)}));

    const AnswerRow& planRow = RowOf(Answer::SimPlan);
    const LabelledChoice plans = ListOf(planRow);
    if (!r.plan) {
        SetAnswerValue(r.record, Answer::SimPlan, carrier.simPlanId);
    } else if (r.plan->position != plans.indexOfValue(carrier.simPlanId)) {
        r.Refuse(r.plan->line, planRow.key,
                 // TRANSLATORS: a SIM plan's name, a carrier's, and the carrier's own plan, in quotes.
                 FillIn(Tr("%s is not the plan of %s, which is %s"),
                        {Quoted(r.plan->name), Quoted(r.carrier->name),
                         Quoted(plans.names().at(plans.indexOfValue(carrier.simPlanId)))}));
    }
}

void ReadFormat(Reading& r, const toml::node& node, int line)
{
    const std::string key(kFormatKey);
    const auto* number = node.as_integer();
    if (!number)
        r.Refuse(line, key, TypeWanted(Tr("the whole number 1"), node));
    else if (number->get() != kFormat)
        r.Refuse(line, key,
                 FillIn(Tr("this program reads format 1 only, not format %s"), {std::to_string(number->get())}));
}

void ReadFile(Reading& r, const toml::table& root)
{
    // Without a format this program knows, the other keys cannot be judged: that is the one
    // problem then.
    const auto format = root.find(kFormatKey);
    if (format == root.end()) {
        // A format line the parser could not read has been told already.
        if (!r.problems.empty())
            return;
        r.Refuse(0, std::string(kFormatKey), Tr("missing; a settings file begins with format = 1"));
        return;
    }
    const std::size_t before = r.problems.size();
    ReadFormat(r, format->second, LineOf(format->first));
    if (r.problems.size() != before)
        return;

    for (auto&& [key, node] : root) {
        const std::string name(key.str());
        if (name == kFormatKey)
            continue;
        const int line = LineOf(key);
        if (!IsGroup(name)) {
            r.Refuse(line, name,
                     FillIn(node.is_table() ? Tr("no such table; the tables are %s")
                                            : Tr("no such setting; settings go in the tables %s"),
                            {TableList()}));
            continue;
        }
        const toml::table* group = node.as_table();
        if (!group) {
            r.Refuse(line, name, TypeWanted(FillIn(Tr("the table [%s]"), {name}), node));
            continue;
        }
        for (auto&& [groupKey, value] : *group)
            ReadKey(r, name, groupKey, value);
    }
    ReadCarrier(r);
}

// --- Lines the parser cannot be given ---

// Makes line `line` (from 1) of `text` blank, its line end kept; false when there is no such
// line or it is blank already.
bool BlankLine(std::string& text, int line)
{
    std::size_t start = 0;
    for (int l = 1; l < line; ++l) {
        start = text.find('\n', start);
        if (start == std::string::npos)
            return false;
        ++start;
    }
    if (line < 1 || start > text.size())
        return false;
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos)
        end = text.size();
    bool changed = false;
    for (std::size_t i = start; i < end; ++i)
        if (text[i] != ' ' && text[i] != '\r') {
            text[i] = ' ';
            changed = true;
        }
    return changed;
}

// How many bytes the UTF-8 sequence at `i` takes, 0 when it is none (a stray or overlong byte,
// a surrogate, a code point past U+10FFFF).
std::size_t Utf8Length(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(k < text.size() ? text[k] : 0); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    if ((lead == 0xE0 && byte(i + 1) < 0xA0) || (lead == 0xED && byte(i + 1) >= 0xA0) ||
        (lead == 0xF0 && byte(i + 1) < 0x90) || (lead == 0xF4 && byte(i + 1) >= 0x90))
        return 0;
    return length;
}

// A settings file is UTF-8 text, and a comment may say anything in any language; only the
// values must be what the camera takes, which their fields' rules say by name. The parser is
// given other characters only where TOML has them, in comments and quoted texts: outside those
// (in a key, a bare value) its tables of other characters reach a point it holds unreachable, so
// such a line, and a line that is not UTF-8, is a problem of its own and is not parsed.
void BlankLinesTheParserCannotTake(Reading& r, std::string& text)
{
    enum class In
    {
        Nothing,
        Comment,
        Basic,
        Literal,
        MultiBasic,
        MultiLiteral
    };
    In in = In::Nothing;
    int line = 1;
    int reportedLine = 0;
    const auto refuse = [&](const std::string& why) {
        if (reportedLine != line)
            r.Refuse(line, std::string(), why);
        reportedLine = line;
    };
    const auto startsWith = [&text](std::size_t i, const char* what) {
        return text.compare(i, std::strlen(what), what) == 0;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0)
                refuse(Tr("this line is not UTF-8 text; save the file as UTF-8"));
            else if (in == In::Nothing)
                refuse(Tr("only plain ASCII characters outside quotes and comments: a key or a number cannot hold "
                          "accented letters or other signs"));
            i += length == 0 ? 1 : length;
            continue;
        }
        if (c == '\n') {
            ++line;
            if (in == In::Comment || in == In::Basic || in == In::Literal)
                in = In::Nothing;  // a one-line text left open: the parser tells it
            ++i;
            continue;
        }
        switch (in) {
        case In::Nothing:
            if (c == '#')
                in = In::Comment;
            else if (startsWith(i, "\"\"\"")) {
                in = In::MultiBasic;
                i += 3;
                continue;
            } else if (startsWith(i, "'''")) {
                in = In::MultiLiteral;
                i += 3;
                continue;
            } else if (c == '"')
                in = In::Basic;
            else if (c == '\'')
                in = In::Literal;
            break;
        case In::Comment:
            break;
        case In::Basic:
        case In::MultiBasic:
            if (c == '\\') {
                i += 2;  // an escaped character, a quote among them
                continue;
            }
            if (in == In::Basic && c == '"')
                in = In::Nothing;
            else if (in == In::MultiBasic && startsWith(i, "\"\"\"")) {
                in = In::Nothing;
                i += 3;
                continue;
            }
            break;
        case In::Literal:
            if (c == '\'')
                in = In::Nothing;
            break;
        case In::MultiLiteral:
            if (startsWith(i, "'''")) {
                in = In::Nothing;
                i += 3;
                continue;
            }
            break;
        }
        ++i;
    }
    for (const Problem& p : std::vector<Problem>(r.problems))
        BlankLine(text, p.line);
}

// The name the parser quotes in its words ('port'), if any.
std::string QuotedByParser(std::string_view words)
{
    const std::size_t open = words.find('\'');
    const std::size_t close = open == std::string_view::npos ? open : words.find('\'', open + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(words.substr(open + 1, close - open - 1));
}

// The parser's words on a line it cannot read, as a person says them: what the line should
// hold. Its own text names its grammar's terms and is English.
std::string PlainParserWords(std::string_view description)
{
    const std::size_t colon = description.find(": ");
    const std::string_view what = description.substr(0, colon);  // "Error while parsing <what>"
    const std::string_view words = colon == std::string_view::npos ? description : description.substr(colon + 2);
    auto has = [](std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; };
    const bool inText = has(what, "string");
    const bool inList = has(what, "array") || has(what, "inline table");

    if (has(words, "cannot redefine existing") || has(words, "cannot insert")) {
        const std::string name = QuotedByParser(words);
        // TRANSLATORS: %s is a key or table of the file, in quotes.
        return name.empty() ? Tr("a key or table given a second time")
                            : FillIn(Tr("%s is given a second time"), {Quoted(name)});
    }
    if (has(words, "encountered end-of-file"))
        return inText   ? Tr("a text in quotes is not closed before the file ends")
               : inList ? Tr("a list in brackets or a table in braces is not closed before the file ends")
                        : Tr("the file ends in the middle of a setting");
    if (has(words, "control characters"))
        return has(what, "comment") ? Tr("a comment holds a control character")
                                    : Tr("a text in quotes is not closed on its line, or holds a control character");
    if (has(words, "escape sequence"))
        return Tr("a text in quotes holds a backslash that starts no known sign (write \\\\ for a backslash)");
    if (has(words, "expected '='"))
        return Tr("expected '=' after the key");
    if (has(what, "table header") && has(words, "expected ']'"))
        return Tr("a table's name in brackets is not closed on its line");
    if (has(words, "expected a comment or whitespace") || has(words, "value-terminator"))
        return Tr("something follows the value: each setting goes on a line of its own, a comment after #");
    if (has(words, "expected keys, tables") || has(words, "bare key starting character") ||
        has(words, "blank bare keys"))
        return Tr("a line holds a setting (key = value), a [table] or a comment after #");
    if (has(words, "expected value") || has(words, "as a value") || has(words, "value type") || has(what, "boolean"))
        return Tr("expected a value after '=': text in quotes, a whole number, true or false");
    if (has(words, "leading zero"))
        return Tr("a number cannot start with 0");
    if (has(words, "representable") || has(words, "too long") || has(words, "exceeds"))
        return Tr("the number is too large");
    if (inList)
        return Tr("a list in brackets or a table in braces is not written as the format wants");
    if (has(what, "integer") || has(what, "floating") || has(what, "date") || has(what, "time"))
        return Tr("a number, date or time is not written as the format wants");
    return Tr("this line cannot be read: a setting is written key = value");
}

std::string Describe(const Problem& p)
{
    // TRANSLATORS: a line number of the file, and what is wrong with the line.
    if (p.line > 0 && p.key.empty())
        return FillIn(Tr("Line %s: %s"), {std::to_string(p.line), p.why});
    // TRANSLATORS: a line number of the file, a key of it, and what is wrong with the key.
    if (p.line > 0)
        return FillIn(Tr("Line %s, %s: %s"), {std::to_string(p.line), p.key, p.why});
    // TRANSLATORS: a key of the file, and what is wrong with it.
    return FillIn(Tr("%s: %s"), {p.key, p.why});
}
}  // namespace

CarrierLabels LabelsShownFor(const CellConfig& record, const RememberedLabels& remembered)
{
    auto shown = [&record](Answer a) { return Utf8FromWide(ShowAnswerText(record, a)); };
    const RadioSelection selection =
        SelectionForShowing(shown(Answer::Apn), shown(Answer::ApnUser), shown(Answer::ApnPassword),
                            AnswerValue(record, Answer::SimPlan), remembered);
    return {CountryRadioLabel(selection.country), CarrierRadioLabel(selection.carrier)};
}

std::vector<SettingsEntry> SettingsEntries(const CellConfig& record, const CarrierLabels& labels, bool withSecrets)
{
    std::vector<SettingsEntry> entries;
    entries.push_back(NumberEntry("", kFormatKey, kFormat));
    for (std::string_view group : kGroups) {
        if (group == kSimGroup) {
            if (!labels.country.empty())
                entries.push_back(TextEntry(group, kCountryName, labels.country));
            if (!labels.carrier.empty())
                entries.push_back(TextEntry(group, kCarrierName, labels.carrier));
        }
        for (const AnswerRow& row : kAnswers)
            if (row.key && GroupOf(row) == group && (withSecrets || !IsSecret(row)))
                entries.push_back(AnswerEntry(record, row));
    }
    return entries;
}

std::string WriteSettingsFile(const CellConfig& record, const CarrierLabels& labels, bool withSecrets)
{
    std::ostringstream out;
    out << kHeading << '\n';
    if (!withSecrets)
        out << kSecretsLeftOut << '\n';
    std::string table;
    for (const SettingsEntry& entry : SettingsEntries(record, labels, withSecrets)) {
        if (entry.table != table) {
            table = entry.table;
            out << "\n[" << table << "]\n";
        }
        if (entry.isNumber)
            WriteKey(out, entry.name, entry.number);
        else
            WriteKey(out, entry.name, entry.text);
    }
    return out.str();
}

SettingsFileOutcome ApplySettingsFile(const std::string& file, CellConfig& record)
{
    SettingsFileOutcome outcome;
    // A byte-order mark, which some editors put first, is no character of the file.
    const std::string_view bom = "\xEF\xBB\xBF";
    std::string text = file.compare(0, bom.size(), bom) == 0 ? file.substr(bom.size()) : file;

    // Every problem is told, in the file's order: a line the parser cannot read is told and
    // then read as blank, so that the lines after it are judged too.
    Reading reading{record, {}, {}, {}, {}, {}, CarrierPosition(LabelsShownFor(record).carrier)};
    BlankLinesTheParserCannotTake(reading, text);
    toml::table root;
    bool parsed = false;
    for (;;) {
        try {
            root = toml::parse(text);
            parsed = true;
            break;
        } catch (const toml::parse_error& error) {
            const int line = static_cast<int>(error.source().begin.line);
            reading.Refuse(line, std::string(), PlainParserWords(error.description()));
            // A problem that blanking its line does not end (a text left open to the file's
            // end) leaves the rest unjudged.
            if (!BlankLine(text, line))
                break;
        }
    }
    if (parsed)
        ReadFile(reading, root);

    if (!reading.problems.empty()) {
        std::stable_sort(reading.problems.begin(), reading.problems.end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
        outcome.line = reading.problems.front().line;
        outcome.key = reading.problems.front().key;
        for (const Problem& p : reading.problems)
            outcome.reason += (outcome.reason.empty() ? "" : "\n") + Describe(p);
        return outcome;
    }
    record = reading.record;
    outcome.ok = true;
    if (reading.country)
        outcome.country = reading.country->name;
    if (reading.carrier)
        outcome.carrier = reading.carrier->name;
    return outcome;
}

RadioSelection SelectionAfterLoading(const CellConfig& record, const SettingsFileOutcome& loaded,
                                     const RememberedLabels& remembered)
{
    auto shown = [&record](Answer a) { return Utf8FromWide(ShowAnswerText(record, a)); };
    const std::string apn = shown(Answer::Apn);
    const std::string user = shown(Answer::ApnUser);
    const std::string password = shown(Answer::ApnPassword);
    const std::uint16_t plan = AnswerValue(record, Answer::SimPlan);
    RadioSelection selection = SelectionForShowing(apn, user, password, plan, remembered);

    auto position = [](const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    };
    if (loaded.carrier) {
        selection.carrier = position(CarrierNames(), *loaded.carrier);
        if (const int countryId = presetAt(selection.carrier).countryId; countryId > 0)
            selection.country = countryId - 1;
    }
    if (loaded.country) {
        selection.country = position(entryNames(CountryList), *loaded.country);
        // The carrier page offers only the country's carriers.
        if (!isPresetShownForCountry(selection.carrier, CountryList[selection.country].value))
            selection.carrier = 0;
    }
    selection.suggestedYes =
        selection.carrier != 0 && findMatchingPreset(apn, user, password, plan) == selection.carrier;
    return selection;
}

void StoreListAnswersAsShown(CellConfig& record)
{
    for (const AnswerRow& row : kAnswers)
        if (HasList(row))
            ChoosePosition(record, row, ShownPosition(record, row));
}
