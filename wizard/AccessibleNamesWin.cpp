#include "wizard/AccessibleNames.h"

#include <wx/access.h>
#include <wx/string.h>
#include <wx/window.h>

namespace
{
// Answers the name through the control's IAccessible; everything else (role, state, value,
// location) comes from the system's own object for the control.
class NamedControl : public wxAccessible
{
public:
    NamedControl(wxWindow* control, const wxString& name) : wxAccessible(control), name_(name) {}

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF)
            return wxACC_NOT_IMPLEMENTED;
        *name = name_;
        return wxACC_OK;
    }

private:
    wxString name_;
};
}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name)
{
    control->SetAccessible(new NamedControl(control, name));
}

// The caption is the static text right before the field in the window order, which is also
// where the dialog manager finds the field for the caption's access key.
void NameFieldByCaption(wxWindow* field, wxStaticText*, const wxString& name)
{
    SetAccessibleName(field, name);
}
