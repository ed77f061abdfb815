#pragma once
// The exit statuses of lp2cel, as scripts read them (the BSD sysexits numbers).

enum ExitStatus : int
{
    kExitDone = 0,
    kExitDiffers = 1,        // diff: write would change the card
    kExitUsage = 64,         // the command line is wrong
    kExitBreaksRule = 65,    // a settings file or record that breaks a rule, or fails the checks
    kExitNoSuchInput = 66,   // no such card or file, or a name two cards answer to
    kExitNothingFound = 68,  // no mail settings found for the address's domain
    // the provider database is missing or broken (carriers); the address's mail provider
    // cannot serve a camera (mail-settings)
    kExitUnavailable = 69,
    kExitWorkingCopyNotSaved = 73,  // the card holds the settings, the working copy failed
    kExitReadWrite = 74,            // a file or the card could not be read or written
    kExitCardWentAway = 75,         // the card went away while it was written
};
