#pragma once
// One copy of the program per user at a time: the first copy holds the claim and answers
// every later start by coming forward, so no second wizard opens onto the same card.

#include <wx/string.h>

#include <functional>
#include <memory>

class wxServerBase;
class wxTopLevelWindow;
class wxSingleInstanceChecker;

class CSingleInstance
{
public:
    // Called in the first copy, with the later start's token (see StartToken), when another
    // start asks it to come forward.
    using BringForward = std::function<void(const wxString& startToken)>;

    ~CSingleInstance();

    // The claim when this process is the user's only copy; null when another copy runs.
    // Then that copy has been asked to come forward, and `reached` tells whether it answered.
    static std::unique_ptr<CSingleInstance> Claim(const BringForward& bringForward, bool& reached);

private:
    CSingleInstance() = default;

    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<wxServerBase> m_server;
};

// The platform's part (SingleInstanceGtk.cpp, SingleInstanceWin.cpp).
// A per-user name for the lock and the folder that holds it (empty: the toolkit's own place).
wxString InstanceLockName();
wxString InstanceLockFolder();
// The per-user name under which the first copy listens.
wxString InstanceServiceName();
// Run in a later start before it asks: what it passes on so that the window system lets the
// first copy take the focus (X11: the start-up notification id).
wxString StartToken();
// Shows `window` in front of the others, restored if it was minimised.
void ComeForward(wxTopLevelWindow* window, const wxString& startToken);
