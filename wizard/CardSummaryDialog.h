#pragma once
// A read-only look at the settings a card holds beside other settings (those about to be
// saved on it, or this computer's), page by page, the answers that differ marked in words as
// well as in bold.

#include "answers/CardDifference.h"

#include <wx/dialog.h>

#include <vector>

class wxStaticText;

class CCardSummaryDialog : public wxDialog
{
public:
    // What the card's settings are shown beside.
    enum Beside
    {
        ToBeSaved,     // the answers OK will save on the card
        ThisComputer,  // the settings last saved on this computer (at start-up)
    };

    // `cardName` names the card as the drive list does ("SDCARD (E:)").
    CCardSummaryDialog(wxWindow* parent, const wxString& cardName, const std::vector<SummaryRow>& rows,
                       Beside beside = ToBeSaved);

    // The texts of one row as shown: name, the card's answer, the other answer, the mark.
    struct ShownRow
    {
        wxStaticText* name;
        wxStaticText* onCard;
        wxStaticText* toSave;
        wxStaticText* mark;
    };
    const std::vector<ShownRow>& Rows() const { return m_rows; }
    // The page titles above their fields, in order.
    const std::vector<wxStaticText*>& Headings() const { return m_headings; }
    wxStaticText* Intro() const { return m_intro; }

private:
    std::vector<ShownRow> m_rows;
    std::vector<wxStaticText*> m_headings;
    wxStaticText* m_intro = nullptr;
};
