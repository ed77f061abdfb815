#pragma once
// A read-only look at the settings a card holds beside the ones about to be saved, the
// answers that differ marked in words as well as in bold.

#include "answers/CardDifference.h"

#include <wx/dialog.h>

#include <vector>

class wxStaticText;

class CCardSummaryDialog : public wxDialog
{
public:
    // `cardName` names the card as the drive list does ("SDCARD (E:)").
    CCardSummaryDialog(wxWindow* parent, const wxString& cardName, const std::vector<SummaryRow>& rows);

    // The texts of one row as shown: name, the card's answer, the new answer, the mark.
    struct ShownRow
    {
        wxStaticText* name;
        wxStaticText* onCard;
        wxStaticText* toSave;
        wxStaticText* mark;
    };
    const std::vector<ShownRow>& Rows() const { return m_rows; }

private:
    std::vector<ShownRow> m_rows;
};
