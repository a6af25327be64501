/*
 * Loads pictures from the network into the image on a node. RemoteImage goes from the original
 * sprite to the cached picture and then to the downloaded one, while RemoteSprite simply
 * downloads. A failed request or an undecodable body yields no picture, and Show then leaves the
 * image as it is.
 */
#include "game/startup/views/RemoteImage.h"

#include "engine/assets/ImageFile.h"
#include "engine/net/Http.h"
#include "engine/ui/Image.h"
#include "game/core/util/MyUtils.h"

namespace game {

REGISTER_COMPONENT(RemoteImage);
REGISTER_COMPONENT(RemoteSprite);

namespace {

std::optional<Bitmap> PictureOf(const Http::Request& request) {
  return request.Result().Ok() ? DecodeImage(request.Result().body) : std::nullopt;
}

void Show(Node& node, std::optional<Bitmap> picture) {
  Image* image = node.Get<Image>();
  if (image && picture) image->SetSprite(SpriteOfBitmap(std::move(*picture)));
}

}  // namespace

// Kept so that a reused node can drop the last address's picture before the next one arrives.
void RemoteImage::OnCreated() {
  if (const Image* image = GetNode().Get<Image>()) m_OriginSprite = image->GetSprite();
}

void RemoteImage::LoadImageFromURL(std::string url, int minSize) {
  download.Stop();  // Or a slow answer for the last address would replace this one's picture.
  if (m_OriginSprite) GetNode().Require<Image>().SetSprite(m_OriginSprite);
  if (url.empty()) return;
  LoadImageFromCache(url);
  // The routine takes its own copy of the address, since this method returns while the download is
  // still waiting.
  download = StartRoutine(Download(std::move(url), minSize));
}

void RemoteImage::LoadImageFromCache(std::string_view url) {
  Show(GetNode(), MyUtils::LoadImageCache(url));
}

Routine RemoteImage::Download(std::string url, int minSize) {
  const Http::Request request = Http::Get(url);
  co_await Until([&] { return request.IsDone(); });
  std::optional<Bitmap> picture = PictureOf(request);
  // With a `minSize` of 10, a picture 10 pixels wide is refused and one of 11 passes. A refused
  // picture is not cached, and what was shown before stays.
  if (!picture || picture->width <= minSize) {
    co_return Log::Error("Remote image download fail: {}", request.Result().error);
  }
  // Cached first, because the next line moves the picture away.
  MyUtils::CacheImage(*picture, url);
  Show(GetNode(), std::move(picture));
}

void RemoteSprite::StartDownloadAgain() {
  if (!url.empty()) StartRoutine(Download());
}

Routine RemoteSprite::Download() {
  const Http::Request request = Http::Get(url);
  co_await Until([&] { return request.IsDone(); });
  Show(GetNode(), PictureOf(request));
}

}  // namespace game
