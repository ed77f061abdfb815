/*
 * Adds the user and system times from getrusage, turning microseconds into fractions of a second.
 */
#include "ProcessCpu.h"

#include <sys/resource.h>

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
