/*
 * Walks the system's list of interface addresses and reports whether a running, non-loopback one
 * has a usable IPv4 or IPv6 address.
 */
#include "platform/services/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace engine {
namespace {

bool routable(const sockaddr* address) {
    // getifaddrs may list an interface with no address at all.
    if (!address) return false;
    if (address->sa_family == AF_INET) {
        auto* in = reinterpret_cast<const sockaddr_in*>(address);
        // Converted to host byte order so the shifts below see the first octet at the top.
        unsigned long a = ntohl(in->sin_addr.s_addr);
        bool link_local = (a >> 16) == 0xA9FE;  // 169.254/16
        bool loopback = (a >> 24) == 127;
        return !link_local && !loopback && a != 0;
    }
    if (address->sa_family == AF_INET6) {
        auto* in6 = reinterpret_cast<const sockaddr_in6*>(address);
        const unsigned char* b = in6->sin6_addr.s6_addr;
        // The mask keeps the top two bits of the second byte, so fe80 to febf all match the
        // fe80::/10 prefix.
        bool link_local = b[0] == 0xfe && (b[1] & 0xc0) == 0x80;
        return !link_local && !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr) &&
               !IN6_IS_ADDR_UNSPECIFIED(&in6->sin6_addr);
    }
    return false;
}

}  // namespace

bool network_interface_up() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Stops at the first match, so a later interface cannot overwrite a true result.
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        unsigned flags = i->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            up = routable(i->ifa_addr);
        }
    }
    freeifaddrs(list);
    return up;
}

}  // namespace engine
