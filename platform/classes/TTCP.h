// The TCP/IP stack as the program sees it: the source of the local address. When
// no IPv4 socket can be made at its creation, the component says so once in the
// error box and gives the empty text for every address read afterwards.
#pragma once

#include <string>

#include "TComponent.h"

class TTCP : public TComponent {
 public:
  ZARN_CLASS(TTCP, TComponent);

  explicit TTCP(TComponent* owner);
  // For a stack whose IPv4 support has been probed already.
  TTCP(TComponent* owner, bool ipv4Available);

  // Read afresh from the stack on every call: the address may change while the program runs.
  std::string GetLocalIPAddress() const;

 private:
  bool ipv4Available_;
};
