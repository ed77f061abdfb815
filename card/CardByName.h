#pragma once
// The card a user names in a command: by the drive name the drive list shows, or by its label.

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
        Ambiguous,  // a label two cards share
    };
    Status status = NotFound;
    std::optional<CardOnHost> card;  // when Found
};

// A drive name matches in any case, with or without its colon ("E:", "e", "E:\"); a label
// matches as the drive list shows it, ignoring the case of English letters. A drive name wins
// over a label that reads the same.
NamedCard FindCardByName(const std::vector<CardOnHost>& cards, const std::string& name);
