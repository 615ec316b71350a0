#include "TTCP.h"

#include "ErrorBox.h"
#include "LocalAddress.h"

const TPublished& TTCP::Members() {
  static const TPublished published = Publish<TTCP>().Done();
  return published;
}

TTCP::TTCP(TComponent* owner) : TTCP(owner, Ipv4Available()) {}

TTCP::TTCP(TComponent* owner, bool ipv4Available)
    : TComponent(owner), ipv4Available_(ipv4Available) {
  if (!ipv4Available_) ErrorBox("TCP/IP support missing !");
}

std::string TTCP::GetLocalIPAddress() const {
  return ipv4Available_ ? LocalIPv4Address() : std::string();
}
