// Choosing an SMTP security type: the typical port filled in only where the user gave none.
#include "answers/SmtpPortFill.h"

#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The list's own names tell the user which port each type typically uses; the port filled
// in must be the one the name promises.
TEST(SmtpPortFill, TypicalPortIsTheOneEachSecurityTypeNames)
{
    int types = 0;
    for (const ChoiceEntry* e = SmtpSecurityList; e->name[0] != '\0'; ++e, ++types) {
        const std::uint16_t port = TypicalSmtpPort(e->value);
        ASSERT_NE(port, 0) << e->name;
        EXPECT_NE(std::string(e->name).find("port " + std::to_string(port) + ")"), std::string::npos)
            << e->name << " filled with " << port;
    }
    EXPECT_EQ(types, 3);
    EXPECT_EQ(TypicalSmtpPort(0), 25);
    EXPECT_EQ(TypicalSmtpPort(1), 465);
    EXPECT_EQ(TypicalSmtpPort(2), 587);
    EXPECT_EQ(TypicalSmtpPort(3), 0);
}

TEST(SmtpPortFill, FillsOnlyAnEmptyFieldOrItsOwnEarlierFill)
{
    struct Case
    {
        const char* what;
        const char* port;    // the field's text
        const char* filled;  // what the rule filled in before
        std::uint16_t security;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"empty, no security", "", "", 0, "25"},
        {"empty, SSL", "", "", 1, "465"},
        {"empty, TLS", "", "", 2, "587"},
        {"only blanks", "  ", "", 2, "587"},
        {"emptied after a fill", "", "465", 2, "587"},
        {"typed by the user", "2525", "", 1, std::nullopt},
        {"typed, equal to another type's port", "465", "", 2, std::nullopt},
        {"typed over an earlier fill", "2525", "465", 2, std::nullopt},
        {"still the earlier fill", "465", "465", 2, "587"},
        {"already the type's port", "587", "587", 2, std::nullopt},
        {"a value the list does not hold", "", "", 7, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmtpPortToFill(c.port, c.filled, c.security), c.expected) << c.what;
}
}  // namespace
