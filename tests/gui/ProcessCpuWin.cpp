/*
 * Adds the kernel and user times from GetProcessTimes.
 */
#include "ProcessCpu.h"

#include <windows.h>

double ProcessCpuSeconds()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto seconds = [](const FILETIME& t) {
        // The joined halves count 100 ns units: 25,000,000 gives 2.5.
        return ((static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}
