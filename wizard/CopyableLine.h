#pragma once
// A line of settings the user may copy: the caption in the page's font, the value in a font
// that tells similar letters apart (l, I and 1; O and 0), selectable, and announced by screen
// readers with its caption.

#include "wizard/NoFocusPanel.h"

class wxStaticText;
class wxTextCtrl;

class CCopyableLine : public CNoFocusPanel
{
public:
    // `valueChars`: the longest value the line must show whole.
    CCopyableLine(wxWindow* parent, const wxFont& captionFont, int valueChars);

    // The whole line as the summary words it ("APN: vzwinternet"): the caption is the part up
    // to its colon, the value what follows.
    void SetLabelText(const wxString& line);
    void SetLabel(const wxString& line) override { SetLabelText(line); }
    wxString GetLabel() const override { return m_line; }

    wxStaticText* GetCaption() const { return m_caption; }
    wxTextCtrl* GetValueField() const { return m_value; }

private:
    wxString m_line;
    wxStaticText* m_caption = nullptr;
    wxTextCtrl* m_value = nullptr;
};
