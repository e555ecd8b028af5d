// On Linux a long line lives in a mapping of its own, aligned to 2 MiB and advised for huge
// pages before any byte of it is written, so that filling it takes a page fault every 2 MiB
// rather than every 4 KiB; it grows by mremap, which moves its pages to a new aligned place
// without copying them. A short line stays in memory from malloc.
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "console/growing_block.h"

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// From a mebibyte on, the size in which a long line is read into itself, a block is a mapping:
// such a line goes to huge pages with its first long read, not through a mebibyte of small pages,
// a fault each, that would then be copied.
constexpr std::size_t kMappedFrom = std::size_t{1} << 20;

std::size_t round_up(std::size_t size) { return (size + kHugePage - 1) / kHugePage * kHugePage; }

// An address range of `size` bytes aligned to a huge page, reserved and not yet usable; nullptr
// when there is none.
char* reserve_aligned(std::size_t size) {
  void* range = mmap(nullptr, size + kHugePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (range == MAP_FAILED) return nullptr;
  char* start = static_cast<char*>(range);
  const std::size_t past = reinterpret_cast<std::uintptr_t>(start) % kHugePage;
  char* aligned = start + (past > 0 ? kHugePage - past : 0);
  if (aligned > start) munmap(start, static_cast<std::size_t>(aligned - start));
  const std::size_t tail = static_cast<std::size_t>(start + size + kHugePage - (aligned + size));
  if (tail > 0) munmap(aligned + size, tail);
  return aligned;
}

}  // namespace

GrowingBlock::~GrowingBlock() {
  if (mapped_) {
    munmap(data_, capacity_);
  } else {
    std::free(data_);
  }
}

void GrowingBlock::reserve(std::size_t size, std::size_t used) {
  if (size <= capacity_) return;
  const std::size_t wanted = std::max({size, 2 * capacity_, std::size_t{256}});
  if (wanted < kMappedFrom) {
    void* grown = std::realloc(data_, wanted);
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = wanted;
    return;
  }
  const std::size_t capacity = round_up(wanted);
  char* aligned = reserve_aligned(capacity);
  if (aligned == nullptr) throw std::bad_alloc();
  if (mapped_) {
    void* moved = mremap(data_, capacity_, capacity, MREMAP_MAYMOVE | MREMAP_FIXED, aligned);
    if (moved == MAP_FAILED) {
      munmap(aligned, capacity);
      throw std::bad_alloc();
    }
    madvise(aligned, capacity, MADV_HUGEPAGE);
  } else {
    if (mmap(aligned, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1,
             0) == MAP_FAILED) {
      munmap(aligned, capacity);
      throw std::bad_alloc();
    }
    // Advised before the copy: a page first written without the advice stays a small one.
    madvise(aligned, capacity, MADV_HUGEPAGE);
    // From malloc to a mapping: what is held is under a mebibyte, a short copy.
    if (used > 0) std::memcpy(aligned, data_, used);
    std::free(data_);
    mapped_ = true;
  }
  data_ = aligned;
  capacity_ = capacity;
}
