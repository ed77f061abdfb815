#pragma once
// Every answer the wizard asks for, one row each: where the record keeps it, how the wizard
// shows, filters and checks it, and the key that names it outside the wizard.

#include "answers/InputFilters.h"
#include "answers/WizardPage.h"
#include "catalogue/Catalogue.h"
#include "config/CellConfig.h"
#include "host/Translate.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>

// The answers, named in the order of their rows below (page order).
enum class Answer : std::uint8_t
{
    SimPlan,
    Apn,
    ApnUser,
    ApnPassword,
    Pin,
    Delivery,
    SmtpServer,
    SmtpPort,
    SmtpSecurity,
    SenderEmail,
    SmtpUser,
    SmtpPassword,
    RecipientEmail1,
    RecipientEmail2,
    MmsApn,
    MmsUser,
    MmsPassword,
    MmsContext,
    Mmsc,
    MmsProxyAddress,
    MmsProxyPort,
    MmsRecipientEmail1,
    MmsRecipientEmail2,
    MmsRecipientMobile1,
    MmsRecipientMobile2,
    CustomServer,
};

// Where in the record an answer's bytes lie.
struct RecordField
{
    std::size_t offset;
    std::size_t width;
};

// A member of CellConfig as a record field, as the compiler lays it out.
#define RECORD_FIELD(member)                                                                                           \
    RecordField                                                                                                        \
    {                                                                                                                  \
        offsetof(CellConfig, member), sizeof(CellConfig::member)                                                       \
    }

// How the record holds an answer, and so which control shows it.
enum class AnswerKind : std::uint8_t
{
    Text,            // zero-padded 8-bit text in a text field
    Number,          // unsigned 16-bit number in a text field, 0 shown as nothing
    Choice,          // a value of `choice`'s list in a choice control
    Plan,            // the SIM plan of the carrier radio checked
    DeliveryMethod,  // bits 0 and 1 of the delivery flags, from the delivery radios
    KeptText,        // a text no page shows: written back as it was loaded
};

// The delivery route on which an answer's control is shown.
enum class Route : std::uint8_t
{
    Both,
    Smtp,
    Mms,
};

// What the checks before saving hold an answer to, beyond its filter's characters.
enum class Check : std::uint8_t
{
    None,   // not checked
    Text,   // its filter only
    Apn,    // its filter; marked where it is no APN (dot-separated labels of letters, digits, hyphens)
    Host,   // its filter; marked where it is no host name or IP address
    Pin,    // a SIM PIN: 4 to 8 digits
    Email,  // an e-mail address
    Port,   // a port number, 1 to 65535
};

enum class Secrecy : std::uint8_t
{
    Plain,
    Secret,        // a PIN or password, shown in clear in its field
    SecretMasked,  // a password whose field hides what is typed
};

// No page asks for the answer.
constexpr std::uint16_t kNoPage = 0xFFFF;

struct AnswerRow
{
    Answer id;
    const char* key;  // "group.name"; null for a second control of a keyed answer's field
    RecordField field;
    AnswerKind kind;
    const LabelledChoice* choice;  // Choice rows: the list, which also gives the caption
    std::uint16_t page;            // a WizardPage, or kNoPage
    const char* caption;           // the label beside the control; null: the choice's, or none
    char accessKey;                // underlined in the caption (its first occurrence); 0: none
    FilterKind filter;
    Route route;
    Check check;
    const char* reportName;  // how the report, and a card's difference line, name the answer
    const char* example;     // the tooltip's example, shown after "e.g. "; null: no tooltip
    Secrecy secrecy;
};

