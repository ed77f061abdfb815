// The settings file: what it holds and how it is laid out, records through a file and back,
// the secrets left out, and the files refused as a whole.
#include "answers/SettingsFile.h"

#include "answers/Answers.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Bytes = std::array<unsigned char, sizeof(CellConfig)>;

Bytes BytesOf(const CellConfig& record)
{
    Bytes bytes{};
    std::memcpy(bytes.data(), &record, bytes.size());
    return bytes;
}

// The offsets where two records differ, to name them when a test fails.
std::vector<std::size_t> Differences(const CellConfig& a, const CellConfig& b)
{
    // Both arrays have the record's size by their type, so one index serves both. An empty result
    // means the records are equal in every byte, padding and reserved fields too.
    const Bytes x = BytesOf(a);
    const Bytes y = BytesOf(b);
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i])
            offsets.push_back(i);
    return offsets;
}

Bytes FieldBytes(const CellConfig& record, const AnswerRow& row)
{
    Bytes bytes{};
    std::memcpy(bytes.data(), reinterpret_cast<const char*>(&record) + row.field.offset, row.field.width);
    return bytes;
}

void FillReserved(CellConfig& record, unsigned char fill)
{
    std::memset(&record.reserved82, fill, sizeof record.reserved82);
    std::memset(record.reserved262, fill, sizeof record.reserved262);
    std::memset(record.reserved434, fill, sizeof record.reserved434);
    std::memset(record.reserved638, fill, sizeof record.reserved638);
}

// A text that fills the field with characters its filter admits, TOML's special ones among
// them; `seed` makes each record's texts its own.
std::wstring FullText(const AnswerRow& row, int seed)
{
    const wchar_t* ascii = L"a\"b\\c'd#e=f[g]h k{}~!@$%^&*()<>?/|`;:,.-_+";
    const wchar_t* digits = L"0123456789";
    const wchar_t* phone = L"+0123456789";
    const wchar_t* chars = row.filter == FilterKind::Digits ? digits : row.filter == FilterKind::Phone ? phone : ascii;
    const std::size_t count = std::wcslen(chars);
    std::wstring text;
    for (std::size_t i = 0; i < row.field.width; ++i)
        text.push_back(chars[(i * 5 + AnswerIndex(row.id) * 3 + seed) % count]);
    return text;
}

// Every answer given, every text at its field's full width: seed 0 on the MMS route with a
// Brantel plan, seed 1 on the e-mail route with Verizon's own settings.
CellConfig FullRecord(int seed)
{
    CellConfig record = FactoryRecord();
    // Rows without a key have no place in the file and keep their factory bytes. Numbers and
    // choices are not texts, so they are set one by one below.
    for (const AnswerRow& row : kAnswers)
        if (row.key && (row.kind == AnswerKind::Text || row.kind == AnswerKind::KeptText))
            StoreAnswerText(record, row.id, FullText(row, seed));
    if (seed == 0) {
        record.simPlanId = 5;  // "Brantel AT&T/T-Mobile Plan"
        record.deliveryFlags = kDeliveryMmsBit;
        record.smtpPort = 65535;
        record.mmsProxyPort = 1;
        record.smtpSecurity = 2;
        record.mmsContext = 6;
    } else {
        // These replace full-width texts from the loop, so they must come after it. Verizon's APN,
        // an empty user and password, and plan 4 together give the labels "United States" and
        // "Verizon"; seed 0 has an APN of its own and gets "Other" for both.
        StoreAnswerText(record, Answer::Apn, L"vzwinternet");
        StoreAnswerText(record, Answer::ApnUser, L"");
        StoreAnswerText(record, Answer::ApnPassword, L"");
        record.simPlanId = 4;
        record.deliveryFlags = kDeliverySmtpBit;
        record.smtpPort = 465;
        record.mmsProxyPort = 8080;
        record.smtpSecurity = 1;
        record.mmsContext = 0;  // " "
    }
    return record;
}

