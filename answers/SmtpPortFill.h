#pragma once
// Choosing an SMTP security type fills in the port that type typically uses, without ever
// changing a port the user gave.

#include <cstdint>
#include <optional>
#include <string>

// The port usually served with a security type of SmtpSecurityList: 25 without security, 465
// for SSL, 587 for TLS; 0 for a value the list does not hold.
std::uint16_t TypicalSmtpPort(std::uint16_t securityValue);

// The text the port field takes when `securityValue` is chosen, or nothing when it keeps its
// own. `portText` is the field's text; `filledText` the port this rule last filled in (empty
// when none). Only an empty field, or one still holding the port filled in for the type
// chosen before, gets the new type's port: a port typed or loaded is the user's.
std::optional<std::string> SmtpPortToFill(const std::string& portText, const std::string& filledText,
                                          std::uint16_t securityValue);
