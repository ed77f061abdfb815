// Naming a card in a command: by its drive in any spelling, or by a label only one card has.
#include "card/CardByName.h"

#include <gtest/gtest.h>

namespace
{
CardOnHost Card(const std::string& drive, const std::string& label)
{
    return {label + " (" + drive + ")", drive, "/media/" + label, label};
}

TEST(CardByName, ByDriveOrByALabelOnlyOneCardHas)
{
    const std::vector<CardOnHost> cards = {Card("E:", "SDCARD"), Card("F:", "TRAIL"),
                                           Card("G:", "TRAIL"), Card("H:", "E:")};
    struct Case
    {
        const char* name;
        NamedCard::Status status;
        const char* drive;
    };
    const Case cases[] = {
        {"E:", NamedCard::Found, "E:"},     {"e:", NamedCard::Found, "E:"},
        {"E", NamedCard::Found, "E:"},      {"E:\\", NamedCard::Found, "E:"},
        {"SDCARD", NamedCard::Found, "E:"}, {"sdCard", NamedCard::Found, "E:"},
        {"G:", NamedCard::Found, "G:"},     {"TRAIL", NamedCard::Ambiguous, ""},
        {"K:", NamedCard::NotFound, ""},    {"SDCAR", NamedCard::NotFound, ""},
        {"", NamedCard::NotFound, ""},
    };
    for (const Case& c : cases) {
        const NamedCard found = FindCardByName(cards, c.name);
        EXPECT_EQ(found.status, c.status) << c.name;
        EXPECT_EQ(found.card ? found.card->drive : "", c.drive) << c.name;
    }
    // A drive name wins over a label that reads the same.
    EXPECT_EQ(FindCardByName(cards, "e:").card->label, "SDCARD");
}
}  // namespace
