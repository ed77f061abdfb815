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
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The first page change after start-up apart from the later ones: it may pay for what the
// toolkit loads only when a page first shows.
inline void Report(const std::vector<double>& ms)
{
    std::vector<double> later(ms.empty() ? ms.begin() : ms.begin() + 1, ms.end());
    std::sort(later.begin(), later.end());
    std::printf("page_changes %zu first_ms %.3f later_median_ms %.3f later_max_ms %.3f\n", ms.size(),
                ms.empty() ? 0 : ms.front(), later.empty() ? 0 : later[later.size() / 2],
                later.empty() ? 0 : later.back());
    std::fflush(stdout);
}

// As a person would, waits a moment after the window shows before the first click: the
// program may go on with what it deferred until the window was drawn.
inline void AwaitFirstClick()
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < until) {
        Drain();
        wxMilliSleep(5);
    }
    Drain();
}
}  // namespace bench
