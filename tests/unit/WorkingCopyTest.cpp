/*
 * Checks where the working copy LP2CEL.CFG goes: beside the program, or in a Brantel folder under
 * the user's directory when the program sits in a system install folder. The path style is an
 * argument, so one run covers both the Windows and the Posix rules.
 */
#include "config/WorkingCopy.h"

#include <gtest/gtest.h>

namespace
{
TEST(WorkingCopy, PathByPlatformAndInstallFolder)
{
    struct Case
    {
        PathStyle style;
        const char* exeDir;
        const char* userDir;
        const char* expected;
    };
    const char* roaming = "C:\\Users\\ann\\AppData\\Roaming";
    // Install folders match by whole name: C:\ProgramFiles and /usrlocal are near misses that stay
    // beside the program. Windows matching ignores case and drive letter, and a path beside the
    // program comes back upper-cased; Posix keeps its case.
    const Case cases[] = {
        {PathStyle::Windows, "C:\\Program Files (x86)\\Some Folder", roaming,
         "C:\\Users\\ann\\AppData\\Roaming\\Brantel\\LP2CEL.CFG"},
        {PathStyle::Windows, "D:\\program files\\tools", roaming,
         "C:\\Users\\ann\\AppData\\Roaming\\Brantel\\LP2CEL.CFG"},
        {PathStyle::Windows, "E:\\Tools\\Setup", roaming, "E:\\TOOLS\\SETUP\\LP2CEL.CFG"},
        {PathStyle::Windows, "C:\\ProgramFiles\\x", roaming, "C:\\PROGRAMFILES\\X\\LP2CEL.CFG"},
        {PathStyle::Posix, "/home/ann/Tools/Setup", "/home/ann/.config", "/home/ann/Tools/Setup/LP2CEL.CFG"},
        {PathStyle::Posix, "/usr/bin", "/home/ann/.config", "/home/ann/.config/Brantel/LP2CEL.CFG"},
        {PathStyle::Posix, "/opt/brantel/bin", "/home/ann/.config", "/home/ann/.config/Brantel/LP2CEL.CFG"},
        {PathStyle::Posix, "/usrlocal/x", "/c", "/usrlocal/x/LP2CEL.CFG"},
        {PathStyle::Posix, "/home/ann/program files", "/c", "/home/ann/program files/LP2CEL.CFG"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkingCopyPath(c.style, c.exeDir, c.userDir), c.expected) << c.exeDir;
}

TEST(WorkingCopy, PosixUserConfigFolder)
{
    EXPECT_EQ(PosixUserConfigDir("/x/cfg", "/home/ann"), "/x/cfg");
    EXPECT_EQ(PosixUserConfigDir(nullptr, "/home/ann"), "/home/ann/.config");
    EXPECT_EQ(PosixUserConfigDir("", "/home/ann"), "/home/ann/.config");
    // A relative value is refused like a null or empty one, falling back to .config under the home
    // folder.
    EXPECT_EQ(PosixUserConfigDir("relative", "/home/ann"), "/home/ann/.config");
}
}  // namespace
