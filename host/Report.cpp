#include "host/Report.h"

#include <cstdio>
#include <utility>

namespace
{
// Until the GUI takes over, messages go to the error stream rather than vanish.
Reporter& CurrentReporter()
{
    static Reporter reporter = [](const std::string& caption, const std::string& text, ReportKind) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    };
    return reporter;
}
}  // namespace

Reporter SetReporter(Reporter reporter)
{
    return std::exchange(CurrentReporter(), std::move(reporter));
}

void ReportToUser(const std::string& caption, const std::string& text, ReportKind kind)
{
    if (CurrentReporter())
        CurrentReporter()(caption, text, kind);
}
