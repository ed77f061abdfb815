// Windows' error codes read as the same causes as the C library's, in the same words.
#include "host/HostWin.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Several Windows codes lead to one cause: a full disk has two codes here, and so does a file held
// open by another program. Each row must give its sentence both through CauseOfWindowsError with
// CauseSentence and directly from SystemErrorText.
TEST(SystemErrorTestWin, WindowsErrorsHaveTheSentencesOfTheirCauses)
{
    struct Case
    {
        DWORD error;
        const char* sentence;
    };
    const Case cases[] = {
        {ERROR_DISK_FULL, "There is no space left on the device"},
        {ERROR_HANDLE_DISK_FULL, "There is no space left on the device"},
        {ERROR_ACCESS_DENIED, "Access was refused: you do not have permission for it"},
        {ERROR_WRITE_PROTECT, "The device is read-only or write-protected"},
        {ERROR_NOT_READY, "The device is not ready: is the card in its reader?"},
        {ERROR_SHARING_VIOLATION, "Another program has the file open; close it and try again"},
        {ERROR_LOCK_VIOLATION, "Another program has the file open; close it and try again"},
        {ERROR_FILE_NOT_FOUND, "There is no such file or folder"},
        {ERROR_PATH_NOT_FOUND, "There is no such file or folder"},
        {ERROR_FILE_EXISTS, "Something of that name is there already"},
        {ERROR_CRC, "The device failed to read or write (an input/output error)"},
        {ERROR_IO_DEVICE, "The device failed to read or write (an input/output error)"},
        {ERROR_DEVICE_NOT_CONNECTED, "The device is no longer there"},
        {ERROR_FILE_TOO_LARGE, "The file is too large for this device"},
        {ERROR_CANT_RESOLVE_FILENAME, "The path leads through too many links"},
        {ERROR_TOO_MANY_LINKS, "It has too many links to it"},
        {ERROR_FILENAME_EXCED_RANGE, "The name or the path is too long"},
        {ERROR_DIR_NOT_EMPTY, "The folder is not empty"},
        {ERROR_BUSY, "The device or the file is busy; try again in a moment"},
    };
    for (const Case& c : cases) {
        // The numeric code goes into a failure's output, because rows such as the sharing and the
        // lock violation expect the same sentence.
        SCOPED_TRACE(c.error);
        // EXPECT_STREQ compares the characters and accepts a null pointer, so a code without a
        // sentence fails its own row and the loop goes on.
        EXPECT_STREQ(CauseSentence(CauseOfWindowsError(c.error)), c.sentence);
        EXPECT_EQ(SystemErrorText(c.error), c.sentence);
    }
}

// The rest in the system's own words, without the line break FormatMessage ends them with.
TEST(SystemErrorTestWin, OtherErrorsKeepTheSystemsText)
{
    for (const DWORD error : {ERROR_INVALID_FUNCTION, ERROR_NOT_ENOUGH_MEMORY, ERROR_INVALID_PARAMETER}) {
        EXPECT_EQ(CauseOfWindowsError(error), SystemCause::Other);
        // The exact words are not compared, because Windows gives its messages in the language of
        // the system.
        const std::string text = SystemErrorText(error);
        EXPECT_FALSE(text.empty());
        // FormatMessage ends its text with a carriage return and a line feed. Both have to go:
        // cutting only the line feed would pass this check and fail the next one.
        EXPECT_NE(text.back(), '\n') << text;
        EXPECT_NE(text.back(), '\r') << text;
    }
}
}  // namespace
