// The provider database read and parsed whole, as the first "Find my carrier's settings..."
// or lp2cel carriers reads it: the median of several reads, in milliseconds.
#include "carriers/ProviderSource.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main()
{
    constexpr int kReads = 21;
    std::vector<double> times;
    std::size_t providers = 0;
    for (int i = 0; i < kReads; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const DatabaseRead read = LoadProviderDatabase();
        const auto end = std::chrono::steady_clock::now();
        if (!read) {
            std::fprintf(stderr, "%s\n", read.problem.c_str());
            return 1;
        }
        providers = read.database->providers.size();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("median_ms %.2f max_ms %.2f providers %zu\n", times[kReads / 2], times.back(), providers);
    return 0;
}
