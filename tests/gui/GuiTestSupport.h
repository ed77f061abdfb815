#pragma once
// Helpers for driving the real program in GUI tests.

#include "app/App.h"
#include "app/AppFrame.h"
#include "app/SavedNotice.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <vector>

// Processes pending events until `done` holds or the time runs out; returns `done()`.
inline bool YieldUntil(const std::function<bool()>& done, long timeoutMs = 5000)
{
    wxStopWatch sw;
    while (!done()) {
        if (sw.Time() > timeoutMs)
            return false;
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return true;
}

// A button label as shown, without its access-key marker: "_" on GTK, "&" elsewhere.
inline wxString WithoutMnemonic(wxString label)
{
    label.Replace("&", "");
    label.Replace("_", "");
    return label;
}

// Lets the toolkit settle after a simulated action.
inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

// Presses a button as a click would: the event rises from the button to its frame.
inline void Press(wxButton* button)
{
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    Settle();
}

// A real mouse click on the mark of a radio button or check box of the page shown. A page
// shown for the first time may still move once its fonts take effect, so aim again until it
// stays put.
inline void ClickMark(wxWindow* control)
{
    ASSERT_TRUE(YieldUntil([control] { return control->IsShownOnScreen(); }));
    wxUIActionSimulator sim;
    for (int aim = 0; aim < 5; ++aim) {
        const wxRect r = control->GetScreenRect();
        const wxPoint target(r.GetLeft() + r.GetHeight() / 2, r.GetTop() + r.GetHeight() / 2);
        sim.MouseMove(target);
        ASSERT_TRUE(YieldUntil([target] { return wxGetMousePosition() == target; }));
        Settle();
        if (control->GetScreenRect() == r)
            break;
    }
    sim.MouseClick();
}

inline void ClickRadio(wxRadioButton* radio)
{
    ClickMark(radio);
    ASSERT_TRUE(YieldUntil([radio] { return radio->GetValue(); })) << radio->GetLabel() << " not checked by a click";
    Settle();
}

// Position of the checked radio button of a set, or -1.
template <std::size_t N>
int CheckedPosition(const std::array<wxRadioButton*, N>& radios)
{
    for (std::size_t i = 0; i < N; ++i)
        if (radios[i]->GetValue())
            return static_cast<int>(i);
    return -1;
}

// The program's main window, if it is open.
inline CAppFrame* FindMainFrame()
{
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<CAppFrame*>(w); frame && !w->IsBeingDeleted())
            return frame;
    return nullptr;
}

// Runs start-up as the program does; true when the main window opened.
inline bool StartProgram()
{
    return GetCApp().CApp::OnInit() && FindMainFrame() != nullptr;
}

// Waits for the main window to be closed and destroyed.
inline bool WaitForMainFrameClosed()
{
    return YieldUntil([] { return FindMainFrame() == nullptr; });
}

using Bytes = std::vector<unsigned char>;

// ---- Files (std::filesystem: a missing file must not make the toolkit log an error) -------

inline std::filesystem::path FsPath(const wxString& path)
{
    return std::filesystem::u8path(path.utf8_string());
}

inline bool FileThere(const wxString& path)
{
    std::error_code ec;
    return std::filesystem::exists(FsPath(path), ec);
}

inline void RemoveFileIfThere(const wxString& path)
{
    std::error_code ec;
    std::filesystem::remove(FsPath(path), ec);
}

inline Bytes ReadFileBytes(const wxString& path)
{
    std::ifstream in(FsPath(path), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFileBytes(const wxString& path, const Bytes& bytes)
{
    std::ofstream out(FsPath(path), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A message box that must carry exactly this caption and text.
class ExpectMessageBox : public wxExpectModal<wxMessageDialog>
{
public:
    // `icon`: the icon style the box must have (wxICON_ERROR, say); 0 leaves it unchecked.
    ExpectMessageBox(const wxString& caption, const wxString& text, long icon = 0)
        : wxExpectModal<wxMessageDialog>(wxID_OK),
          caption_(caption),
          text_(text),
          icon_(icon)
    {
    }

protected:
    int OnInvoked(wxMessageDialog* dlg) const override
    {
        EXPECT_EQ(dlg->GetCaption(), caption_);
        EXPECT_EQ(dlg->GetMessage(), text_);
        if (icon_) {
            EXPECT_EQ(dlg->GetMessageDialogStyle() & wxICON_MASK, icon_) << "the box's icon style";
        }
        return wxID_OK;
    }

private:
    wxString caption_;
    wxString text_;
    long icon_;
};

// The notice after a save: the caption "Information" and exactly this text (empty: the saved
// notice, with whatever follows it), answered with `answer` (OK, or "Set up another card").
class ExpectSavedNotice : public wxExpectModalBase<CSavedNotice, ExpectSavedNotice>
{
public:
    explicit ExpectSavedNotice(const wxString& text = wxString(), int answer = CSavedNotice::Leave)
        : text_(text),
          answer_(answer)
    {
    }

protected:
    int OnInvoked(CSavedNotice* notice) const override
    {
        EXPECT_EQ(notice->GetCaption(), "Information");
        if (text_.empty())
            EXPECT_TRUE(notice->GetMessage().StartsWith(kSavedNoticeText)) << notice->GetMessage();
        else
            EXPECT_EQ(notice->GetMessage(), text_);
        return answer_;
    }

private:
    wxString text_;
    int answer_;
};

// The card's file as the save error names it: on the card's drive (E:, the only simulated
// card), and the card as the page names it, never the folder `card` it is mounted at.
inline std::string CardFileAsShown(const wxString& card)
{
    return "E:\\BRANTEL\\LP2CEL.CFG on the card " + wxFileName(card).GetFullName().utf8_string() + " (E:)";
}

// A load or save error of the record's file: captioned "Message", shown as an error.
inline ExpectMessageBox ExpectFileError(const wxString& text)
{
    return ExpectMessageBox("Message", text, wxICON_ERROR);
}

// While alive, a modal dialog may run its own loop for real instead of failing the test;
// the test must end that loop itself.
class AllowRealModalDialogs
{
public:
    AllowRealModalDialogs();
    ~AllowRealModalDialogs();
    AllowRealModalDialogs(const AllowRealModalDialogs&) = delete;
    AllowRealModalDialogs& operator=(const AllowRealModalDialogs&) = delete;
};

// Lets test failures show texts as texts.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}
