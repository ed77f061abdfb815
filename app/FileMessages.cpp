#include "app/FileMessages.h"

#include "config/RecordFile.h"
#include "host/Report.h"
#include "host/Translate.h"

#include <wx/msgdlg.h>
#include <wx/timer.h>

namespace
{
const char* const kFileMessageCaption = N_("Message");

// wxGTK gives a message box no title when its caption is the toolkit's own default ("Message");
// the box's window exists only inside ShowModal, so a timer, which fires in the box's own loop,
// puts the title on once it is up.
class TitleOnceShown : public wxTimer
{
public:
    TitleOnceShown(wxMessageDialog& box, const wxString& title) : m_box(box), m_title(title) { Start(kPollMs); }

    void Notify() override
    {
        if (!m_box.GetHandle())
            return;
        Stop();
        // The message box's own SetTitle only changes its caption; the window's is the one below.
        m_box.wxTopLevelWindow::SetTitle(m_title);
    }

private:
    static constexpr int kPollMs = 10;
    wxMessageDialog& m_box;
    wxString m_title;
};
}  // namespace

void ReportLoadError(const std::string& path, const std::string& reason)
{
    ReportToUser(Tr(kFileMessageCaption), LoadErrorMessage(path, reason), ReportKind::Error);
}

void ReportSaveError(const std::string& path, const std::string& reason)
{
    ReportToUser(Tr(kFileMessageCaption), SaveErrorMessage(path, reason), ReportKind::Error);
}

void ReportWithMessageBoxes()
{
    SetReporter([](const std::string& caption, const std::string& text, ReportKind kind) {
        const wxString title = wxString::FromUTF8(caption);
        // Without an icon the toolkit shows information.
        const long icon = kind == ReportKind::Error ? wxICON_ERROR : 0;
        wxMessageDialog box(nullptr, wxString::FromUTF8(text), title, wxOK | icon);
        TitleOnceShown titled(box, title);
        box.ShowModal();
    });
}
