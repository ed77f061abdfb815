// GTK has nothing to complain about: every page shown, on its first visit and again, without a
// critical message or a warning from GTK (one came from a check box sized in the default font
// before its own was applied, allocated less than it then needed).
//
// tests/CMakeLists.txt runs it on the small screens too, where the pages scroll.
#include "WizardFixture.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace
{
const int kAllPages[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};

std::vector<std::string> g_messages;

// GTK's criticals and warnings are kept (and printed as usual), whichever way they are logged.
GLogWriterOutput KeepMessage(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) {
        std::string domain;
        std::string message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            const auto* value = static_cast<const char*>(fields[i].value);
            if (key == "GLIB_DOMAIN" && value)
                domain = value;
            else if (key == "MESSAGE" && value)
                message = value;
        }
        g_messages.push_back(domain + ": " + message);
    }
    return g_log_writer_default(level, fields, count, data);
}

class GtkWarningsTest : public WizardTest
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        g_log_set_writer_func(KeepMessage, nullptr, nullptr);  // once: each test has its process
        WizardTest::SetUp();
    }
};

TEST_F(GtkWarningsTest, NoPageMakesGtkComplain)
{
    CellConfig record = ValidRecord();
    record.deliveryFlags = kDeliveryMmsBit;  // page 10 shows the MMS group
    UseWorkingCopy(record);
    StartEditable();
    for (int round = 0; round < 2; ++round)
        for (int page : kAllPages) {
            wizard_->ShowPage(static_cast<std::uint16_t>(page));
            WaitFitted();
            Settle();
        }
    for (const std::string& message : g_messages)
        ADD_FAILURE() << message;
}
}  // namespace
