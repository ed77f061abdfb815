#pragma once
// Taking the card out after the settings were saved on it, and what the user is told.

#include "card/HostVolumes.h"

#include <string>

extern const char* const kCardEjectedText;
extern const char* const kCardNotEjectedText;

// Unmounts and ejects the card that holds the file just saved (its path as the program opened
// it), through the run's volume provider.
EjectOutcome EjectSavedCard(HostVolumes& volumes, const std::string& cardCfgPath);

// The notice after a save, with a line saying whether the card can now be removed.
std::string NoticeAfterEject(const std::string& savedNotice, const EjectOutcome& outcome);
