/*
 * Runs the HTTP client against a scripted local peer and checks the order of answers, encoding,
 * downloads, time limits, cancelling, holding and going offline. Requests make progress on their
 * own, but callbacks run only inside Pump, so the tests first wait and then pump before they look
 * at results.
 */
#include "engine/net/Http.h"

#include "tests/support/OwnRun.h"
#include "tests/support/net/ScriptedPeer.h"

namespace engine::Http {
namespace {

using namespace testing;

class HttpTest : public test::OwnRun {
 protected:
  // Waits until no request at all is busy, not just this one, then pumps once to deliver the
  // answers.
  static Response Finish(const Request& request) {
    WaitWhileBusy();
    Pump();
    EXPECT_TRUE(request.IsDone());
    return request.Result();
  }

  test::ScriptedPeer peer;
};

TEST_F(HttpTest, AnswersArriveOnlyInAPumpAndInTheOrderOfAsking) {
  peer.On("/a", {.status = 302, .body = "moved", .headers = "Location: /b\r\n"});
  peer.On("/b", {.body = "B"});
  std::vector<std::string> heard;
  const auto note = [&](const Response& response) { heard.push_back(response.body); };
  // The redirect is followed, so the callback sees "B" and not "moved". The request made inside
  // the callback fails, but its answer is held back until the next Pump, which makes the third
  // entry.
  Get(peer.Url("/a"), {}, [&](const Response& response) {
    note(response);
    Get("nonsense", {}, note);
  });
  Get(peer.Url("/absent"), {}, note);
  WaitWhileBusy();
  EXPECT_THAT(heard, IsEmpty());
  Pump();
  EXPECT_THAT(heard, ElementsAre("B", "Not found"));
  Pump();
  EXPECT_THAT(heard, SizeIs(3));
}

TEST_F(HttpTest, AFormAndItsHeadersCannotSmuggleAnything) {
  peer.On("/login", {});
  // The line break inside the value is dropped, so the peer receives a single header, "X-Key:
  // kEvil: 1", and no separate Evil header.
  const Options options{.headers = {{"X-Key", "k\r\nEvil: 1"}}};
  EXPECT_TRUE(Finish(Post(peer.Url("/login"), {{"name", "é &x=1/~-._"}, {"e", ""}}, options)).Ok());
  const auto request = peer.Requests().at(0);
  // Bytes outside the unreserved set are percent-encoded one by one: é is two bytes in UTF-8 and
  // becomes %C3%A9. An empty value keeps its equals sign.
  EXPECT_EQ(request.body, "name=%C3%A9%20%26x%3D1%2F~-._&e=");
  EXPECT_THAT(request.head, HasSubstr("\r\nX-Key: kEvil: 1\r\n"));
}

TEST_F(HttpTest, AFailedDownloadLeavesTheOldFileAndNothingElse) {
  const std::string body(1000, 'x');
  // Each pair breaks the download in a different way. The trickling answer is held to a least
  // rate, the size limit of 999 is one byte short of the body, and the redirect leads to a file
  // URL.
  const std::pair<test::ScriptedPeer::Answer, Options> failures[] = {
      {{.status = 404, .body = body}, {}},
      {{.body = body, .cutAfter = 10}, {}},
      {{.body = body, .stallAfter = 10}, {.stallTimeout = 0.05f}},
      {{.body = body, .stallAfter = 10, .trickle = std::chrono::milliseconds{20}},
       {.stallTimeout = 0.2f, .leastBytesPerSecond = 100}},
      {{.body = body, .stallAfter = 10}, {.timeout = 0.05f, .stallTimeout = 0}},
      {{.body = body}, {.mostBytes = 999}},
      {{.status = 302, .headers = "Location: file:///etc/passwd\r\n"}, {}},
  };
  const auto file = folder / "map.zip";
  Files::Write(file, "old");
  for (const auto& [answer, options] : failures) {
    peer.On("/map.zip", answer);
    EXPECT_FALSE(Finish(Download(peer.Url("/map.zip"), file, options)).Ok());
    EXPECT_EQ(Files::Read(file), "old");
  }
  peer.On("/map.zip", {.body = body});
  EXPECT_TRUE(Finish(Download(peer.Url("/map.zip"), file)).Ok());
  EXPECT_EQ(Files::Read(file), body);
  EndRun();
  // The one entry is map.zip, so no failed attempt left a partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator{folder.Path()}, {}), 1);
}

TEST_F(HttpTest, ASlowButSteadyTransferArrivesWhole) {
  const std::string body(200, 'x');
  peer.On("/slow", {.body = body, .stallAfter = 0, .trickle = std::chrono::milliseconds{1}});
  const Response response =
      Finish(Get(peer.Url("/slow"), {.stallTimeout = 1, .leastBytesPerSecond = 20}));
  EXPECT_TRUE(response.Ok()) << response.error;
  EXPECT_EQ(response.body, body);
}

TEST_F(HttpTest, ProgressShowsMidwayAndCancellingSilencesTheCallback) {
  peer.On("/big", {.body = std::string(1000, 'x'), .stallAfter = 250});
  Request request = Get(peer.Url("/big"), {}, [](const Response&) { ADD_FAILURE(); });
  while (request.BytesReceived() < 250 && !request.IsDone()) Pump();
  // 250 of 1000 bytes have come, and the peer sends no more, so the share stays at exactly 0.25.
  EXPECT_EQ(request.Progress(), 0.25f);
  EXPECT_TRUE(IsBusy());
  request.Cancel();
  EXPECT_FALSE(IsBusy());
  // Finish pumps once more, which would run the callback, and so fail the test, if cancelling had
  // not silenced it.
  EXPECT_FALSE(Finish(request).Ok());
}

TEST_F(HttpTest, HeldRequestsGoInTheirOrderWhenTheHoldEndsAndACancelledOneNever) {
  for (const char* path : {"/a", "/b", "/c"}) peer.On(path, {});
  Hold(true);
  const Request a = Get(peer.Url("/a"));
  Request b = Get(peer.Url("/b"));
  const Request c = Get(peer.Url("/c"));
  // Cancelled while still held, so the peer must never hear of it.
  b.Cancel();
  Pump();
  EXPECT_FALSE(a.IsDone());
  EXPECT_THAT(peer.Requests(), IsEmpty());
  Hold(false);
  EXPECT_TRUE(Finish(a).Ok());
  EXPECT_TRUE(Finish(c).Ok());
  EXPECT_THAT(peer.Requests(), ElementsAre(Field(&test::ScriptedPeer::Heard::target, "/a"),
                                           Field(&test::ScriptedPeer::Heard::target, "/c")));
}

TEST_F(HttpTest, OfflineAndForeignSchemesFail) {
  peer.On("/a", {});
  EXPECT_FALSE(Finish(Get("file:///etc/passwd")).Ok());
  const Request inFlight = Get(peer.Url("/a"));
  // Going offline has to fail the request already started as well as the one made afterwards.
  SetOnline(false);
  EXPECT_FALSE(Finish(inFlight).Ok());
  EXPECT_FALSE(Finish(Get(peer.Url("/a"))).Ok());
  SetOnline(true);
  EXPECT_TRUE(Finish(Get(peer.Url("/a"))).Ok());
}

}  // namespace
}  // namespace engine::Http
