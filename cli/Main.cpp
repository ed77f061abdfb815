// lp2cel: the setup wizard's settings on the command line, for scripts and support. A console
// program on the toolkit's base library alone: no window, no display needed.
#include "base/ConsoleOutput.h"
#include "base/Language.h"
#include "card/HostVolumes.h"
#include "card/VolumeProviders.h"
#include "cli/CommandLine.h"
#include "cli/ExitStatus.h"
#include "host/SystemError.h"
#include "host/Translate.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

namespace
{
// What is still in standard output's buffer, and its closing, can fail too (a full disk, a
// closed pipe): then the output is not what it should be, whatever the command did. A failure
// the command saw has been told already.
bool StandardOutputClosed()
{
    if (!std::cout)
        return true;
    errno = 0;
    const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int writeError = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed)
        return true;
    const int error = writeError ? writeError : errno;
    std::cerr << "lp2cel: " << Tr(N_("standard output: could not be written"));
    if (error != 0 && error != EBADF)  // a closed output says no more than that
        std::cerr << ": " << ErrnoReason(error);
    std::cerr << std::endl;
    return false;
}
}  // namespace

// Outside the unnamed namespace: the toolkit's start-up defines wxGetApp() for it.
class CLp2celApp : public wxAppConsole
{
public:
    // The commands read their own command line (CommandLine.cpp); they speak the wizard's
    // language.
    bool OnInit() override
    {
        UseUserLanguage();
        return true;
    }

    int OnRun() override
    {
        const ConsoleOutputUtf8 utf8Output;  // the messages' accents, in a console window too
        if (!StandardInputIsOpen())
            std::cin.setstate(std::ios::badbit);  // read as a failure, not as an empty file
        std::vector<std::string> args;
        for (int i = 1; i < argc; ++i)
            args.push_back(argv[i].utf8_string());
        const std::unique_ptr<HostVolumes> volumes = MakeHostVolumes();
        const wxString folder = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
        const int status = RunCommandLine(args, std::cin, std::cout, std::cerr, *volumes, folder.utf8_string());
        return StandardOutputClosed() || status != kExitDone ? status : kExitReadWrite;
    }
};

wxDECLARE_APP(CLp2celApp);
wxIMPLEMENT_APP_CONSOLE(CLp2celApp);
