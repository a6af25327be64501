/*
 * Serves a folder of the test's own run over HTTP and checks the answers to real requests. The
 * host is up before a test writes its files, so it must find files added later.
 */
#include "server/ContentHost.h"

#include "engine/net/Http.h"
#include "tests/support/OwnRun.h"

namespace server {
namespace {

using namespace engine;

class ContentHostTest : public test::OwnRun {
 protected:
  // Blocks until the request is done; the result is read only after the wait and the pump.
  static Http::Response Finish(const Http::Request& request) {
    Http::WaitWhileBusy();
    Http::Pump();
    return request.Result();
  }

  ContentHost host{folder / "host"};
};

TEST_F(ContentHostTest, ServesAnArchiveAndItsLengthOverOneConnection) {
  const std::string archive = std::string(3'000'000, 'z') + "end";
  Files::Write(folder / "host/ver3.0.2/map 2.zip", archive);
  const std::string url = host.Url() + "/ver3.0.2/map%202.zip?time=";

  const Http::Response head = Finish(Http::Head(url));
  EXPECT_EQ(head.contentLength, archive.size());
  EXPECT_EQ(head.Header("content-type"), "application/zip");
  EXPECT_EQ(Finish(Http::Head(host.Url() + "/absent")).status, 404);
  // Compared as a bool, so a mismatch doesn't print two strings of 3,000,003 bytes.
  EXPECT_TRUE(Finish(Http::Get(url)).body == archive);
  EXPECT_EQ(Finish(Http::Post(url, {{"a", "b"}})).status, 405);
}

TEST_F(ContentHostTest, ServesNothingButPlainFilesInsideItsFolder) {
  // The folder's name begins with "host" too, so comparing path prefixes as plain text would let
  // it through.
  const auto secret = folder / "host-private/secret";
  Files::Write(secret, "secret");
  Files::Write(folder / "host/sub/file", "public");
  create_symlink(secret, folder / "host/link");
  // Escaped slashes and dots, a link leading out, an absolute path, a NUL after a real file's
  // name, a cut-off escape and two folders: each gets the same 404.
  for (const std::string& path : std::vector<std::string>{
           "/..%2fhost-private/secret", "/sub%2f%2e%2e%2f%2e%2e%2fhost-private/secret", "/link",
           "/" + secret.string(), "/sub/file%00.zip", "/sub/file%", "/sub", "/"}) {
    EXPECT_EQ(Finish(Http::Get(host.Url() + path)).status, 404) << path;
  }
}

TEST_F(ContentHostTest, ATakenPortIsAnError) {
  // The outer parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_THROW((ContentHost{folder.Path(), {.port = host.Port()}}), std::runtime_error);
}

}  // namespace
}  // namespace server
