#pragma once
// The lp2cel command line: its commands and options, read with the toolkit's parser, and the
// command they name run. Tests run it in their own process on streams of their own.

#include <iosfwd>
#include <string>
#include <vector>

class HostVolumes;

// `args` are the arguments after the program's name, UTF-8. Gives the exit status (ExitStatus.h).
int RunCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                   HostVolumes& volumes, const std::string& programFolder);
