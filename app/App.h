#pragma once
// The application object: start-up (card, working copy, record) and the run's read-only flag.

#include "card/CardIdentity.h"
#include "card/CardVolume.h"
#include "card/HostVolumes.h"

#include <wx/app.h>
#include <wx/string.h>

#include <memory>
#include <optional>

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
    // The card that saving writes to, as the drive list shows it; none in a read-only run.
    const std::optional<CardOnHost>& GetCardEntry() const { return m_cardEntry; }
    // Its volume, by which saving tells that it is still there.
    const CardVolume& GetCardVolume() const { return m_cardVolume; }
    // The run's volume provider, made once at start-up and handed to what asks the volumes.
    HostVolumes& GetVolumes();

    // Ends a read-only run: from now on saving writes to this card's configuration file
    // (`cardCfgPath`, as the program opens it), as after a start with that card.
    void UseCard(const wxString& cardCfgPath, const CardOnHost& card);

private:
    // One copy per user (AppOnlyCopy.cpp): false when another copy runs, which has been
    // asked to come forward instead.
    bool ClaimOnlyCopy();

    // Fills g_cellConfig from the working copy or the card, asking when they differ.
    void LoadStartingRecord();

    std::unique_ptr<CSingleInstance> m_onlyCopy;
    std::unique_ptr<HostVolumes> m_volumes;
    wxString m_workCfgPath;
    wxString m_cardCfgPath;
    CardVolume m_cardVolume;
    bool m_readOnly = false;
    std::optional<CardOnHost> m_cardEntry;
};

extern const char* const kStartQuestionText;
extern const char* const kStartFromCardLabel;
extern const char* const kStartFromComputerLabel;

// The running application object; every program and test app derives from CApp.
CApp& GetCApp();

// Shows the program's messages in modal message boxes without a parent.
void ReportWithMessageBoxes();

// The record's file failures, shown captioned "Message" with the file and the reason.
void ReportLoadError(const std::string& path, const std::string& reason);
void ReportSaveError(const std::string& path, const std::string& reason);

// The working copy's path for the running executable on this host.
wxString WorkingCopyPathForThisProgram();
