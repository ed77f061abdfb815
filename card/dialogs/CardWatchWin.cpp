// Windows: volume broadcasts reach a hidden top-level window of the GUI thread; folders that
// stand for cards are waited for on the system's change notifications by a small thread
// that does nothing but wait and pass the news on.
#include "card/dialogs/CardWatchSources.h"

#include "card/SimulatedVolumes.h"
#include "card/VolumeChanges.h"
#include "host/HostWin.h"

#include <dbt.h>

#include <filesystem>
#include <thread>

namespace
{
const wchar_t kWindowClass[] = L"LP2CEL card watch";

LRESULT CALLBACK DeviceWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DEVICECHANGE && (wParam == DBT_DEVICEARRIVAL || wParam == DBT_DEVICEREMOVECOMPLETE)) {
        const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lParam);
        if (header && header->dbch_devicetype == DBT_DEVTYP_VOLUME)
            NotifyVolumesMayHaveChanged();
        return TRUE;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The system sends volume arrivals and removals (a card put into a reader included) to
// every top-level window; a message-only window would not get them.
class DeviceBroadcastWatch : public CardWatchSource
{
public:
    DeviceBroadcastWatch()
    {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DeviceWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = kWindowClass;
        RegisterClassW(&windowClass);  // already registered by an earlier watch: fine
        m_window = CreateWindowExW(WS_EX_TOOLWINDOW, kWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                   instance, nullptr);
    }
    ~DeviceBroadcastWatch() override
    {
        if (m_window)
            DestroyWindow(m_window);
    }
    bool IsWatching() const { return m_window != nullptr; }

private:
    HWND m_window = nullptr;
};

class FolderWatch : public CardWatchSource
{
public:
    explicit FolderWatch(const std::vector<std::string>& folders)
        : m_folders(folders),
          m_stop(CreateEventW(nullptr, TRUE, FALSE, nullptr))
    {
        if (m_stop)
            m_thread = std::thread([this] { Run(); });
    }
    ~FolderWatch() override
    {
        if (!m_stop)
            return;
        SetEvent(m_stop);
        if (m_thread.joinable())
            m_thread.join();
        CloseHandle(m_stop);
    }
    bool IsWatching() const { return m_stop != nullptr; }

private:
    // A notification names no entry, so any folder made, removed or renamed beside a card
    // counts; the watch points are worked out afresh after each, as folders on the way
    // may have appeared.
    void Run()
    {
        for (;;) {
            std::vector<HANDLE> handles{m_stop};
            for (const auto& point : CardFolderWatchPoints(m_folders)) {
                const HANDLE change = FindFirstChangeNotificationW(std::filesystem::u8path(point.first).c_str(), FALSE,
                                                                   FILE_NOTIFY_CHANGE_DIR_NAME);
                if (change != INVALID_HANDLE_VALUE && handles.size() < MAXIMUM_WAIT_OBJECTS)
                    handles.push_back(change);
                else if (change != INVALID_HANDLE_VALUE)
                    FindCloseChangeNotification(change);
            }
            const DWORD which =
                WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, INFINITE);
            for (std::size_t i = 1; i < handles.size(); ++i)
                FindCloseChangeNotification(handles[i]);
            if (which == WAIT_OBJECT_0 || which == WAIT_FAILED)
                return;
            NotifyVolumesMayHaveChanged();
        }
    }

    std::vector<std::string> m_folders;
    HANDLE m_stop;
    std::thread m_thread;
};
}  // namespace

std::unique_ptr<CardWatchSource> WatchSystemVolumes()
{
    return StartWatch<DeviceBroadcastWatch>();
}

std::unique_ptr<CardWatchSource> WatchCardFolders(const std::vector<std::string>& folders)
{
    return StartWatch<FolderWatch>(folders);
}
