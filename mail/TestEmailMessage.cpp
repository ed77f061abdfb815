// The test message as the recipients get it: who it is from, when, and that the setup wizard
// sent it, not the camera.
#include "mail/TestEmail.h"

#include <ctime>
#include <mutex>

namespace
{
const char* const kSubject = "Lumenpost 2 Cellular test email";

const char* SecurityName(std::uint16_t security)
{
    switch (static_cast<MailSecurity>(security)) {
    case MailSecurity::None:
        return "No Security";
    case MailSecurity::Ssl:
        return "SSL";
    case MailSecurity::Tls:
        return "TLS";
    }
    return "unknown";
}

std::string TwoDigits(int n)
{
    return std::string(1, static_cast<char>('0' + n / 10 % 10)) + static_cast<char>('0' + n % 10);
}

// The local time and its offset from UTC, as the Date header writes them, in English
// whatever the computer's language: "Wed, 16 Dec 2026 21:43:07 +0100".
std::string MailDate(std::chrono::system_clock::time_point when)
{
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The C library's conversions share one buffer: one caller at a time.
    static std::mutex lock;
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    std::tm utc{};
    {
        std::lock_guard<std::mutex> hold(lock);
        local = *std::localtime(&t);
        utc = *std::gmtime(&t);
    }
    int dayShift = local.tm_yday - utc.tm_yday;
    if (local.tm_year != utc.tm_year)
        dayShift = local.tm_year < utc.tm_year ? -1 : 1;
    int offset = dayShift * 1440 + (local.tm_hour - utc.tm_hour) * 60 + (local.tm_min - utc.tm_min);
    const char sign = offset < 0 ? '-' : '+';
    if (offset < 0)
        offset = -offset;
    return std::string(kDays[local.tm_wday]) + ", " + std::to_string(local.tm_mday) + " " +
           kMonths[local.tm_mon] + " " + std::to_string(local.tm_year + 1900) + " " +
           TwoDigits(local.tm_hour) + ":" + TwoDigits(local.tm_min) + ":" + TwoDigits(local.tm_sec) +
           " " + sign + TwoDigits(offset / 60) + TwoDigits(offset % 60);
}
}  // namespace

std::string TestEmailFrom(const TestEmailSettings& settings)
{
    return settings.sender.empty() ? settings.user : settings.sender;
}

std::string TestEmailMessage(const TestEmailSettings& settings,
                             std::chrono::system_clock::time_point when, const std::string& messageId)
{
    const std::string from = TestEmailFrom(settings);
    const std::string date = MailDate(when);
    std::string to;
    for (const std::string& r : settings.recipients)
        to += (to.empty() ? "" : ", ") + r;

    std::string m;
    m += "Date: " + date + "\r\n";
    m += "From: " + from + "\r\n";
    m += "To: " + to + "\r\n";
    m += "Message-ID: <" + messageId + ">\r\n";
    m += std::string("Subject: ") + kSubject + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=us-ascii\r\n";
    m += "Content-Transfer-Encoding: 7bit\r\n";
    m += "\r\n";
    m += "This is a test email for a Lumenpost 2 Cellular camera.\r\n";
    m += "\r\n";
    m += "It was sent by the setup wizard on a computer, not by the camera,\r\n";
    m += "on " + date + ", with the camera's email settings:\r\n";
    m += "\r\n";
    m += "  Sender: " + from + "\r\n";
    m += "  Server: " + settings.server + ", port " + std::to_string(settings.port) + ", " +
         SecurityName(settings.security) + "\r\n";
    m += "\r\n";
    m += "The server took the message with these settings, so the camera can send\r\n";
    m += "its pictures the same way.\r\n";
    return m;
}
