#include "game/startup/offline/CheckInternet.h"

#include "engine/net/Http.h"

namespace game::CheckInternet {

std::string GetHtmlFromUri(const std::string& resource) {
  using namespace engine;
  constexpr size_t kLength = 80;
  const Http::Request request = Http::Get(resource);
  Http::WaitWhileBusy();
  Http::Pump();

  Http::Response response = request.Result();
  if (!response.Ok() || response.status < 200 || response.status >= 299) return {};
  response.body.resize(kLength);
  return response.body;
}

}  // namespace game::CheckInternet
