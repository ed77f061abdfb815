// The common causes of a failed file operation in our own words; the system's text for the rest.
#include "host/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

namespace
{
// Each errno is checked by two routes: CauseOfErrno followed by CauseSentence, and ErrnoReason in
// one step. Both must give the same words. Codes may share a cause, as EACCES and EPERM do with
// refused access.
TEST(SystemErrorTest, CommonCausesHaveASentenceOfOurOwn)
{
    struct Case
    {
        int error;
        const char* sentence;
    };
    const Case cases[] = {
        {ENOSPC, "There is no space left on the device"},
        {EACCES, "Access was refused: you do not have permission for it"},
        {EPERM, "Access was refused: you do not have permission for it"},
        {EROFS, "The device is read-only or write-protected"},
        {ENOENT, "There is no such file or folder"},
        {ENOTDIR, "A part of the path is not a folder"},
        {EISDIR, "It is a folder, not a file"},
        {EEXIST, "Something of that name is there already"},
        {EIO, "The device failed to read or write (an input/output error)"},
        {ENODEV, "The device is no longer there"},
        {EFBIG, "The file is too large for this device"},
        {ELOOP, "The path leads through too many links"},
        {EMLINK, "It has too many links to it"},
        {ENAMETOOLONG, "The name or the path is too long"},
        {ENOTEMPTY, "The folder is not empty"},
        {EBUSY, "The device or the file is busy; try again in a moment"},
        {ETXTBSY, "Another program has the file open; close it and try again"},
    };
    for (const Case& c : cases) {
        // The system's name for the code goes into a failure's output, since the sentence alone
        // would not tell the EACCES row from the EPERM row.
        SCOPED_TRACE(std::strerror(c.error));
        // A code that falls to Other has no sentence to compare, so the test ends here and the
        // later rows are not tried.
        ASSERT_NE(CauseOfErrno(c.error), SystemCause::Other);
        EXPECT_STREQ(CauseSentence(CauseOfErrno(c.error)), c.sentence);
        EXPECT_EQ(ErrnoReason(c.error), c.sentence);
    }
}

TEST(SystemErrorTest, OtherErrorsKeepTheSystemsText)
{
    for (const int error : {EDOM, EINTR, EAGAIN, EPIPE}) {
        EXPECT_EQ(CauseOfErrno(error), SystemCause::Other);
        // The null pointer is how CauseSentence says it has no words for a cause; ErrnoReason must
        // then give strerror's text instead.
        EXPECT_EQ(CauseSentence(SystemCause::Other), nullptr);
        EXPECT_EQ(ErrnoReason(error), std::strerror(error));
    }
}

// Each cause has a sentence of its own, a reason to go after "file: " without a full stop.
TEST(SystemErrorTest, EveryCauseHasItsOwnSentence)
{
    std::set<std::string> seen;
    // The enumerators are walked by number, so NoSpace must stay the first cause and InUse the
    // last, without gaps between them.
    for (int i = static_cast<int>(SystemCause::NoSpace); i <= static_cast<int>(SystemCause::InUse); ++i) {
        const char* sentence = CauseSentence(static_cast<SystemCause>(i));
        // This has to end the test on null, because a std::string cannot be built from a null
        // pointer below.
        ASSERT_NE(sentence, nullptr) << i;
        const std::string text = sentence;
        EXPECT_TRUE(seen.insert(text).second) << text;
        EXPECT_NE(text.back(), '.') << text;
    }
}
}  // namespace