// The file's lines under each table header, by table, in the file's order.
std::vector<std::pair<std::string, std::vector<std::string>>> Tables(const std::string& text)
{
    // Lines before the first header, such as the comments and the format line, belong to no table
    // and are dropped, as are blank lines. A header loses its brackets: "[sim]" is 5 long, and
    // substr(1, 3) leaves "sim". This relies on each setting taking one line that starts with its
    // key, so a '[' inside a text is no header.
    std::vector<std::pair<std::string, std::vector<std::string>>> tables;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // If the last line has no newline, end is npos and end - start is still at least what is
        // left, so substr takes the rest; start then moves to the end of the text and the loop
        // stops.
        const std::string line = text.substr(start, end - start);
        start = end == std::string::npos ? text.size() : end + 1;
        if (!line.empty() && line.front() == '[')
            tables.push_back({line.substr(1, line.size() - 2), {}});
        else if (!tables.empty() && !line.empty())
            tables.back().second.push_back(line);
    }
    return tables;
}

// "smtp.port" gives "port". A key without a dot comes back whole, because npos + 1 is 0. The row
// must have a key: callers check that first, as a string cannot be built from null.
std::string NameIn(const AnswerRow& row)
{
    const std::string key = row.key;
    return key.substr(key.find('.') + 1);
}

std::string GroupOf(const AnswerRow& row)
{
    const std::string key = row.key;
    return key.substr(0, key.find('.'));
}

TEST(SettingsFile, AFullRecordComesBackByteForByte)
{
    for (int seed : {0, 1}) {
        const CellConfig original = FullRecord(seed);
        const std::string text = WriteSettingsFile(original, LabelsShownFor(original), true);

        // Read into a factory record whose reserved bytes are its own: they stay.
        CellConfig record = FactoryRecord();
        FillReserved(record, 0x5A);
        CellConfig expected = original;
        FillReserved(expected, 0x5A);
        const SettingsFileOutcome outcome = ApplySettingsFile(text, record);
        ASSERT_TRUE(outcome) << outcome.reason << "\n" << text;
        EXPECT_EQ(Differences(record, expected), std::vector<std::size_t>{}) << text;
        // Country and carrier have no row in kAnswers, so comparing the records does not cover
        // them; the outcome hands back what the file named.
        EXPECT_EQ(outcome.country, seed == 0 ? "Other" : "United States");
        EXPECT_EQ(outcome.carrier, seed == 0 ? "Other" : "Verizon");
    }
}

// Values no list holds and flags with neither delivery bit go into the file as the pages show
// them, and come back as storing the pages would give them: the file means what it says.
// Choices go by short names that no rewording of the labels changes (the context by its
// number); an empty port is 0, and empties the field it is loaded over.
TEST(SettingsFile, ValuesThePagesOnlyShowComeBackAsThePagesStoreThem)
{
    CellConfig record = FullRecord(1);
    record.smtpSecurity = 7;
    record.mmsContext = 99;
    record.deliveryFlags = 0x0104;
    record.simPlanId = 9;
    record.smtpPort = 0;
    const std::string text = WriteSettingsFile(record, LabelsShownFor(record), true);
    EXPECT_NE(text.find("security = \"none\""), std::string::npos);
    EXPECT_NE(text.find("context = 0"), std::string::npos);
    EXPECT_NE(text.find("method = \"smtp\""), std::string::npos);
    EXPECT_NE(text.find("carrier = \"Other\"\nplan = \"Other (Bring your own SIM)\""), std::string::npos);
    EXPECT_NE(text.find("\nport = 0\n"), std::string::npos) << "an empty port field is 0";

    CellConfig expected = record;
    expected.smtpSecurity = 0;
    expected.mmsContext = 0;
    expected.deliveryFlags = 0x0105;
    expected.simPlanId = 1;
    CellConfig readBack = record;
    readBack.smtpPort = 25;
    expected.smtpPort = 0;
    const SettingsFileOutcome outcome = ApplySettingsFile(text, readBack);
    ASSERT_TRUE(outcome) << outcome.reason;
    EXPECT_EQ(Differences(readBack, expected), std::vector<std::size_t>{});
}

