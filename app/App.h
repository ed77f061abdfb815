#pragma once
// The application object: start-up (card, working copy, record); it owns the run's card session.

#include "card/CardSession.h"

#include <wx/app.h>
#include <wx/string.h>

#include <memory>

class CSingleInstance;

class CApp : public wxApp
{
public:
    CApp();
    ~CApp() override;

    bool OnInit() override;

    // The card this run is on and whether it is read-only; the windows get it from here.
    CardSession& Session() { return m_session; }
    bool IsReadOnly() const { return m_session.IsReadOnly(); }
    wxString GetCardCfgPath() const { return wxString::FromUTF8(m_session.CfgPath()); }
    const wxString& GetWorkCfgPath() const { return m_workCfgPath; }
    // The run's volume provider, made once at start-up and handed to what asks the volumes.
    HostVolumes& GetVolumes() { return m_session.Volumes(); }

private:
    // One copy per user (AppOnlyCopy.cpp): false when another copy runs, which has been
    // asked to come forward instead.
    bool ClaimOnlyCopy();

    // Fills g_cellConfig from the working copy or the card, asking when they differ.
    void LoadStartingRecord();

    std::unique_ptr<CSingleInstance> m_onlyCopy;
    CardSession m_session;
    wxString m_workCfgPath;
};

// The running application object; every program and test app derives from CApp.
CApp& GetCApp();

// The working copy's path for the running executable on this host.
wxString WorkingCopyPathForThisProgram();
