#pragma once
// The application object: start-up (card, working copy, record) and the run's read-only flag.

#include "card/ChosenCard.h"

#include <wx/app.h>
#include <wx/string.h>

class CApp : public wxApp
{
public:
    ~CApp() override;

    bool OnInit() override;

    bool IsReadOnly() const { return m_readOnly; }
    const wxString& GetWorkCfgPath() const { return m_workCfgPath; }
    const wxString& GetCardCfgPath() const { return m_cardCfgPath; }
    const ChosenCard& GetCard() const { return m_card; }

private:
    // Fills g_cellConfig from the working copy or the card, asking when they differ.
    void LoadStartingRecord();

    wxString m_workCfgPath;
    wxString m_cardCfgPath;
    ChosenCard m_card;
    bool m_readOnly = false;
};

extern const char* const kStartQuestionText;
extern const char* const kStartFromCardLabel;
extern const char* const kStartFromComputerLabel;

// The running application object; every program and test app derives from CApp.
CApp& GetCApp();

// Shows the record's file messages in modal message boxes without a parent.
void ReportWithMessageBoxes();

// The working copy's path for the running executable on this host.
wxString WorkingCopyPathForThisProgram();
