#include "engine/render/TextureMemory.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::TextureMemory {
namespace {

#ifdef __GLIBC__
/// The C library takes larger blocks straight from the kernel, and gives them back when freed.
constexpr size_t kLargestHeapBlock = 32 << 20;
constexpr size_t kDefaultThreshold = 128 << 10;
constexpr size_t kBlock = 16 << 20;
constexpr size_t kPage = 4096;
constexpr int kToucherCount = 3;

bool keeping = false;
size_t keptTrim = kDefaultThreshold;
/// Of the C library.
constexpr int kDefaultMmapMax = 65536;

/// What a driver drawing in software asks of the C library for a texture of that size: its rows
/// laid out on 64 bytes and padded to four, aligned to 64.
constexpr size_t kDriverAlignment = 64;
constexpr int kDriverRows = 4;

size_t DriverBytes(int width, int height) {
  const size_t rowBytes = (size_t{4} * width + kDriverAlignment - 1) / kDriverAlignment;
  return rowBytes * kDriverAlignment * ((height + kDriverRows - 1) / kDriverRows * kDriverRows);
}

/// For an aligned block, the C library looks for a chunk larger by the alignment and the least
/// chunk, and cuts the ends off. A plain block of that larger size is found the same way, in the
/// same gap of the heap, and freed just before the texture is made, it is the gap that the texture
/// is given. A block of another size would find another gap, maybe one given back to the system
/// since, and an aligned one could not join its ends again once something else had taken them.
constexpr size_t kChunkHeader = sizeof(size_t);
constexpr size_t kChunkGrain = 16;
constexpr size_t kLeastChunk = 32;

size_t AlignedAsking(size_t bytes) {
  const size_t chunk = (bytes + kChunkHeader + kChunkGrain - 1) / kChunkGrain * kChunkGrain;
  return chunk + kDriverAlignment + kLeastChunk;
}

void SetThresholds(size_t mmap, size_t trim) {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(mmap));
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(trim));
  keptTrim = trim;
}

/// While it lives, every block comes from a heap and a freed one stays there, larger ones too,
/// whatever thread takes or frees it: so only for a call or two.
class FromTheHeap {
 public:
  FromTheHeap() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
  }
  FromTheHeap(const FromTheHeap&) = delete;
  ~FromTheHeap() {
    mallopt(M_MMAP_MAX, kDefaultMmapMax);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keptTrim));
  }
};

/// Held while freed memory goes back to the system.
std::mutex& Trimming() {
  static std::mutex trimming;
  return trimming;
}

std::vector<std::future<void>>& Touchers() {
  static std::vector<std::future<void>> touchers;
  return touchers;
}

/// A block is freed as soon as it is touched, so the first pages can take it while the rest are
/// still being touched.
void Touch(const std::vector<char*>& blocks) {
  for (char* block : blocks) {
    for (size_t offset = 0; offset < kBlock; offset += kPage) block[offset] = 0;
    std::free(block);
  }
}
#endif

}  // namespace

void Reserve([[maybe_unused]] size_t bytes) {
#ifdef __GLIBC__
  keeping = true;
  SetThresholds(kLargestHeapBlock, bytes + kLargestHeapBlock);
  // Taken here, so that they lie together in the heap of the thread that makes textures.
  std::vector<std::vector<char*>> shares(kToucherCount);
  for (size_t block = 0; block * kBlock < bytes; ++block) {
    shares[block % kToucherCount].push_back(static_cast<char*>(std::malloc(kBlock)));
  }
  for (auto& share : shares) {
    Touchers().push_back(std::async(std::launch::async, Touch, std::move(share)));
  }
#endif
}

void Release() {
#ifdef __GLIBC__
  keeping = false;
  for (auto& toucher : Touchers()) toucher.wait();
  Touchers().clear();
  SetThresholds(kDefaultThreshold, kDefaultThreshold);
  malloc_trim(0);
#endif
}

void GiveBack(bool here) {
#ifdef __GLIBC__
  if (keeping) return;
  static std::atomic<int> due{0};
  if (due++ > 0) return;  // Under way beside the frames, and it goes again.
  if (here) {
    const std::scoped_lock trimming{Trimming()};
    malloc_trim(0);
    due = 0;
    return;
  }
  std::thread{[] {
    do {
      due = 1;
      const std::scoped_lock trimming{Trimming()};
      malloc_trim(0);
    } while (--due > 0);
  }}.detach();
#endif
}

Ahead::Ahead([[maybe_unused]] int width, [[maybe_unused]] int height) {
#ifdef __GLIBC__
  // The reserve serves while it is kept.
  if (keeping) return;
  const size_t bytes = AlignedAsking(DriverBytes(width, height));
  {
    const FromTheHeap fromTheHeap;
    block = std::malloc(bytes);
  }
  if (!block) return;
  touching = std::async(std::launch::async, [block = static_cast<char*>(block), bytes] {
    for (size_t offset = 0; offset < bytes; offset += kPage) block[offset] = 0;
  });
#endif
}

Ahead::~Ahead() {
  if (touching.valid()) touching.wait();
  std::free(block);
}

bool Ahead::Touched() const {
  return !touching.valid() ||
         touching.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

bool Ahead::Into(const std::function<void()>& make) {
#ifdef __GLIBC__
  // Given back to the system between the two calls below, the memory would be fresh again.
  const std::unique_lock trimming{Trimming(), std::try_to_lock};
  if (!trimming) return false;
  if (touching.valid()) touching.wait();
  const FromTheHeap fromTheHeap;
  std::free(std::exchange(block, nullptr));
#endif
  make();
  return true;
}

}  // namespace engine::TextureMemory
