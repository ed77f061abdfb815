// The provider database costs a start nothing: its file is not opened while the program
// starts nor while the pages before the APN page show, only once that page (with "Find my
// carrier's settings...") first does. Watched with inotify on the user's own copy, in a data
// folder of the test's own, so that no other process's reads count.
#include "CardTesting.h"  // first: it chooses the dialog hook that wx/testing.h uses
#include "PassingRecord.h"
#include "TransferFixture.h"

#include "carriers/ProviderSource.h"

#include <wx/filename.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>

namespace
{
// Opens of one file since the watch began, as the kernel tells of them.
class OpenWatch
{
public:
    explicit OpenWatch(const std::string& path) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, path.c_str(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool Watching() const { return m_watch >= 0; }
    int Opens()
    {
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < n;
                 at += static_cast<ssize_t>(sizeof(inotify_event)) + reinterpret_cast<inotify_event*>(buffer + at)->len)
                m_opens += (reinterpret_cast<inotify_event*>(buffer + at)->mask & IN_OPEN) != 0;
        return m_opens;
    }

private:
    int m_fd;
    int m_watch = -1;
    int m_opens = 0;
};

class ProviderDatabaseOnFirstUse : public WizardRun
{
};

TEST_F(ProviderDatabaseOnFirstUse, ItsFileIsOpenedOnlyWhenTheApnPageFirstShows)
{
    const wxString data = wxFileName::CreateTempFileName("lp2cel-data");
    wxRemoveFile(data);
    wxSetEnv("XDG_DATA_HOME", data);
    const std::string own = UserProviderFile();
    ASSERT_TRUE(wxFileName::Mkdir(wxFileName(wxString::FromUTF8(own)).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    std::ofstream(own) << "<?xml version=\"1.0\"?>\n<serviceproviders format=\"2.0\"/>\n";
    OpenWatch watch(own);
    ASSERT_TRUE(watch.Watching());
    std::ifstream(own).get();  // the watch sees an open
    ASSERT_EQ(watch.Opens(), 1);

    // Answers that pass every check but the APN's: the APN page is on the road.
    const CellConfig record = PassingRecord("typed.by.hand", 1);
    WriteFileBytes(workCopy_, Bytes(reinterpret_cast<const unsigned char*>(&record),
                                    reinterpret_cast<const unsigned char*>(&record) + sizeof record));
    MarkCardConfigured();
    ASSERT_TRUE(StartProgram());
    ASSERT_TRUE(YieldUntil([] { return FindMainFrame()->IsShownOnScreen(); }));
    Settle();
    EXPECT_EQ(watch.Opens(), 1) << "opened at start-up";
    // Every page before it: the country, the carrier, the suggested settings...
    for (int i = 0; i < 12 && Page() != ApnSettingsPage; ++i) {
        Settle();
        EXPECT_EQ(watch.Opens(), 1) << "opened on page " << Page();
        Next();
    }
    ASSERT_EQ(Page(), ApnSettingsPage);
    ASSERT_TRUE(YieldUntil([this] { return Probe().apnFinder()->IsShownOnScreen(); }));
    EXPECT_TRUE(YieldUntil([&watch] { return watch.Opens() > 1; })) << "never read";

    wxUnsetEnv("XDG_DATA_HOME");
    wxFileName::Rmdir(data, wxPATH_RMDIR_RECURSIVE);
}
}  // namespace
