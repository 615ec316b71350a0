// The updater's command line, built from one account.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CaseName.h"
#include "UpdaterCommandLine.h"

namespace {

// One account and the line it must give; fill changes only the fields that matter to the case, on
// a default account.
struct LineCase {
  const char* what;
  std::function<void(TAccount&)> fill;
  std::string expected;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.what;
}

class UpdaterCommandLineTest : public ::testing::TestWithParam<LineCase> {};

// The whole text is compared, so the order of the options and each blank between or behind them
// count.
TEST_P(UpdaterCommandLineTest, HoldsTheSetOptionsInOrder) {
  TAccount account;
  GetParam().fill(account);
  const ShortString<255> line = UpdaterCommandLine(account);
  EXPECT_EQ(line.Text(), GetParam().expected);
  EXPECT_EQ(line.Length(), GetParam().expected.size());
}

// As long as a host field can hold, so nothing is cut on Assign. Being at namespace scope, it can
// be used in the lambda below without a capture.
const std::string k70(70, 'x');

INSTANTIATE_TEST_SUITE_P(
    Accounts, UpdaterCommandLineTest,
    ::testing::Values(
        // Ten characters in each text: 102 in all.
        LineCase{"EveryOptionIs102Characters",
                 [](TAccount& a) {
                   a.Host.Assign("host.nerdy");
                   a.MxHost.Assign("mx.example");
                   a.BackMx = 1;
                   a.ProxyServ.Assign("proxy.here");
                   a.ProxyPort.Set(80);
                   a.Debug = 1;
                   // Debug and Static each bring a blank before and one behind, which gives the
                   // two blanks between them and the one at the end.
                   a.Static = 1;
                 },
                 "--host host.nerdy --mxhost mx.example --backmx --proxyserv proxy.here"
                 " --poxyport 80 --debug  --static "},
        LineCase{"HostOnly", [](TAccount& a) { a.Host.Assign("abcdefghij"); }, "--host abcdefghij"},
        LineCase{"NothingAtAll", [](TAccount&) {}, "--host "},
        LineCase{"EmptyHostWithMxHost", [](TAccount& a) { a.MxHost.Assign("mx"); },
                 "--host  --mxhost mx"},
        LineCase{"BackupMxWithoutMxHost",
                 [](TAccount& a) {
                   a.Host.Assign("h");
                   a.BackMx = 255;  // any non-zero byte is set
                 },
                 "--host h --backmx"},
        LineCase{"PortWithoutProxyServer",
                 [](TAccount& a) {
                   a.Host.Assign("h");
                   // The port option depends on the port alone, not on a proxy server being set.
                   a.ProxyPort.Set(8080);
                 },
                 "--host h --poxyport 8080"},
        LineCase{"PortZeroOrNegativeIsLeftOut",
                 [](TAccount& a) {
                   a.Host.Assign("h");
                   a.ProxyServ.Assign("p");
                   // Only the negative port is set here; zero is what an untouched account has, as
                   // in HostOnly, whose line shows no port either.
                   a.ProxyPort.Set(-5);
                 },
                 "--host h --proxyserv p"},
        LineCase{"LargestPort",
                 [](TAccount& a) {
                   a.Host.Assign("h");
                   // The highest value of the signed 16-bit field.
                   a.ProxyPort.Set(32767);
                 },
                 "--host h --poxyport 32767"},
        LineCase{"DebugEndsInABlank",
                 [](TAccount& a) {
                   a.Host.Assign("h");
                   // Any non-zero byte sets the option, and its trailing blank stays even when
                   // nothing follows.
                   a.Debug = 2;
                 },
                 "--host h --debug "},
        LineCase{"CutAt255InsideThePortOption",
                 [](TAccount& a) {
                   // The host option takes 7 + 70 = 77 characters, the mail host 10 + 70 more
                   // (157), --backmx 9 (166) and the proxy server 13 + 70 (249). That leaves room
                   // for 6, so the port option is cut to " --pox".
                   a.Host.Assign(k70);
                   a.MxHost.Assign(k70);
                   a.BackMx = 1;
                   a.ProxyServ.Assign(k70);
                   a.ProxyPort.Set(1234);
                   // The line is full by now, so these two options leave no trace in it.
                   a.Debug = 1;
                   a.Static = 1;
                 },
                 "--host " + k70 + " --mxhost " + k70 + " --backmx --proxyserv " + k70 + " --pox"}),
    CaseName<LineCase>);

}  // namespace
