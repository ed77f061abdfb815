#include "wizard/WrapLabel.h"

#include <wx/arrstr.h>
#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <algorithm>

void WrapLabel(wxStaticText* label, int width)
{
    const wxClientDC dc(label);
    wxString wrapped;
    const wxArrayString paragraphs = wxSplit(label->GetLabel(), '\n', '\0');
    for (size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0)
            wrapped += '\n';
        const wxString& line = paragraphs[p];
        // widths[i]: the width of the paragraph up to and including its character i.
        wxArrayInt widths;
        if (!line.empty())
            dc.GetPartialTextExtents(line, widths);
        size_t start = 0;
        while (start < line.length()) {
            const int before = start > 0 ? widths[start - 1] : 0;
            // The first character of the rest that reaches the width, as the rest measures.
            const auto reaches = std::lower_bound(widths.begin() + start, widths.end(), before + width);
            const size_t end = static_cast<size_t>(reaches - widths.begin());
            if (end == line.length()) {
                wrapped += line.substr(start);
                break;
            }
            const size_t space = line.rfind(' ', end);
            if (space == wxString::npos || space < start) {
                wrapped += line.substr(start);  // no space to break at: the rest stays whole
                break;
            }
            wrapped += line.substr(start, space - start);
            wrapped += '\n';
            start = space + 1;
        }
    }
    label->SetLabel(wrapped);
}