// The labels earlier files gave the choices by are read as ever, beside the short names; a
// name of neither kind is refused with the short ones.
TEST(SettingsFile, ChoicesByShortNameOrByTheirOldLabel)
{
    struct Case
    {
        const char* line;
        std::uint16_t security;
        std::uint16_t context;
        std::uint16_t delivery;
    };
    const Case cases[] = {
        {"[smtp]\nsecurity = \"tls\"\n", 2, 5, 1},       {"[smtp]\nsecurity = \"TLS (Typically port 587)\"\n", 2, 5, 1},
        {"[smtp]\nsecurity = \"none\"\n", 0, 5, 1},      {"[mms]\ncontext = 3\n", 1, 3, 1},
        {"[mms]\ncontext = \"3 - Verizon\"\n", 1, 3, 1}, {"[mms]\ncontext = 0\n", 1, 0, 1},
        {"[mms]\ncontext = \" \"\n", 1, 0, 1},           {"[delivery]\nmethod = \"mms\"\n", 1, 5, 2},
        {"[delivery]\nmethod = \"MMS\"\n", 1, 5, 2},     {"[delivery]\nmethod = \"Email with SMTP\"\n", 1, 5, 1},
    };
    for (const Case& c : cases) {
        CellConfig record = FactoryRecord();
        record.smtpSecurity = 1;
        record.mmsContext = 5;
        record.deliveryFlags = kDeliverySmtpBit;
        const SettingsFileOutcome outcome = ApplySettingsFile(std::string("format = 1\n") + c.line, record);
        ASSERT_TRUE(outcome) << c.line << outcome.reason;
        EXPECT_EQ(record.smtpSecurity, c.security) << c.line;
        EXPECT_EQ(record.mmsContext, c.context) << c.line;
        EXPECT_EQ(record.deliveryFlags, c.delivery) << c.line;
    }
    CellConfig record = FactoryRecord();
    const SettingsFileOutcome tls = ApplySettingsFile("format = 1\n[smtp]\nsecurity = \"TLS\"\n", record);
    EXPECT_NE(tls.reason.find("\"TLS\" is not one of \"none\", \"ssl\", \"tls\""), std::string::npos) << tls.reason;
    const SettingsFileOutcome seven = ApplySettingsFile("format = 1\n[mms]\ncontext = 7\n", record);
    EXPECT_NE(seven.reason.find("7 is not a context number"), std::string::npos) << seven.reason;
}

// A random record: every text of random length from its field's characters, every port and
// choice random, either route, any plan.
CellConfig RandomRecord(std::mt19937& random)
{
    const std::wstring ascii = L"abcXYZ019 \"\\'#=[]{}~!@$%^&*()<>?/|`;:,.-_+";
    const std::wstring digits = L"0123456789";
    const std::wstring phone = L"+0123456789";
    const auto pick = [&random](std::size_t count) {
        return static_cast<std::size_t>(std::uniform_int_distribution<std::size_t>(0, count)(random));
    };
    CellConfig record = FactoryRecord();
    for (const AnswerRow& row : kAnswers) {
        if (!row.key)
            continue;
        switch (row.kind) {
        case AnswerKind::Text:
        case AnswerKind::KeptText: {
            const std::wstring& chars = row.filter == FilterKind::Digits  ? digits
                                        : row.filter == FilterKind::Phone ? phone
                                                                          : ascii;
            std::wstring text(pick(MaxLength(row)), L' ');
            for (wchar_t& c : text)
                c = chars[pick(chars.size() - 1)];
            StoreAnswerText(record, row.id, text);
            break;
        }
        case AnswerKind::Number:
            SetAnswerValue(record, row.id, static_cast<std::uint16_t>(pick(3) == 0 ? 0 : pick(65535)));
            break;
        default:
            break;
        }
    }
    record.smtpSecurity = static_cast<std::uint16_t>(pick(2));
    record.mmsContext = static_cast<std::uint16_t>(pick(6));
    record.deliveryFlags = pick(1) ? kDeliverySmtpBit : kDeliveryMmsBit;
    record.simPlanId = static_cast<std::uint16_t>(1 + pick(8));
    for (std::uint8_t& byte : record.reserved638)
        byte = static_cast<std::uint8_t>(pick(255));
    return record;
}

// show, then write: the file of any record, with its secrets, loaded over any other record,
// gives back every answer the first one had: the file is a faithful copy of the answers (the
// reserved bytes stay those of the record it is loaded over).
TEST(SettingsFile, AFileWithItsSecretsCarriesEveryAnswerOverAnyOtherRecord)
{
    std::mt19937 random(20211203);
    for (int round = 0; round < 300; ++round) {
        const CellConfig source = RandomRecord(random);
        CellConfig target = RandomRecord(random);
        const CellConfig before = target;
        const std::string file = WriteSettingsFile(source, LabelsShownFor(source), true);
        const SettingsFileOutcome outcome = ApplySettingsFile(file, target);
        ASSERT_TRUE(outcome) << outcome.reason << "\n" << file;
        EXPECT_EQ(WriteSettingsFile(target, LabelsShownFor(target), true), file) << "round " << round;
        EXPECT_EQ(std::memcmp(target.reserved638, before.reserved638, sizeof target.reserved638), 0);
    }
}

