/*
 * Drives a c-ares channel one step at a time with select(), and writes address nodes as text.
 */
#include "mail/DnsSockets.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>

#include <chrono>
#include <thread>

void ProcessDnsChannel(ares_channel channel, int timeoutMs)
{
    fd_set readers;
    fd_set writers;
    FD_ZERO(&readers);
    FD_ZERO(&writers);
    // The highest descriptor plus one, as select() wants it, or 0 when there is none.
    const int count = ares_fds(channel, &readers, &writers);
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    timeval wanted{};
    // Gives the shorter of our limit and the channel's next timer, so a retry is not held up.
    timeval* wait = ares_timeout(channel, &limit, &wanted);
    if (count == 0) {
        // Nothing to wait on yet: a question about to be sent, or its retry timer.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::min<long>(timeoutMs, wait->tv_sec * 1000L + wait->tv_usec / 1000L + 1)));
    } else {
        select(count, &readers, &writers, nullptr, wait);
    }
    // Needed after a wait without traffic too, since c-ares handles its timeouts here.
    ares_process(channel, &readers, &writers);
}

std::string DnsNodeAddress(const ares_addrinfo_node* node)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (node->ai_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(node->ai_addr)->sin_addr, text, sizeof text);
    else if (node->ai_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(node->ai_addr)->sin6_addr, text, sizeof text);
    // Still all zeros for another family, hence empty.
    return text;
}
