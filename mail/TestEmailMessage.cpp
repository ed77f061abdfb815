// The test message as the recipients get it, in the user's language: who it is from, when,
// and that the setup wizard sent it, not the camera. The headers' own words and the date stay
// as mail wants them; the subject is encoded as headers carry other characters, and the body
// is UTF-8 in quoted-printable, which every server passes on.
#include "mail/TestEmail.h"

#include "host/Translate.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <mutex>

namespace
{
const char* const kSubject = N_("Lumenpost 2 Cellular test email");
// A body line is wrapped before this many characters, as mail readers expect.
constexpr std::size_t kBodyWidth = 72;
// An encoded header word is at most 75 characters, and the subject's first line, with its
// name, within 78: the UTF-8 text of a word at most this many bytes.
constexpr std::size_t kEncodedWordBytes = 39;
// A quoted-printable line is at most 76 characters, its soft break included.
constexpr std::size_t kEncodedLineLength = 75;

std::string SecurityName(std::uint16_t security)
{
    switch (static_cast<MailSecurity>(security)) {
    case MailSecurity::None:
        return Tr(N_("No Security"));
    case MailSecurity::Ssl:
        return "SSL";
    case MailSecurity::Tls:
        return "TLS";
    }
    return "?";
}

std::string TwoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

struct LocalTime
{
    std::tm local{};
    int offsetMinutes = 0;  // from UTC
};

LocalTime LocalTimeAt(std::chrono::system_clock::time_point when)
{
    // The C library's conversions share one buffer: one caller at a time.
    static std::mutex lock;
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    LocalTime at;
    std::tm utc{};
    {
        std::lock_guard<std::mutex> hold(lock);
        at.local = *std::localtime(&t);
        utc = *std::gmtime(&t);
    }
    int dayShift = at.local.tm_yday - utc.tm_yday;
    if (at.local.tm_year != utc.tm_year)
        dayShift = at.local.tm_year < utc.tm_year ? -1 : 1;
    at.offsetMinutes = dayShift * 1440 + (at.local.tm_hour - utc.tm_hour) * 60 + (at.local.tm_min - utc.tm_min);
    return at;
}

std::string Clock(const LocalTime& at)
{
    const int offset = at.offsetMinutes < 0 ? -at.offsetMinutes : at.offsetMinutes;
    return TwoDigits(at.local.tm_hour) + ":" + TwoDigits(at.local.tm_min) + ":" + TwoDigits(at.local.tm_sec) + " " +
           (at.offsetMinutes < 0 ? '-' : '+') + TwoDigits(offset / 60) + TwoDigits(offset % 60);
}

// The local time and its offset from UTC, as the Date header writes them, in English
// whatever the computer's language: "Wed, 16 Dec 2026 21:43:07 +0100".
std::string MailDate(const LocalTime& at)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return std::string(kDays[at.local.tm_wday]) + ", " + std::to_string(at.local.tm_mday) + " " +
           kMonths[at.local.tm_mon] + " " + std::to_string(at.local.tm_year + 1900) + " " + Clock(at);
}

// The same time in the body, in digits that read alike in every language:
// "2026-12-16 21:43:07 +0100".
std::string BodyDate(const LocalTime& at)
{
    return std::to_string(at.local.tm_year + 1900) + "-" + TwoDigits(at.local.tm_mon + 1) + "-" +
           TwoDigits(at.local.tm_mday) + " " + Clock(at);
}

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool StartsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

std::string Base64(const std::string& bytes)
{
    static const char* const kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            out += k <= n ? kDigits[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

// A header's text as it may stand in the header: itself when it is ASCII, else encoded words
// of UTF-8, each of whole characters, folded onto lines of their own.
std::string HeaderText(const std::string& text)
{
    if (IsAscii(text))
        return text;
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(text.size(), start + kEncodedWordBytes);
        while (end < text.size() && !StartsCharacter(text[end]))
            --end;
        out +=
            (out.empty() ? "" : "\r\n ") + std::string("=?UTF-8?B?") + Base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

// Characters of UTF-8 text, for wrapping by what a reader sees.
std::size_t CharacterCount(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// A paragraph wrapped at spaces into lines of at most kBodyWidth characters (a longer word
// stands alone), each line after `indent`.
std::string Wrapped(const std::string& paragraph, const std::string& indent = {})
{
    std::string out;
    std::string line;
    for (std::size_t start = 0; start <= paragraph.size();) {
        std::size_t space = paragraph.find(' ', start);
        if (space == std::string::npos)
            space = paragraph.size();
        const std::string word = paragraph.substr(start, space - start);
        if (!line.empty() && CharacterCount(indent + line + " " + word) > kBodyWidth) {
            out += indent + line + "\r\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = space + 1;
    }
    if (!line.empty())
        out += indent + line + "\r\n";
    return out;
}

// The body as quoted-printable: every byte outside printable ASCII (and "=" itself) as =XX,
// a space before a line end too, and a soft break before a line grows too long.
std::string QuotedPrintable(const std::string& body)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        if (c == '\r' && i + 1 < body.size() && body[i + 1] == '\n') {
            out += "\r\n";
            ++i;
            lineLength = 0;
            continue;
        }
        const bool atLineEnd = i + 1 == body.size() || body[i + 1] == '\r';
        const bool plain = (c >= 0x21 && c <= 0x7E && c != '=') || (c == ' ' && !atLineEnd);
        const std::string piece =
            plain ? std::string(1, static_cast<char>(c)) : std::string{'=', kHex[c >> 4], kHex[c & 0xF]};
        if (lineLength + piece.size() > kEncodedLineLength) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    }
    return out;
}
}  // namespace

std::string TestEmailFrom(const TestEmailSettings& settings)
{
    return settings.sender.empty() ? settings.user : settings.sender;
}

std::string TestEmailMessage(const TestEmailSettings& settings, std::chrono::system_clock::time_point when,
                             const std::string& messageId)
{
    const std::string from = TestEmailFrom(settings);
    const LocalTime at = LocalTimeAt(when);
    std::string to;
    for (const std::string& r : settings.recipients)
        to += (to.empty() ? "" : ", ") + r;

    std::string body;
    body += Wrapped(Tr(N_("This is a test email for a Lumenpost 2 Cellular camera."))) + "\r\n";
    // TRANSLATORS: %s is the date and time it was sent, in digits.
    body += Wrapped(FillIn(Tr(N_("It was sent by the setup wizard on a computer, not by the camera, on %s, with "
                                 "the camera's email settings:")),
                           {BodyDate(at)})) +
            "\r\n";
    body += Wrapped(FillIn(Tr(N_("Sender: %s")), {from}), "  ");
    // TRANSLATORS: the server's name, its port number, and its security type.
    body += Wrapped(FillIn(Tr(N_("Server: %s, port %s, %s")),
                           {settings.server, std::to_string(settings.port), SecurityName(settings.security)}),
                    "  ") +
            "\r\n";
    body += Wrapped(Tr(N_("The server took the message with these settings, so the camera can send its "
                          "pictures the same way.")));

    std::string m;
    m += "Date: " + MailDate(at) + "\r\n";
    m += "From: " + from + "\r\n";
    m += "To: " + to + "\r\n";
    m += "Message-ID: <" + messageId + ">\r\n";
    m += "Subject: " + HeaderText(Tr(kSubject)) + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += "Content-Transfer-Encoding: quoted-printable\r\n";
    m += "\r\n";
    m += QuotedPrintable(body);
    return m;
}