TEST(SettingsFile, WithoutSecretsTheFileLeavesThePinAndPasswordsAsTheyAre)
{
    const CellConfig written = FullRecord(0);
    const CellConfig before = FullRecord(1);
    const std::string text = WriteSettingsFile(written, LabelsShownFor(written), false);
    for (const AnswerRow& row : kAnswers)
        if (row.key && row.secrecy != Secrecy::Plain) {
            for (const auto& [table, lines] : Tables(text))
                for (const std::string& line : lines)
                    EXPECT_NE(line.rfind(NameIn(row) + " =", 0), 0u) << row.key << " in " << table;
        }

    CellConfig record = before;
    const SettingsFileOutcome outcome = ApplySettingsFile(text, record);
    ASSERT_TRUE(outcome) << outcome.reason;
    for (const AnswerRow& row : kAnswers) {
        if (!row.key)
            continue;
        const CellConfig& from = row.secrecy == Secrecy::Plain ? written : before;
        EXPECT_EQ(FieldBytes(record, row), FieldBytes(from, row)) << row.key;
    }
}

// The tables in the pages' order, each holding its group's answers once, secrets included.
TEST(SettingsFile, EachAnswerIsOneKeyInItsGroupsTable)
{
    const CellConfig record = FullRecord(0);
    const auto tables = Tables(WriteSettingsFile(record, LabelsShownFor(record), true));
    std::vector<std::string> names;
    for (const auto& table : tables)
        names.push_back(table.first);
    EXPECT_EQ(names, (std::vector<std::string>{"sim", "apn", "delivery", "smtp", "mms", "recipients"}));

    for (const auto& [table, lines] : tables) {
        std::vector<std::string> keys;
        if (table == "sim")
            keys = {"sim.country", "sim.carrier"};
        for (const AnswerRow& row : kAnswers)
            if (row.key && GroupOf(row) == table)
                keys.push_back(row.key);
        std::vector<std::string> written;
        for (const std::string& line : lines)
            written.push_back(table + "." + line.substr(0, line.find(" = ")));
        EXPECT_EQ(written, keys) << "[" << table << "]";
    }
}

// A file as a person reads it: what it is for, its format, the answers as the pages show
// them, and no line for a secret.
TEST(SettingsFile, TheFileReadsAsThePagesShowTheAnswers)
{
    CellConfig record = FactoryRecord();
    StoreAnswerText(record, Answer::Apn, L"vzwinternet");
    StoreAnswerText(record, Answer::Pin, L"1234");
    record.simPlanId = 4;
    record.deliveryFlags = kDeliverySmtpBit;
    StoreAnswerText(record, Answer::SmtpServer, L"smtp.example.com");
    record.smtpPort = 465;
    record.smtpSecurity = 1;
    StoreAnswerText(record, Answer::SenderEmail, L"camera@example.com");
    StoreAnswerText(record, Answer::SmtpPassword, L"secret");
    StoreAnswerText(record, Answer::RecipientEmail1, L"me@example.com");

    EXPECT_EQ(WriteSettingsFile(record, LabelsShownFor(record), false),
              "# Lumenpost 2 Cellular camera settings from the setup wizard: keep them, share "
              "them, or load them in the wizard again\n"
              "# The SIM PIN and the passwords are left out: loading this file keeps the ones set\n"
              "format = 1\n"
              "\n[sim]\n"
              "country = \"United States\"\n"
              "carrier = \"Verizon\"\n"
              "plan = \"Verizon (Bring your own SIM)\"\n"
              "\n[apn]\n"
              "name = \"vzwinternet\"\n"
              "user = \"\"\n"
              "\n[delivery]\n"
              "method = \"smtp\"\n"
              "custom_server = \"\"\n"
              "\n[smtp]\n"
              "server = \"smtp.example.com\"\n"
              "port = 465\n"
              "security = \"ssl\"\n"
              "sender = \"camera@example.com\"\n"
              "user = \"\"\n"
              "\n[mms]\n"
              "apn = \"\"\n"
              "user = \"\"\n"
              "context = 0\n"
              "mmsc = \"\"\n"
              "proxy_address = \"\"\n"
              "proxy_port = 0\n"
              "\n[recipients]\n"
              "email1 = \"me@example.com\"\n"
              "email2 = \"\"\n"
              "mobile1 = \"\"\n"
              "mobile2 = \"\"\n");
}

