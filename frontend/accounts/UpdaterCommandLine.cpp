/*
 * Builds the updater's argument text by appending one option after another to a line that holds at
 * most 255 characters.
 */
#include "UpdaterCommandLine.h"

#include <string>

namespace {
// The updater's own spelling, blanks included ("poxyport" is what it reads).
constexpr char kHost[] = "--host ";
constexpr char kMxHost[] = " --mxhost ";
constexpr char kBackMx[] = " --backmx";
constexpr char kProxyServ[] = " --proxyserv ";
constexpr char kProxyPort[] = " --poxyport ";
constexpr char kDebug[] = " --debug ";
constexpr char kStatic[] = " --static ";
}  // namespace

ShortString<255> UpdaterCommandLine(const TAccount& account) {
  ShortString<255> line(kHost);
  line.Append(account.Host.Text());
  if (!account.MxHost.Empty()) {
    line.Append(kMxHost);
    line.Append(account.MxHost.Text());
  }
  if (IsSet(account.BackMx)) line.Append(kBackMx);
  if (!account.ProxyServ.Empty()) {
    line.Append(kProxyServ);
    line.Append(account.ProxyServ.Text());
  }
  // Zero or a negative number leaves the option out, and the test does not look at the proxy host:
  // a port of 8080 gives " --poxyport 8080" even when ProxyServ is empty.
  if (account.ProxyPort.Get() > 0) {
    line.Append(kProxyPort);
    line.Append(std::to_string(account.ProxyPort.Get()));
  }
  if (IsSet(account.Debug)) line.Append(kDebug);
  if (IsSet(account.Static)) line.Append(kStatic);
  return line;
}
