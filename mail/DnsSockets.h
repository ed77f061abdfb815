#pragma once
// The system's side of a c-ares channel: waiting on its sockets, an address as text
// (DnsSocketsPosix.cpp, DnsSocketsWin.cpp).

#include <ares.h>

#include <string>

// Waits at most `timeoutMs` for the channel's sockets, then lets c-ares handle what came (and
// its own timeouts).
void ProcessDnsChannel(ares_channel channel, int timeoutMs);

// The address of a node of ares_getaddrinfo's answer as text ("192.0.2.1", "2001:db8::1");
// empty for another family.
std::string DnsNodeAddress(const ares_addrinfo_node* node);
