#include "engine/render/TextureMemory.h"

#include <cstdlib>
#include <future>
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
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes + kLargestHeapBlock));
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
  mallopt(M_MMAP_THRESHOLD, kDefaultThreshold);
  mallopt(M_TRIM_THRESHOLD, kDefaultThreshold);
  malloc_trim(0);
#endif
}

void GiveBack() {
#ifdef __GLIBC__
  if (!keeping) malloc_trim(0);
#endif
}

}  // namespace engine::TextureMemory
