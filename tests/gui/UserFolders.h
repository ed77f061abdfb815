#pragma once
// Keeps the GUI tests off the user's own settings: one implementation per platform
// (UserFoldersPosix.cpp, UserFoldersWin.cpp), chosen by the build.

// Points the per-user configuration folder and settings store of this process at fresh,
// empty ones, clears LP2CEL_SIMULATED_CARDS and (on Linux) leaves the system bus, with the
// desktop's disk service, out of reach; false when that fails.
bool IsolateUserFolders();
