#pragma once
// The card a user names in a command: by any of the names it answers to, and only when no
// other card answers to the same.

#include "card/CardIdentity.h"

#include <optional>
#include <string>
#include <vector>

struct NamedCard
{
    enum Status
    {
        Found,
        NotFound,
        Ambiguous,  // more than one card answers to the name
    };
    Status status = NotFound;
    std::optional<CardOnHost> card;  // when Found
};

// A card answers to its drive name in any case, with or without its colon ("E:", "e", "E:\");
// to its label as the drive list shows it, ignoring the case of English letters; to the folder
// the host has it in ("/media/ann/SDCARD"); to its device ("/dev/sdb1", or on Windows its
// volume GUID path) and to its file system's serial number in any case ("1A2B-3C4D"). A name
// two cards answer to, be it one's drive and the other's label, names neither.
NamedCard FindCardByName(const std::vector<CardOnHost>& cards, const std::string& name);