TEST(SettingsFile, AFileSetsTheAnswersItNamesAndLeavesTheOthers)
{
    CellConfig record = FullRecord(0);
    CellConfig expected = record;
    // Verizon's row, as choosing the carrier on its page gives: its plan and APN settings
    expected.simPlanId = 4;
    StoreAnswerText(expected, Answer::Apn, L"vzwinternet");
    StoreAnswerText(expected, Answer::ApnUser, L"");
    StoreAnswerText(expected, Answer::ApnPassword, L"");
    expected.smtpPort = 587;
    expected.smtpSecurity = 0;
    expected.deliveryFlags = kDeliverySmtpBit;
    StoreAnswerText(expected, Answer::SmtpServer, L"mail.example.org");

    const SettingsFileOutcome outcome = ApplySettingsFile("# by hand\n"
                                                          "format = 1\n"
                                                          "[sim]\n"
                                                          "carrier = \"Verizon\"\n"
                                                          "[delivery]\n"
                                                          "method = \"Email with SMTP\"\n"
                                                          "[smtp]\n"
                                                          "server = 'mail.example.org'\n"
                                                          "port = 587\n"
                                                          "security = \"No Security (Typically port 25)\"\n",
                                                          record);
    ASSERT_TRUE(outcome) << outcome.reason;
    EXPECT_EQ(Differences(record, expected), std::vector<std::size_t>{});
    EXPECT_EQ(outcome.carrier, "Verizon");
    EXPECT_FALSE(outcome.country);
}

// Every file here breaks one rule (the last, two) before or after a good change: the file is
// refused as a whole, the reason names the first problem's line and key, and the record
// keeps every byte.
TEST(SettingsFile, AByteOrderMarkBeforeTheFileIsNoPartOfIt)
{
    CellConfig record = FullRecord(1);
    const SettingsFileOutcome outcome = ApplySettingsFile("\xEF\xBB\xBF"
                                                          "format = 1\n[apn]\nname = \"my.apn\"\n",
                                                          record);
    ASSERT_TRUE(outcome) << outcome.reason;
    EXPECT_STREQ(record.carrierApn, "my.apn");
}

