// Memory for a line of any length, which grows without copying what it holds where the system
// can move pages instead.
#ifndef FRAZIONE_CONSOLE_GROWING_BLOCK_H_
#define FRAZIONE_CONSOLE_GROWING_BLOCK_H_

#include <cstddef>

class GrowingBlock {
 public:
  GrowingBlock() = default;
  ~GrowingBlock();
  GrowingBlock(const GrowingBlock&) = delete;
  GrowingBlock& operator=(const GrowingBlock&) = delete;

  char* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

  /// Makes room for at least `size` bytes, keeping the first `used` of them; throws
  /// std::bad_alloc when the memory cannot be had.
  void reserve(std::size_t size, std::size_t used);

 private:
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  // Whether the block is a mapping of its own rather than from malloc, where the system has such
  // mappings.
  [[maybe_unused]] bool mapped_ = false;
};

#endif  // FRAZIONE_CONSOLE_GROWING_BLOCK_H_
