#pragma once
// Helpers for driving the real program in GUI tests.

#include "app/App.h"
#include "app/AppFrame.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/stopwatch.h>
#include <wx/window.h>

#include <functional>
#include <ostream>

// Processes pending events until `done` holds or the time runs out; returns `done()`.
inline bool YieldUntil(const std::function<bool()>& done, long timeoutMs = 5000)
{
    wxStopWatch sw;
    while (!done()) {
        if (sw.Time() > timeoutMs)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// Lets the toolkit settle after a simulated action.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Presses a button as a click would: the event rises from the button to its frame.
inline void Press(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    Settle();
}

// The program's main window, if it is open.
inline CAppFrame* FindMainFrame()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<CAppFrame*>(w); frame && !w->IsBeingDeleted())
            return frame;
    return nullptr;
}

// Runs start-up as the program does; true when the main window opened.
inline bool StartProgram()
{
    return GetCApp().CApp::OnInit() && FindMainFrame() != nullptr;
}

// Waits for the main window to be closed and destroyed.
inline bool WaitForMainFrameClosed()
{
    return YieldUntil([] { return FindMainFrame() == nullptr; });
}

// While alive, a modal dialog may run its own loop for real instead of failing the test;
// the test must end that loop itself.
class AllowRealModalDialogs
{
public:
    AllowRealModalDialogs();
    ~AllowRealModalDialogs();
    AllowRealModalDialogs(const AllowRealModalDialogs&) = delete;
    AllowRealModalDialogs& operator=(const AllowRealModalDialogs&) = delete;
};

// Lets test failures show texts as texts.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
