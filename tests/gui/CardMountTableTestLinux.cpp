// The Linux mount-table watch against a real kernel: a shell in a mount namespace of its own
// mounts and unmounts a file system while the watch waits on that namespace's mount table.
#include "GuiTestSupport.h"

#include "card/dialogs/CardWatchSources.h"
#include "card/VolumeChanges.h"
#include "tests/unit/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

// A shell run by `unshare` in a user and mount namespace of its own; it says "ready" once
// there, then mounts a tmpfs when `mount` appears and unmounts it when `umount` appears.
class NamespaceShell
{
public:
    explicit NamespaceShell(const fs::path& dir) : m_dir(dir)
    {
        fs::create_directories(dir / "point");
        const std::string script =
            "echo ready > \"$1/ready\"; "
            "while [ ! -e \"$1/mount\" ]; do sleep 0.05; done; mount -t tmpfs lp2cel \"$1/point\"; "
            "while [ ! -e \"$1/umount\" ]; do sleep 0.05; done; umount \"$1/point\"; "
            "while [ ! -e \"$1/end\" ]; do sleep 0.05; done";
        m_pid = fork();
        if (m_pid == 0) {
            execlp("unshare", "unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script.c_str(), "sh",
                   dir.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~NamespaceShell()
    {
        Step("end");
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
    }

    // True once the shell is in its namespace (unshare runs the shell in its own process).
    bool WaitReady() const
    {
        return m_pid > 0 && YieldUntil([this] { return fs::exists(m_dir / "ready"); }, 5000);
    }
    std::string MountTable() const { return "/proc/" + std::to_string(m_pid) + "/mountinfo"; }
    void Step(const char* name) const { std::ofstream(m_dir / name) << name; }
    bool Mounted() const
    {
        std::ifstream table(MountTable());
        std::string line;
        while (std::getline(table, line))
            if (line.find(" lp2cel ") != std::string::npos)
                return true;
        return false;
    }

private:
    fs::path m_dir;
    pid_t m_pid = -1;
};

TEST(CardMountTableWatch, EachMountAndUnmountIsReportedAndNothingElse)
{
    TempDir dir;
    NamespaceShell shell(dir.path());
    if (!shell.WaitReady())
        GTEST_SKIP() << "this system does not let a test make a mount namespace (unshare)";

    std::atomic<int> reports{0};
    const int listener = AddVolumeChangeListener([&] { ++reports; });
    {
        const std::unique_ptr<CardWatchSource> watch = WatchMountTable(shell.MountTable());
        ASSERT_NE(watch, nullptr);

        // Quiet while nothing changes: the table is always readable, which must not count.
        YieldUntil([] { return false; }, 300);
        EXPECT_EQ(reports, 0);

        shell.Step("mount");
        EXPECT_TRUE(YieldUntil([&] { return reports > 0; })) << "the mount was not reported";
        EXPECT_TRUE(shell.Mounted());
        const int afterMount = reports;
        EXPECT_LE(afterMount, 2) << "one change, reported over and over";

        shell.Step("umount");
        EXPECT_TRUE(YieldUntil([&] { return reports > afterMount; })) << "the unmount was not reported";
        EXPECT_FALSE(shell.Mounted());
    }
    RemoveVolumeChangeListener(listener);
}

TEST(CardMountTableWatch, AMissingTableGivesNoWatch)
{
    EXPECT_EQ(WatchMountTable("/proc/no-such-process/mountinfo"), nullptr);
}
}  // namespace
