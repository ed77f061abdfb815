// The wizard's page changes, timed: starts the real program (card selection, working copy,
// main window) and walks the pages back and forth through the frame's own buttons.
#include "benchmark-common.h"

#include "app/App.h"
#include "app/AppFrame.h"
#include "wizard/AdvancedCellPage.h"

class DriverApp : public CApp
{
public:
    bool OnInit() override
    {
        if (!CApp::OnInit())
            return false;
        CallAfter([this] { Measure(); });
        return true;
    }

private:
    static wxButton* Button(wxWindow* frame, int id) { return dynamic_cast<wxButton*>(frame->FindWindow(id)); }

    void Measure()
    {
        wxWindow* frame = GetTopWindow();
        CAdvancedCellPage* wizard = static_cast<CAppFrame*>(frame)->GetCellPage();
        bench::AwaitFirstClick();
        wxButton* next = Button(frame, wxID_FORWARD);
        wxButton* back = Button(frame, wxID_BACKWARD);
        std::vector<double> ms;
        for (int round = 0; round < 5; ++round) {
            while (next->IsShown() && next->IsEnabled())
                ms.push_back(bench::TimeClick(next));
            while (back->IsShown())
                ms.push_back(bench::TimeClick(back));
        }
        std::printf("last_page %d\n", wizard->GetPage());
        bench::Report(ms);
        frame->Close(true);
    }
};

wxIMPLEMENT_APP(DriverApp);
