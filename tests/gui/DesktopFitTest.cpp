// The window on a real desktop, with a window manager that frames it and a panel that takes a
// strip of the screen: the whole window, its frame included, and every button lie within the
// work area the desktop publishes, on every page, however late the window manager frames it.
//
// tests/CMakeLists.txt runs these under a window manager and a panel at 1366x768 and
// 1280x720, and at 200% on a screen twice that size; under wine on screens of the laptop's
// sizes. On a bare X server without a window manager GTK has no work area to measure against.
#include "DesktopView.h"
#include "WizardFixture.h"

#include <wx/button.h>

#include <string>

namespace
{
const int kAllPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

std::string Text(const wxRect& r)
{
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

class DesktopFitTest : public WizardTest
{
protected:
    void SetUp() override
    {
        WizardTest::SetUp();
        CellConfig record = ValidRecord();
        record.deliveryFlags = kDeliveryMmsBit;  // the delivery page shows the MMS group too
        UseWorkingCopy(record);
        // The main window is the first window of the run: no dialog has taught the toolkit
        // the size of the window manager's frame before it is sized.
        StartEditable();
    }

    bool InsideWorkArea(const wxRect& work) const
    {
        const std::optional<wxRect> framed = FramedWindowRect(frame_);
        return framed && work.Contains(*framed);
    }
};

TEST_F(DesktopFitTest, TheFramedWindowAndEveryButtonLieInTheWorkAreaOnEveryPage)
{
    const std::optional<wxRect> work = DesktopWorkArea();
    if (!work)
        GTEST_SKIP() << "no window manager publishes a work area on this display";
    ASSERT_TRUE(YieldUntil([this] { return FramedWindowRect(frame_).has_value(); }))
        << "the window manager never framed the window";

    for (int page : kAllPages) {
        SCOPED_TRACE("page " + std::to_string(page));
        wizard_->ShowPage(static_cast<std::uint16_t>(page));
        WaitFitted();
        // A window manager frames a window that moved or grew a moment later.
        YieldUntil([&] { return InsideWorkArea(*work); }, 2000);
        Settle();

        const wxRect framed = FramedWindowRect(frame_).value_or(wxRect());
        EXPECT_TRUE(work->Contains(framed))
            << "window with its frame " << Text(framed) << ", work area " << Text(*work);
        for (wxButton* b : {probe_->backButton(), probe_->nextButton(), probe_->okButton(), probe_->cancelButton()})
            if (b->IsShown()) {
                EXPECT_TRUE(work->Contains(b->GetScreenRect()))
                    << b->GetLabel() << " at " << Text(b->GetScreenRect()) << ", work area " << Text(*work);
            }
    }
}
}  // namespace
