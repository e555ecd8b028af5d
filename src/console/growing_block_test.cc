#include "console/growing_block.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Bytes in which a page lost, doubled or moved shows.
char byte_at(std::size_t i) { return static_cast<char>(i * 131 + i / 4096); }

// Each step makes room for `size` bytes keeping the first `used`, which hold byte_at. Growth from
// nothing, within the heap, across the move to a mapping at 1 MiB, and from mapping to mapping.
struct Growth {
  const char* name;
  std::vector<std::size_t> sizes;
  std::size_t used_part;  // of each step's old capacity that is kept, in 1/8
};

const Growth kGrowths[] = {
    {"from nothing", {1}, 0},
    {"within the heap", {100, 256, 257, 5000, 70000}, 8},
    {"to just below the move", {1000, kMiB - 1}, 8},
    {"across the move, exactly", {kMiB / 2, kMiB}, 8},
    {"across the move and a huge page", {kMiB - 1, 2 * kMiB + 1}, 8},
    {"across the move, far", {4096, 9 * kMiB}, 8},
    {"mapping to mapping", {3 * kMiB, 3 * kMiB + 1, 17 * kMiB}, 8},
    {"keeping part of it", {1000, 3 * kMiB, 20 * kMiB}, 5},
    {"a smaller size keeps what there is", {5 * kMiB, 100, 5 * kMiB}, 8},
};

TEST(GrowingBlock, KeepsWhatItHoldsAsItGrows) {
  for (const Growth& g : kGrowths) {
    SCOPED_TRACE(g.name);
    GrowingBlock block;
    std::size_t used = 0;
    for (std::size_t size : g.sizes) {
      const std::size_t kept = used * g.used_part / 8;
      block.reserve(size, kept);
      ASSERT_NE(block.data(), nullptr);
      ASSERT_GE(block.capacity(), size);
      for (std::size_t i = 0; i < kept; ++i) {
        ASSERT_EQ(block.data()[i], byte_at(i)) << "byte " << i << " after room for " << size;
      }
      // The whole capacity can be written, and is, for the next step.
      for (std::size_t i = kept; i < block.capacity(); ++i) block.data()[i] = byte_at(i);
      used = block.capacity();
    }
  }
}

// Room grows at least twice over, so a line read in small pieces costs few moves.
TEST(GrowingBlock, GrowsAtLeastTwiceOver) {
  GrowingBlock block;
  std::size_t moves = 0;
  for (std::size_t size = 1; size <= 64 * kMiB; size += 4096) {
    const std::size_t before = block.capacity();
    block.reserve(size, 0);
    if (block.capacity() != before) {
      ++moves;
      EXPECT_GE(block.capacity(), 2 * before);
    }
  }
  EXPECT_LE(moves, 20u);
}

#ifdef __linux__
// The kilobytes of transparent huge pages in the mapping of this process that holds `address`,
// from /proc/self/smaps; -1 when it is not found.
long huge_page_kib_at(const void* address) {
  std::ifstream smaps("/proc/self/smaps");
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream head(line);
    if (head >> std::hex >> start >> dash >> end && dash == '-') {
      inside = start <= at && at < end;
    } else if (inside && line.rfind("AnonHugePages:", 0) == 0) {
      return std::stol(line.substr(14));
    }
  }
  return -1;
}

bool huge_pages_on_advice() {
  std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string modes;
  std::getline(setting, modes);
  return modes.find("[always]") != std::string::npos ||
         modes.find("[madvise]") != std::string::npos;
}

// What a line held when it moved to a mapping is copied into huge pages: a page first written
// before the mapping was advised would stay a small one, and so would the rest of its 2 MiB.
TEST(GrowingBlock, TheMoveToAMappingCopiesIntoHugePages) {
  if (!huge_pages_on_advice()) GTEST_SKIP() << "this system gives no huge pages on advice";
  // A system may have no huge page free at the moment (its memory fragmented, compaction off):
  // a mapping of the test's own, advised before it is written, shows whether it gives one now.
  void* probe = mmap(nullptr, 4 * kMiB, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(probe, MAP_FAILED);
  const std::size_t past = reinterpret_cast<std::uintptr_t>(probe) % (2 * kMiB);
  char* aligned = static_cast<char*>(probe) + (past == 0 ? 0 : 2 * kMiB - past);
  madvise(aligned, 2 * kMiB, MADV_HUGEPAGE);
  std::memset(aligned, 1, 2 * kMiB);
  const long probe_kib = huge_page_kib_at(aligned);
  munmap(probe, 4 * kMiB);
  if (probe_kib < 2048) GTEST_SKIP() << "this system has no huge page to give now";
  GrowingBlock block;
  block.reserve(100000, 0);
  std::memset(block.data(), '7', 100000);
  block.reserve(3 * kMiB, 100000);
  EXPECT_EQ(block.data()[99999], '7');
  EXPECT_GE(huge_page_kib_at(block.data()), 2048);
}
#endif

}  // namespace
