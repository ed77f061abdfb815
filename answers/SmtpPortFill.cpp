#include "answers/SmtpPortFill.h"

#include "host/Host.h"

namespace
{
struct TypicalPort
{
    std::uint16_t securityValue;
    std::uint16_t port;
};

// By the values of SmtpSecurityList, whose names say the same ports.
constexpr TypicalPort kTypicalPorts[] = {
    {0, 25},   // "No Security (Typically port 25)"
    {1, 465},  // "SSL (Typically port 465)"
    {2, 587},  // "TLS (Typically port 587)"
};
}  // namespace

std::uint16_t TypicalSmtpPort(std::uint16_t securityValue)
{
    for (const TypicalPort& typical : kTypicalPorts)
        if (typical.securityValue == securityValue)
            return typical.port;
    return 0;
}

std::optional<std::string> SmtpPortToFill(const std::string& portText, const std::string& filledText,
                                          std::uint16_t securityValue)
{
    const std::uint16_t port = TypicalSmtpPort(securityValue);
    if (port == 0)
        return std::nullopt;
    const std::string shown = Trimmed(portText);
    const bool ours = !filledText.empty() && shown == filledText;
    if (!shown.empty() && !ours)
        return std::nullopt;
    const std::string text = std::to_string(port);
    if (text == shown)
        return std::nullopt;
    return text;
}