TEST(SettingsFile, AFileThatBreaksARuleIsRefusedAsAWhole)
{
    struct Case
    {
        const char* name;
        std::string text;
        int line;
        const char* key;  // "": a syntax error, which names its key, if any, in its text
        const char* says;
    };
    const std::string longServer(65, 'x');
    const Case cases[] = {
        {"unknown key", "format = 1\n[smtp]\nprot = 25\n", 3, "smtp.prot", "no such setting"},
        {"unknown table", "format = 1\n[camera]\nname = \"x\"\n", 2, "camera", "no such table"},
        {"unknown key outside the tables", "format = 1\ncolour = \"red\"\n", 2, "colour", "no such setting"},
        {"a group that is no table", "format = 1\nsmtp = 25\n", 2, "smtp",
         "must be the table [smtp], not a whole number"},
        {"a port in quotes", "format = 1\n[smtp]\nport = \"465\"\n", 3, "smtp.port",
         "must be a whole number, not text"},
        {"a number for a text", "format = 1\n[apn]\n\nname = 42\n", 4, "apn.name",
         "must be text in quotes, not a whole number"},
        {"too long", "format = 1\n[smtp]\nserver = \"" + longServer + "\"\n", 3, "smtp.server",
         "65 characters long, but the field holds at most 64"},
        {"a letter in the PIN", "format = 1\n[sim]\npin = \"12a4\"\n", 3, "sim.pin", "can only hold the digits 0 to 9"},
        {"a dash in mobile #2", "format = 1\n[recipients]\nmobile2 = \"555-1234\"\n", 3, "recipients.mobile2",
         "can only hold the digits 0 to 9 and +"},
        {"a letter outside ASCII in a value", "format = 1\n[apn]\nname = \"caf\u00e9\"\n", 3, "apn.name",
         "can only hold"},
        {"a byte-order mark inside a key", "for\xEF\xBB\xBFmat = 1\n", 1, "",
         "only plain ASCII characters outside quotes and comments"},
        {"a letter outside ASCII in a bare key", "format = 1\n[smtp]\nserv\u00e9r = 1\n", 3, "",
         "only plain ASCII characters outside quotes and comments"},
        {"bytes that are not UTF-8, in a comment", "format = 1\n[smtp]\n# caf\xE9\n", 3, "", "not UTF-8 text"},
        {"a tab, which typing refuses", "format = 1\n[smtp]\nuser = \"a\\tb\"\n", 3, "smtp.user", "can only hold"},
        {"port -1", "format = 1\n[smtp]\nport = -1\n", 3, "smtp.port",
         "-1 is no port number: ports go from 1 to 65535 (0 for none)"},
        {"port 65536", "format = 1\n[mms]\nproxy_port = 65536\n", 3, "mms.proxy_port", "65536 is no port number"},
        {"format 2", "format = 2\n[smtp]\nprot = 1\n", 1, "format", "format 1 only, not format 2"},
        {"format in quotes", "format = \"1\"\n", 1, "format", "must be the whole number 1, not text"},
        {"no format", "[smtp]\nport = 25\n", 0, "format", "missing"},
        {"a choice's name cut short", "format = 1\n[smtp]\nsecurity = \"SSL\"\n", 3, "smtp.security",
         "\"SSL\" is not one of \"none\", \"ssl\", \"tls\""},
        {"an unknown carrier", "format = 1\n[sim]\ncarrier = \"Vodafone\"\n", 3, "sim.carrier",
         "\"Vodafone\" is not one of \"Other\", \"AT&T (Smartphone option)\""},
        {"a carrier of another country", "format = 1\n[sim]\ncountry = \"Canada\"\ncarrier = \"Verizon\"\n", 4,
         "sim.carrier", "\"Verizon\" is not a carrier in \"Canada\""},
        {"a plan that is not the carrier's",
         "format = 1\n[sim]\nplan = \"Other (Bring your own SIM)\"\ncarrier = \"Verizon\"\n", 3, "sim.plan",
         "is not the plan of \"Verizon\", which is \"Verizon (Bring your own SIM)\""},
        {"a key twice", "format = 1\n[smtp]\nport = 25\nport = 26\n", 4, "", "\"port\" is given a second time"},
        {"a syntax error", "format = 1\n[smtp]\nport = \nserver = \"x\"\n", 3, "",
         "expected a value after '=': text in quotes, a whole number, true or false"},
        {"two problems", "format = 1\n[smtp]\nserver = 7\n[apn]\nname = \"caf\\u00e9\"\n", 3, "smtp.server",
         "\nLine 5, apn.name: can only hold"},
    };
    for (const Case& c : cases) {
        // A good change too, which must not reach the record either.
        const std::string text = c.text + "\n[delivery]\ncustom_server = \"changed\"\n";
        CellConfig record = FullRecord(1);
        const CellConfig before = record;
        const SettingsFileOutcome outcome = ApplySettingsFile(text, record);
        EXPECT_FALSE(outcome) << c.name;
        EXPECT_EQ(outcome.line, c.line) << c.name << ": " << outcome.reason;
        EXPECT_EQ(outcome.key, c.key) << c.name << ": " << outcome.reason;
        const std::string start = c.line > 0 ? "Line " + std::to_string(c.line) + (*c.key ? ", " : ": ") : "";
        EXPECT_EQ(outcome.reason.rfind(start + c.key, 0), 0u) << c.name << ": " << outcome.reason;
        EXPECT_NE(outcome.reason.find(c.says), std::string::npos) << c.name << ": " << outcome.reason;
        EXPECT_EQ(Differences(record, before), std::vector<std::size_t>{}) << c.name;
    }
}
}  // namespace

