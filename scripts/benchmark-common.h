// Shared by the two programs the benchmark builds: times page changes made through a frame's
// own Next and Back buttons, each until the toolkit has nothing left to do.
#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench
{
// Processes events until none is pending, then lets the idle handlers run once more.
inline void Drain()
{
    for (int i = 0; i < 1000; ++i) {
        wxTheApp->Yield(true);
        if (!wxTheApp->Pending())
            break;
    }
}

// Milliseconds from a click on `button` until the toolkit is idle again.
inline double TimeClick(wxButton* button)
{
    const auto start = std::chrono::steady_clock::now();
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    Drain();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

inline void Report(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const double median = ms.empty() ? 0 : ms[ms.size() / 2];
    std::printf("page_changes %zu median_ms %.3f max_ms %.3f\n", ms.size(), median,
                ms.empty() ? 0 : ms.back());
    std::fflush(stdout);
}
}  // namespace bench
