#pragma once
// Windows only: whether users other than the one running the program may change what a folder
// holds, judged from its security descriptor, as the permission bits are judged on POSIX.

#include "host/HostWin.h"

#include <optional>
#include <string>

// Whether `descriptor` lets anyone but `user`, the system, the administrators or the installer
// service add, delete or rename the folder's entries or change who may: an owner who is someone
// else (an owner may always rewrite the access list), an access list that allows one of those
// rights to someone else (Everyone, Users, Authenticated Users, another user), or no access list
// at all, which allows everything to everyone. Entries that apply only to what the folder holds
// (inherit-only) do not count.
bool OthersMayChange(PSECURITY_DESCRIPTOR descriptor, PSID user);

// The same for the folder at `folder` (UTF-8) and the user running the program; nothing when its
// descriptor cannot be read, with the reason in `why`.
std::optional<bool> OthersMayChangeFolder(const std::string& folder, std::string& why);
