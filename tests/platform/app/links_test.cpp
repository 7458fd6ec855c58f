// Opening links: refusals name the real reason, and the system opener
// leaves no zombie processes behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>

#include "platform/app/application.h"
#include "platform/core/log.h"

using namespace engine;

namespace {

TEST(Links, ARefusalNamesTheRealReason) {
  struct Case {
    const char* url;
    const char* why;  // "" when the link is opened
  } cases[] = {
      {"https://a b", "it contains a blank"},
      {"https://a\tb", "it contains a control character"},
      {"ftp://example.org", "its scheme \"ftp\" is not http, https or market"},
      {"example.org", "it has no scheme"},
      {"https:", "nothing follows the scheme"},
      {"https://example.org/a?b=c", ""},
      {"market://details?id=x", ""},
  };
  for (const auto& c : cases) {
    Log log;
    log.SetEcho(false);
    Application app(log);
    bool opened = app.OpenURL(c.url);
    EXPECT_EQ(opened, std::string(c.why).empty()) << c.url;
    if (*c.why) {
      EXPECT_EQ(log.Count(std::string("Refused to open link \"") + c.url + "\": " + c.why), 1u) << c.url;
    }
  }
}

TEST(Links, TheSystemOpenerLeavesNoZombieBehind) {
  auto opener = SystemLinkOpener("true");  // a stand-in that exits at once
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(opener("https://example.org"));
  // Every child of this process has been reaped: none is left to wait for.
  int status;
  errno = 0;
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  EXPECT_FALSE(SystemLinkOpener("no-such-opener-program")("https://example.org"));
}

}  // namespace
