#pragma once
// The application object: start-up (card, working copy, record) and the run's read-only flag.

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

    bool IsReadOnly() const { return m_readOnly; }
    const wxString& GetWorkCfgPath() const { return m_workCfgPath; }
    const wxString& GetCardCfgPath() const { return m_cardCfgPath; }

private:
    // One copy per user (AppOnlyCopy.cpp): false when another copy runs, which has been
    // asked to come forward instead.
    bool ClaimOnlyCopy();

    std::unique_ptr<CSingleInstance> m_onlyCopy;
    wxString m_workCfgPath;
    wxString m_cardCfgPath;
    bool m_readOnly = false;
};

// The running application object; every program and test app derives from CApp.
CApp& GetCApp();

// Shows the record's file messages in modal message boxes without a parent.
void ReportWithMessageBoxes();

// The working copy's path for the running executable on this host.
wxString WorkingCopyPathForThisProgram();
