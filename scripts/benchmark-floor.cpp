// The floor of the benchmark: a bare frame with two pages and Back/Next buttons that swap
// them and re-fit the frame. With --page-changes it times its own page changes and exits.
#include "benchmark-common.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>

// Gives the lowest cost a page change can have with the toolkit alone. The frame's button handler
// shows one page and hides the other; the app sends clicks to those same buttons through
// bench::TimeClick, so a timed change takes the route of a real one.
class FloorFrame : public wxFrame
{
public:
    FloorFrame() : wxFrame(nullptr, wxID_ANY, "Benchmark floor")
    {
        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (int i = 0; i < 2; ++i) {
            pages_[i] = new wxPanel(panel);
            new wxStaticText(pages_[i], wxID_ANY, i ? "Second page" : "First page");
            sizer->Add(pages_[i], wxSizerFlags().Expand().Border());
        }
        back_ = new wxButton(panel, wxID_BACKWARD, "Back");
        next_ = new wxButton(panel, wxID_FORWARD, "Next");
        sizer->Add(back_);
        sizer->Add(next_);
        panel->SetSizer(sizer);
        // Button events propagate from the button through the panel up to the frame, so one
        // handler serves both.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { ShowPage(e.GetId() == wxID_FORWARD); });
        // Must follow SetSizer, since ShowPage fits through the panel's sizer.
        ShowPage(false);
    }

    void ShowPage(bool second)
    {
        pages_[0]->Show(!second);
        pages_[1]->Show(second);
        // The panel is the frame's only child; its sizer skips the hidden page.
        GetChildren().front()->GetSizer()->Fit(this);
    }

    wxButton* back_;
    wxButton* next_;
    wxPanel* pages_[2];
};

class FloorApp : public wxApp
{
public:
    bool OnInit() override
    {
        auto* frame = new FloorFrame();
        frame->Show();
        if (argc > 1 && std::strcmp(argv[1].c_str(), "--page-changes") == 0)
            CallAfter([frame] {
                bench::AwaitFirstClick();
                std::vector<double> ms;
                // 50 rounds of two clicks give 100 times: one first, 99 later.
                for (int round = 0; round < 50; ++round) {
                    ms.push_back(bench::TimeClick(frame->next_));
                    ms.push_back(bench::TimeClick(frame->back_));
                }
                bench::Report(ms);
                frame->Close(true);
            });
        return true;
    }
};

wxIMPLEMENT_APP(FloorApp);
