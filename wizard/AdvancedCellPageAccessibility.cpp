// The names screen readers announce: each field by its caption, the store badges by what
// they do (the same words as their tooltips) and the pictures by a short name.
#include "wizard/AdvancedCellPage.h"

#include "wizard/AccessibleNames.h"

#include <wx/bmpbuttn.h>
#include <wx/choice.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <utility>

namespace
{
const char* const kGooglePlayName = N_("Get the app on Google Play");
const char* const kAppStoreName = N_("Download on the App Store");
const char* const kLogoName = "Brantel";
const char* const kCameraName = N_("Lumenpost 2 Cellular camera");
const char* const kConnectAppName = N_("Brantel Connect app");

// The caption as a screen reader should say it: without its access-key marker, on one line.
wxString SpokenCaption(const wxStaticText* caption)
{
    wxString text = caption->GetLabelText();
    text.Replace("\r\n", " ");
    text.Replace("\n", " ");
    return text;
}
}  // namespace

void CAdvancedCellPage::NameControlsForScreenReaders()
{
    for (const AnswerRow& row : kAnswers)
        if (wxWindow* field = FieldOf(row.id))
            NameFieldByCaption(field, CaptionOf(row.id), SpokenCaption(CaptionOf(row.id)));

    for (auto [badge, name] :
         {std::pair{m_googlePlayButton, kGooglePlayName}, std::pair{m_appStoreButton, kAppStoreName}}) {
        SetAccessibleName(badge, wxGetTranslation(name));
        badge->SetToolTip(wxGetTranslation(name));
    }
    SetAccessibleName(m_logoPicture, kLogoName);
    SetAccessibleName(m_cameraPicture, wxGetTranslation(kCameraName));
    SetAccessibleName(m_connectPicture, wxGetTranslation(kConnectAppName));
}
