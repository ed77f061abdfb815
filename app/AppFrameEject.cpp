// Taking the card out once the settings are safely on it.
#include "app/AppFrame.h"

#include "card/CardEject.h"
#include "card/CardSession.h"
#include "wizard/AdvancedCellPage.h"

#include <wx/utils.h>

wxString CAppFrame::FinishCardSave(const wxString& notice)
{
    m_cellPage->SaveEjectChoice();
    if (!m_cellPage->EjectAfterSaving())
        return notice;
    // Unmounting writes out what the system still holds for the card, which takes a moment.
    wxBusyCursor busy;
    const EjectOutcome outcome = EjectSavedCard(m_session.Volumes(), m_session.CfgPath());
    return wxString::FromUTF8(NoticeAfterEject(notice.utf8_string(), outcome));
}