// clang-format off
inline constexpr AnswerRow kAnswers[] = {
//   answer                        key                        record field                       kind                         choice                page                caption                                             key   filter               route         check          report name                example                secrecy
    {Answer::SimPlan,              "sim.plan",                RECORD_FIELD(simPlanId),           AnswerKind::Plan,            nullptr,              CarrierPage,        nullptr,                                            0,    FilterKind::Ascii,   Route::Both,  Check::None,   N_("SIM plan"),            nullptr,               Secrecy::Plain},
    {Answer::Apn,                  "apn.name",                RECORD_FIELD(carrierApn),          AnswerKind::Text,            nullptr,              ApnSettingsPage,    N_("APN:"),                                             'A',  FilterKind::Ascii,   Route::Both,  Check::Apn,    N_("APN"),                     nullptr,               Secrecy::Plain},
    {Answer::ApnUser,              "apn.user",                RECORD_FIELD(carrierApnUser),      AnswerKind::Text,            nullptr,              ApnSettingsPage,    N_("User name:"),                                       'U',  FilterKind::Ascii,   Route::Both,  Check::Text,   N_("APN user name"),           nullptr,               Secrecy::Plain},
    {Answer::ApnPassword,          "apn.password",            RECORD_FIELD(carrierApnPassword),  AnswerKind::Text,            nullptr,              ApnSettingsPage,    N_("Password:"),                                        'P',  FilterKind::Ascii,   Route::Both,  Check::Text,   N_("APN password"),            nullptr,               Secrecy::Secret},
    {Answer::Pin,                  "sim.pin",                 RECORD_FIELD(simPin),              AnswerKind::Text,            nullptr,              SimPinPage,         N_("PIN:"),                                             'P',  FilterKind::Digits,  Route::Both,  Check::Pin,    N_("SIM PIN"),                 "1234",                Secrecy::Secret},
    {Answer::Delivery,             "delivery.method",         RECORD_FIELD(deliveryFlags),       AnswerKind::DeliveryMethod,  nullptr,              DeliveryPage,       nullptr,                                            0,    FilterKind::Ascii,   Route::Both,  Check::None,   N_("Delivery method"),     nullptr,               Secrecy::Plain},
    {Answer::SmtpServer,           "smtp.server",             RECORD_FIELD(smtpServer),          AnswerKind::Text,            nullptr,              SmtpServerPage,     N_("Server address:"),                                  'S',  FilterKind::Ascii,   Route::Smtp,  Check::Host,   N_("SMTP server address"),     "smtp.example.com",    Secrecy::Plain},
    {Answer::SmtpPort,             "smtp.port",               RECORD_FIELD(smtpPort),            AnswerKind::Number,          nullptr,              SmtpServerPage,     N_("Port number:"),                                     'P',  FilterKind::Port,    Route::Smtp,  Check::Port,   N_("SMTP server port"),        "465",                 Secrecy::Plain},
    {Answer::SmtpSecurity,         "smtp.security",           RECORD_FIELD(smtpSecurity),        AnswerKind::Choice,          &SmtpSecurityChoice,  SmtpServerPage,     nullptr,                                            't',  FilterKind::Ascii,   Route::Smtp,  Check::None,   N_("SMTP security type"),  nullptr,               Secrecy::Plain},
    {Answer::SenderEmail,          "smtp.sender",             RECORD_FIELD(senderEmail),         AnswerKind::Text,            nullptr,              SmtpServerPage,     N_("Sender email address:"),                            'm',  FilterKind::Ascii,   Route::Smtp,  Check::Email,  N_("Sender email address"),    "camera@example.com",  Secrecy::Plain},
    {Answer::SmtpUser,             "smtp.user",               RECORD_FIELD(smtpUser),            AnswerKind::Text,            nullptr,              SmtpServerPage,     N_("Account user name\r\n(if different than email):"),  'A',  FilterKind::Ascii,   Route::Smtp,  Check::Text,   N_("SMTP account user name"),  "camera@example.com",  Secrecy::Plain},
    {Answer::SmtpPassword,         "smtp.password",           RECORD_FIELD(smtpPassword),        AnswerKind::Text,            nullptr,              SmtpServerPage,     N_("Password:"),                                        'w',  FilterKind::Ascii,   Route::Smtp,  Check::Text,   N_("SMTP account password"),   nullptr,               Secrecy::SecretMasked},
    {Answer::RecipientEmail1,      "recipients.email1",       RECORD_FIELD(recipientEmail1),     AnswerKind::Text,            nullptr,              RecipientsPage,     N_("Email address #1:"),                                '1',  FilterKind::Ascii,   Route::Smtp,  Check::Email,  N_("Email address #1"),        "me@example.com",      Secrecy::Plain},
    {Answer::RecipientEmail2,      "recipients.email2",       RECORD_FIELD(recipientEmail2),     AnswerKind::Text,            nullptr,              RecipientsPage,     N_("Email address #2:"),                                '2',  FilterKind::Ascii,   Route::Smtp,  Check::Email,  N_("Email address #2"),        "family@example.com",  Secrecy::Plain},
    {Answer::MmsApn,               "mms.apn",                 RECORD_FIELD(mmsApn),              AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("APN:"),                                             'A',  FilterKind::Ascii,   Route::Mms,   Check::Apn,    N_("MMS APN"),                 nullptr,               Secrecy::Plain},
    {Answer::MmsUser,              "mms.user",                RECORD_FIELD(mmsApnUser),          AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("User name:"),                                       'U',  FilterKind::Ascii,   Route::Mms,   Check::Text,   N_("MMS user name"),           nullptr,               Secrecy::Plain},
    {Answer::MmsPassword,          "mms.password",            RECORD_FIELD(mmsApnPassword),      AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Password:"),                                        'P',  FilterKind::Ascii,   Route::Mms,   Check::Text,   N_("MMS password"),            nullptr,               Secrecy::Secret},
    {Answer::MmsContext,           "mms.context",             RECORD_FIELD(mmsContext),          AnswerKind::Choice,          &MmsContextChoice,    OtherDeliveryPage,  nullptr,                                            't',  FilterKind::Ascii,   Route::Mms,   Check::None,   N_("MMS context number"),  nullptr,               Secrecy::Plain},
    {Answer::Mmsc,                 "mms.mmsc",                RECORD_FIELD(mmsc),                AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("MMSC:"),                                            'M',  FilterKind::Ascii,   Route::Mms,   Check::Text,   N_("MMSC"),                    nullptr,               Secrecy::Plain},
    {Answer::MmsProxyAddress,      "mms.proxy_address",       RECORD_FIELD(mmsProxyAddress),     AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Proxy address:"),                                   'd',  FilterKind::Ascii,   Route::Mms,   Check::Host,   N_("MMS proxy address"),       nullptr,               Secrecy::Plain},
    {Answer::MmsProxyPort,         "mms.proxy_port",          RECORD_FIELD(mmsProxyPort),        AnswerKind::Number,          nullptr,              OtherDeliveryPage,  N_("Proxy port:"),                                      'y',  FilterKind::Port,    Route::Mms,   Check::Port,   N_("MMS proxy port"),          nullptr,               Secrecy::Plain},
    // The MMS route's own fields for the two recipient addresses
    {Answer::MmsRecipientEmail1,   nullptr,                   RECORD_FIELD(recipientEmail1),     AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Recipient email #1:"),                              '1',  FilterKind::Ascii,   Route::Mms,   Check::Email,  N_("Recipient email #1"),      nullptr,               Secrecy::Plain},
    {Answer::MmsRecipientEmail2,   nullptr,                   RECORD_FIELD(recipientEmail2),     AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Recipient email #2:"),                              '2',  FilterKind::Ascii,   Route::Mms,   Check::Email,  N_("Recipient email #2"),      nullptr,               Secrecy::Plain},
    {Answer::MmsRecipientMobile1,  "recipients.mobile1",      RECORD_FIELD(recipientMobile1),    AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Recipient mobile #1:"),                             'R',  FilterKind::Ascii,   Route::Mms,   Check::Text,   N_("Recipient mobile #1"),     nullptr,               Secrecy::Plain},
    {Answer::MmsRecipientMobile2,  "recipients.mobile2",      RECORD_FIELD(recipientMobile2),    AnswerKind::Text,            nullptr,              OtherDeliveryPage,  N_("Recipient mobile #2:"),                             'l',  FilterKind::Phone,   Route::Mms,   Check::Text,   N_("Recipient mobile #2"),     nullptr,               Secrecy::Plain},
    {Answer::CustomServer,         "delivery.custom_server",  RECORD_FIELD(customServer),        AnswerKind::KeptText,        nullptr,              kNoPage,            nullptr,                                            0,    FilterKind::Ascii,   Route::Both,  Check::None,   N_("Custom server"),       nullptr,               Secrecy::Plain},
};
// clang-format on

constexpr std::size_t kAnswerCount = std::size(kAnswers);

constexpr std::size_t AnswerIndex(Answer a)
{
    return static_cast<std::size_t>(a);
}

constexpr const AnswerRow& RowOf(Answer a)
{
    return kAnswers[AnswerIndex(a)];
}

// Each row sits at its answer's place, so that an answer finds its row by index.
constexpr bool RowsInAnswerOrder()
{
    for (std::size_t i = 0; i < kAnswerCount; ++i)
        if (AnswerIndex(kAnswers[i].id) != i)
            return false;
    return true;
}
static_assert(RowsInAnswerOrder(), "kAnswers must list the answers in the order of Answer");
static_assert(AnswerIndex(Answer::CustomServer) + 1 == kAnswerCount, "a row for every answer");

// Whether the answer is shown in a control of its own beside a caption: a text field or a
// choice. The radio answers and the kept texts are moved by hand.
constexpr bool HasField(const AnswerRow& row)
{
    return row.kind == AnswerKind::Text || row.kind == AnswerKind::Number || row.kind == AnswerKind::Choice;
}

// The fields on one page, as many as it builds.
constexpr int FieldsOnPage(std::uint16_t page)
{
    int count = 0;
    for (const AnswerRow& row : kAnswers)
        if (row.page == page && HasField(row))
            ++count;
    return count;
}

// The most characters the answer's text field takes: a text field's width, or the digits of
// the largest 16-bit number.
constexpr unsigned long MaxLength(const AnswerRow& row)
{
    return row.kind == AnswerKind::Number ? std::numeric_limits<std::uint16_t>::digits10 + 1
                                          : static_cast<unsigned long>(row.field.width);
}

// The caption beside the answer's control; empty for an answer without one.
std::string CaptionText(const AnswerRow& row);

// The answer whose record field `row` shares on the other route, as the MMS route's
// recipient addresses share the e-mail route's; `row` itself when it shares none.
Answer FieldSharedWith(const AnswerRow& row);
// Whether the route shows the answer's control: a route's own answers, and those of both.
bool ShownOnRoute(const AnswerRow& row, bool smtpRoute);
// Whether storing takes the answer from its control: an answer that shares its field with
// another route's is taken only on its own route (the e-mail route's when neither is chosen).
bool StoredOnRoute(const AnswerRow& row, bool mmsRoute);

// --- The answer's bytes in a record ---

// A text answer as the text control shows it, and stored from what it holds (through the
// narrow encoding, see FieldConversions.h).
std::wstring ShowAnswerText(const CellConfig& record, Answer a);
void StoreAnswerText(CellConfig& record, Answer a, const std::wstring& text);
// A Number, Choice, Plan or DeliveryMethod answer's 16-bit field.
std::uint16_t AnswerValue(const CellConfig& record, Answer a);
void SetAnswerValue(CellConfig& record, Answer a, std::uint16_t value);
