// The Windows card watch: volume arrivals and removals that the system broadcasts to every
// top-level window are reported, and other device news is not. Wine's BroadcastSystemMessage
// does not reach the watch's hidden window, so the message is sent to that window itself.
#include "GuiTestSupport.h"

#include "card/dialogs/CardWatchSources.h"
#include "card/VolumeChanges.h"

#include <windows.h>
#include <dbt.h>

#include <gtest/gtest.h>

#include <atomic>

namespace
{
void Broadcast(WPARAM event, DWORD deviceType)
{
    DEV_BROADCAST_VOLUME volume{};
    volume.dbcv_size = sizeof volume;
    volume.dbcv_devicetype = deviceType;
    volume.dbcv_unitmask = 1u << ('E' - 'A');
    const HWND watchWindow = FindWindowW(L"LP2CEL card watch", nullptr);
    ASSERT_NE(watchWindow, nullptr) << "no hidden top-level window to receive broadcasts";
    SendMessageW(watchWindow, WM_DEVICECHANGE, event, reinterpret_cast<LPARAM>(&volume));
}

TEST(WindowsCardWatch, VolumeBroadcastsAreReportedAndOtherDeviceNewsIsNot)
{
    struct Case
    {
        const char* what;
        WPARAM event;
        DWORD deviceType;
        bool reported;
    };
    const Case cases[] = {
        {"a volume arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_VOLUME, true},
        {"a volume was removed", DBT_DEVICEREMOVECOMPLETE, DBT_DEVTYP_VOLUME, true},
        {"a port arrived", DBT_DEVICEARRIVAL, DBT_DEVTYP_PORT, false},
        {"a volume is about to go", DBT_DEVICEQUERYREMOVE, DBT_DEVTYP_VOLUME, false},
    };
    std::atomic<int> reports{0};
    const int listener = AddVolumeChangeListener([&] { ++reports; });
    const std::unique_ptr<CardWatchSource> watch = WatchSystemVolumes();
    ASSERT_NE(watch, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = reports;
        Broadcast(c.event, c.deviceType);
        if (c.reported) {
            EXPECT_TRUE(YieldUntil([&] { return reports > before; }, 2000));
        } else {
            YieldUntil([] { return false; }, 300);
            EXPECT_EQ(reports, before);
        }
    }
    RemoveVolumeChangeListener(listener);
}
}  // namespace
