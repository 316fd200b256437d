#pragma once
// Whether this machine has a network connection: some interface other than
// loopback is up and carries an address that is not link-local. That is
// what a phone's reachability flag reports too; it sends nothing.

namespace engine {

bool network_interface_up();

}  // namespace engine
