#include "wizard/CopyableLine.h"

#include "wizard/AccessibleNames.h"
#include "wizard/TextLook.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Windows passes over a one-line text that cannot be edited when Tab moves on, and its panel
// would then take the stop itself; the value is there to be selected and copied, so it is a stop.
class CCopyableValue : public wxTextCtrl
{
public:
    explicit CCopyableValue(wxWindow* parent)
        : wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxBORDER_NONE,
                     wxDefaultValidator, "text")
    {
    }

    bool AcceptsFocusFromKeyboard() const override { return wxWindowBase::AcceptsFocusFromKeyboard(); }
};
}  // namespace

CCopyableLine::CCopyableLine(wxWindow* parent, const wxFont& captionFont, int valueChars)
    : CNoFocusPanel(parent, wxBORDER_NONE | wxTAB_TRAVERSAL)
{
    m_caption = new wxStaticText(this, wxID_ANY, wxString());
    m_caption->SetFont(captionFont);
    // Read-only and without a frame it reads as text on the page, yet it can be selected.
    m_value = new CCopyableValue(this);
    LookLikePageText(m_value);
    const wxFont valueFont(wxFontInfo(captionFont.GetPointSize()).Family(wxFONTFAMILY_TELETYPE));
    m_value->SetFont(valueFont);
    int charWidth = 0;
    m_value->GetTextExtent(wxString('M', valueChars), &charWidth, nullptr, nullptr, nullptr, &valueFont);
    m_value->SetMinSize(wxSize(charWidth + FromDIP(12), -1));

    int spaceWidth = 0;
    m_caption->GetTextExtent(" ", &spaceWidth, nullptr, nullptr, nullptr, &captionFont);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_caption, wxSizerFlags().CentreVertical());
    row->AddSpacer(spaceWidth);
    row->Add(m_value, wxSizerFlags().CentreVertical());
    SetSizer(row);
}

void CCopyableLine::SetLabelText(const wxString& line)
{
    m_line = line;
    const size_t colon = line.find(':');
    const wxString caption = colon == wxString::npos ? wxString() : line.substr(0, colon + 1);
    wxString value = colon == wxString::npos ? line : line.substr(colon + 1);
    value.Trim(false);
    if (m_caption->GetLabelText() != caption) {
        m_caption->SetLabelText(caption);
        NameFieldByCaption(m_value, m_caption, caption);
    }
    m_value->ChangeValue(value);
    InvalidateBestSize();
}
