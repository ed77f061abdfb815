#pragma once
// Where the provider database comes from: the user's own file when there is one (as GNOME's
// mobile-broadband wizard reads it), else the system's (Linux: Debian's package; Windows: the
// copy built into the program). Read on first use, never at start-up.

#include "carriers/ProviderDatabase.h"

#include <string>

// The user's own file on this host, which need not exist:
// $XDG_DATA_HOME/mobile-broadband-provider-info/serviceproviders.xml (~/.local/share by
// default), or the same under the application-data folder on Windows. Empty when the host
// gives no such folder.
std::string UserProviderFile();

// The database read afresh from its places, with the catalogue's carriers it lacks added.
DatabaseRead LoadProviderDatabase();

// The run's database: read the first time it is asked for, then kept for the run.
const DatabaseRead& RunProviderDatabase();

// Platform parts (ProviderSourcePosix.cpp, ProviderSourceWin.cpp): the folder the user's own
// file lives under, and the system's copy's text (false, with the reason, when it cannot be had).
std::string UserDataFolder();
bool ReadSystemDatabase(std::string& text, std::string& problem);

// A whole file of at most kLargestDatabaseFile bytes (one more tells it is too large); false
// with the system's reason when it cannot be read.
bool ReadDatabaseFile(const std::string& path, std::string& text, std::string& reason);
