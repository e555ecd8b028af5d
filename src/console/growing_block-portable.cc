// The block from realloc, which on most systems moves a large block by remapping its pages.
#include <algorithm>
#include <cstdlib>
#include <new>

#include "console/growing_block.h"

GrowingBlock::~GrowingBlock() { std::free(data_); }

void GrowingBlock::reserve(std::size_t size, std::size_t) {
  if (size <= capacity_) return;
  const std::size_t capacity = std::max({size, 2 * capacity_, std::size_t{256}});
  void* grown = std::realloc(data_, capacity);
  if (grown == nullptr) throw std::bad_alloc();
  data_ = static_cast<char*>(grown);
  capacity_ = capacity;
}
