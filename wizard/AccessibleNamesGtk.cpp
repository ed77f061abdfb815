#include "wizard/AccessibleNames.h"

#include <wx/stattext.h>
#include <wx/string.h>
#include <wx/window.h>

#include <gtk/gtk.h>

// GTK hands these to the accessibility bus through ATK: the name, and the caption as the
// field's "labelled-by" relation (GTK derives it from the caption's mnemonic widget).
void SetAccessibleName(wxWindow* control, const wxString& name)
{
    if (AtkObject* accessible = gtk_widget_get_accessible(control->GetHandle()))
        atk_object_set_name(accessible, name.utf8_str());
}

void SetAccessibleDescription(wxWindow* control, const wxString& description)
{
    if (AtkObject* accessible = gtk_widget_get_accessible(control->GetHandle()))
        atk_object_set_description(accessible, description.utf8_str());
}

void NameFieldByCaption(wxWindow* field, wxStaticText* caption, const wxString& name)
{
    SetAccessibleName(field, name);
    gtk_label_set_mnemonic_widget(GTK_LABEL(caption->GetHandle()), field->GetHandle());
}