namespace
{
// A file with several problems tells them all, in the file's order, in plain words: lines the
// parser cannot read are told and skipped, so that the lines after them are judged as well.
TEST(SettingsFile, EveryProblemOfAFileIsToldInFileOrder)
{
    const std::string text = "format = 1\n"                   // 1
                             "[sim]\n"                        // 2
                             "country = \"Narnia\"\n"         // 3: no such country
                             "[smtp]\n"                       // 4
                             "server \"smtp.example.com\"\n"  // 5: no '='
                             "port = 99999\n"                 // 6: no port
                             "# caf\xE9\n"                    // 7: not UTF-8
                             "user = \n"                      // 8: no value
                             "sender = 7\n";                  // 9: a number for a text
    CellConfig record = FullRecord(1);
    const CellConfig before = record;
    const SettingsFileOutcome outcome = ApplySettingsFile(text, record);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.line, 3);
    EXPECT_EQ(outcome.key, "sim.country");
    std::vector<std::string> lines;
    std::istringstream in(outcome.reason);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find(':')));
    EXPECT_EQ(lines, (std::vector<std::string>{"Line 3, sim.country", "Line 5", "Line 6, smtp.port", "Line 7", "Line 8",
                                               "Line 9, smtp.sender"}))
        << outcome.reason;
    EXPECT_NE(outcome.reason.find("Line 5: expected '=' after the key"), std::string::npos) << outcome.reason;
    EXPECT_EQ(outcome.reason.find("Error while parsing"), std::string::npos) << outcome.reason;
    EXPECT_EQ(Differences(record, before), std::vector<std::size_t>{});
}

// A settings file is UTF-8: comments in any language are welcome, in any place a comment goes,
// and so is any text in quotes that a field then judges by its own rules.
TEST(SettingsFile, CommentsInAnyLanguage)
{
    CellConfig record = FullRecord(1);
    const SettingsFileOutcome outcome = ApplySettingsFile("# Cam\u00e9ra du chalet \u2014 c\u00f4t\u00e9 nord\n"
                                                          "format = 1 # \u00e0 jour\n"
                                                          "[apn] # \u65e5\u672c\n"
                                                          "name = \"my.apn\" # \U0001F4F7\n"
                                                          "user = \"#\u00e9\" # \u00e9\n",
                                                          record);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.line, 5) << outcome.reason;
    EXPECT_EQ(outcome.key, "apn.user") << "only the value is judged, by its field's rule";
    ASSERT_TRUE(ApplySettingsFile(
        "# Cam\u00e9ra du chalet\nformat = 1 # \u00e0 jour\n[apn]\nname = \"my.apn\" # \u00e9\n", record));
    EXPECT_STREQ(record.carrierApn, "my.apn");
}

// The parser's own words never reach the user: each kind of line it cannot read is said
// plainly.
TEST(SettingsFile, TheParsersWordsOnALineItCannotReadArePlain)
{
    struct Case
    {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"[smtp\n", 1, "a table's name in brackets is not closed on its line"},
        {"[smtp]\nserver = \"x\n", 2, "a text in quotes is not closed on its line"},
        {"[smtp]\nserver = \"x\" y\n", 2, "something follows the value"},
        {"[smtp]\nport = 0465\n", 2, "a number cannot start with 0"},
        {"[smtp]\nport = 99999999999999999999\n", 2, "the number is too large"},
        {"= 3\n", 1, "a line holds a setting (key = value)"},
        {"[smtp]\nserver = \"\\q\"\n", 2, "backslash"},
        {"[smtp]\nport = [1,\n", 2, "not closed before the file ends"},
        {"[smtp]\n[smtp]\n", 2, "\"smtp\" is given a second time"},
    };
    for (const Case& c : cases) {
        CellConfig record = FullRecord(1);
        const SettingsFileOutcome outcome = ApplySettingsFile(std::string("format = 1\n") + c.text, record);
        ASSERT_FALSE(outcome) << c.text;
        const std::string start = "Line " + std::to_string(c.line + 1) + ": ";
        EXPECT_EQ(outcome.reason.rfind(start, 0), 0u) << c.text << ": " << outcome.reason;
        EXPECT_NE(outcome.reason.find(c.says), std::string::npos) << c.text << ": " << outcome.reason;
        EXPECT_EQ(outcome.reason.find("Error while"), std::string::npos) << outcome.reason;
    }
}

