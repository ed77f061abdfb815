// Naming a card in a command: by any name it answers to (drive in any spelling, label, mount
// folder, device, serial number), and never by a name another card answers to as well.
#include "card/CardByName.h"

#include <gtest/gtest.h>

namespace
{
CardOnHost Card(const std::string& drive, const std::string& label, const std::string& device = {},
                const std::string& uuid = {})
{
    return {label + " (" + drive + ")", drive, "/media/ann/" + label + drive.substr(0, 1), label,
            VolumeNames{device, uuid}};
}

TEST(CardByName, ByAnyOfItsNamesWhenNoOtherCardAnswersToIt)
{
    const std::vector<CardOnHost> cards = {Card("E:", "SDCARD", "/dev/sdb1", "1A2B-3C4D"),
                                           Card("F:", "TRAIL"),
                                           Card("G:", "TRAIL"),
                                           Card("H:", "E:"),
                                           Card("I:", "K"),
                                           Card("J:", "CAM", "\\\\?\\Volume{0f2e}\\", "9999-0000"),
                                           Card("K:", "OTHER")};
    struct Case
    {
        const char* name;
        NamedCard::Status status;
        const char* drive;
    };
    const Case cases[] = {
        {"e", NamedCard::Found, "E:"},
        {"E:\\", NamedCard::Found, "E:"},
        {"SDCARD", NamedCard::Found, "E:"},
        {"sdCard", NamedCard::Found, "E:"},
        {"G:", NamedCard::Found, "G:"},
        {"/media/ann/SDCARDE", NamedCard::Found, "E:"},
        {"/media/ann/SDCARDE/", NamedCard::Found, "E:"},
        {"/media/ann/sdcarde", NamedCard::NotFound, ""},  // folders keep their case
        {"/dev/sdb1", NamedCard::Found, "E:"},
        {"1a2b-3c4d", NamedCard::Found, "E:"},
        {"\\\\?\\Volume{0f2e}\\", NamedCard::Found, "J:"},
        {"\\\\?\\Volume{0f2e}", NamedCard::Found, "J:"},
        {"9999-0000", NamedCard::Found, "J:"},
        {"TRAIL", NamedCard::Ambiguous, ""},  // two cards' label
        {"E:", NamedCard::Ambiguous, ""},     // one card's drive, another's label
        {"k", NamedCard::Ambiguous, ""},      // the same, without its colon
        {"i", NamedCard::Found, "I:"},
        {"SDCAR", NamedCard::NotFound, ""},
        {"/dev/sdb", NamedCard::NotFound, ""},
        {"", NamedCard::NotFound, ""},
    };
    for (const Case& c : cases) {
        const NamedCard found = FindCardByName(cards, c.name);
        EXPECT_EQ(found.status, c.status) << c.name;
        EXPECT_EQ(found.card ? found.card->drive : "", c.drive) << c.name;
    }
}
}  // namespace
