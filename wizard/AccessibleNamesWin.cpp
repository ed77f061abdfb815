#include "wizard/AccessibleNames.h"

#include <wx/access.h>
#include <wx/string.h>
#include <wx/window.h>

namespace
{
// Answers the name and the description through the control's IAccessible; everything else
// (role, state, value, location) comes from the system's own object for the control.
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

    wxAccStatus GetDescription(int childId, wxString* description) override
    {
        if (childId != wxACC_SELF || description_.empty())
            return wxACC_NOT_IMPLEMENTED;
        *description = description_;
        return wxACC_OK;
    }

    void SetDescription(const wxString& description) { description_ = description; }

private:
    wxString name_;
    wxString description_;
};
}  // namespace

void SetAccessibleName(wxWindow* control, const wxString& name)
{
    control->SetAccessible(new NamedControl(control, name));
}

void SetAccessibleDescription(wxWindow* control, const wxString& description)
{
    if (auto* named = dynamic_cast<NamedControl*>(control->GetAccessible()))
        named->SetDescription(description);
}

// The caption is the static text right before the field in the window order, which is also
// where the dialog manager finds the field for the caption's access key.
void NameFieldByCaption(wxWindow* field, wxStaticText*, const wxString& name)
{
    SetAccessibleName(field, name);
}