// A file that names a carrier brings the carrier's whole row, as choosing it on the page does:
// nothing typed for another carrier stays. What the file gives itself wins; "Other" brings
// nothing.
TEST(SettingsFile, ANamedCarrierBringsItsRow)
{
    struct Case
    {
        const char* name;
        const char* text;
        const wchar_t* apn;
        const wchar_t* user;
        const wchar_t* password;
    };
    const Case cases[] = {
        {"a carrier alone", "[sim]\ncarrier = \"Verizon\"\n", L"vzwinternet", L"", L""},
        {"a carrier with an APN of its own", "[sim]\ncarrier = \"Verizon\"\n[apn]\nname = \"my.apn\"\n", L"my.apn", L"",
         L""},
        {"a carrier with a user name", "[sim]\ncarrier = \"Verizon\"\n[apn]\nuser = \"me\"\n", L"vzwinternet", L"me",
         L""},
        {"Other", "[sim]\ncarrier = \"Other\"\n[apn]\nname = \"my.apn\"\nuser = \"me\"\n", L"my.apn", L"me", L"typed"},
        {"no carrier", "[apn]\nname = \"my.apn\"\n", L"my.apn", L"typed-user", L"typed"},
    };
    for (const Case& c : cases) {
        CellConfig record = FactoryRecord();
        StoreAnswerText(record, Answer::Apn, L"typed.apn");
        StoreAnswerText(record, Answer::ApnUser, L"typed-user");
        StoreAnswerText(record, Answer::ApnPassword, L"typed");
        const SettingsFileOutcome outcome = ApplySettingsFile(std::string("format = 1\n") + c.text, record);
        ASSERT_TRUE(outcome) << c.name << ": " << outcome.reason;
        EXPECT_EQ(ShowAnswerText(record, Answer::Apn), c.apn) << c.name;
        EXPECT_EQ(ShowAnswerText(record, Answer::ApnUser), c.user) << c.name;
        EXPECT_EQ(ShowAnswerText(record, Answer::ApnPassword), c.password) << c.name;
    }

    // The carrier the record shows already is no change of carrier: a file written without
    // secrets keeps the password set, as it promises.
    CellConfig record = FactoryRecord();
    record.simPlanId = presetAt(5).simPlanId;
    StoreAnswerText(record, Answer::Apn, L"my.apn");
    StoreAnswerText(record, Answer::ApnPassword, L"typed");
    ASSERT_EQ(LabelsShownFor(record).carrier, "Verizon");
    const SettingsFileOutcome outcome =
        ApplySettingsFile(WriteSettingsFile(record, LabelsShownFor(record), false), record);
    ASSERT_TRUE(outcome) << outcome.reason;
    EXPECT_EQ(ShowAnswerText(record, Answer::Apn), L"my.apn");
    EXPECT_EQ(ShowAnswerText(record, Answer::ApnPassword), L"typed");
}
}  // namespace

namespace
{
// The radios a loaded file checks: what it names, a carrier's country with it, and "Yes" to
// the suggested settings only when the APN settings are the carrier's.
TEST(SettingsFile, ALoadedFileChecksTheRadiosItNames)
{
    struct Case
    {
        const char* name;
        std::string text;
        int country;
        int carrier;
        bool suggestedYes;
    };
    const Case cases[] = {
        {"carrier with its APN", "[sim]\ncarrier = \"Verizon\"\n[apn]\nname = \"vzwinternet\"\n", 3, 5, true},
        {"carrier with an APN of its own", "[sim]\ncarrier = \"Verizon\"\n[apn]\nname = \"my.apn\"\n", 3, 5, false},
        {"Other in a country", "[sim]\ncountry = \"Canada\"\ncarrier = \"Other\"\n", 2, 0, false},
        {"a country alone", "[sim]\ncountry = \"Canada\"\n", 2, 0, false},
        {"neither: as the record shows",
         "[apn]\nname = \"vzwinternet\"\n[sim]\nplan = \"Verizon (Bring your own SIM)\"\n", 3, 5, true},
    };
    for (const Case& c : cases) {
        CellConfig record = FactoryRecord();
        const SettingsFileOutcome loaded = ApplySettingsFile("format = 1\n" + c.text, record);
        ASSERT_TRUE(loaded) << c.name << ": " << loaded.reason;
        const RadioSelection selection = SelectionAfterLoading(record, loaded, {});
        EXPECT_EQ(selection.country, c.country) << c.name;
        EXPECT_EQ(selection.carrier, c.carrier) << c.name;
        EXPECT_EQ(selection.suggestedYes, c.suggestedYes) << c.name;
    }
}
}  // namespace
