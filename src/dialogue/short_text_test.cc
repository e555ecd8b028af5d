/*
 * Compares text gathered in place with a plain string built alongside it, and checks that a room
 * too small stops the writing. Both tests write pieces, numbers and runs into a room, then look at
 * the guard bytes behind it. The room must outlive the text, which holds only a pointer into it.
 */
#include "dialogue/short_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

// A room of `size` bytes with guard bytes behind it, which no write may touch.
struct Room {
  static constexpr std::size_t kGuard = 64;
  explicit Room(std::size_t size) : size(size), bytes(size + kGuard, '#') {}
  std::string text(const ShortText& text) const { return bytes.substr(0, text.size()); }
  bool guard_untouched() const { return bytes.substr(size) == std::string(kGuard, '#'); }
  std::size_t size;
  std::string bytes;
};

TEST(ShortText, PiecesOfEveryLengthAndNumbersOfEveryWidth) {
  Room room(ShortText::kRoom);
  ShortText text(&room.bytes[0], room.size);
  std::string expected;
  const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
  // Lengths 0 to 36 pass through each copying branch; they take 666 of the 1024 bytes, and the
  // whole text 873.
  for (std::size_t n = 0; n <= alphabet.size(); ++n) {
    text.write(std::string_view(alphabet).substr(0, n));
    expected += alphabet.substr(0, n);
  }
  for (std::uint64_t value : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{10}, std::uint64_t{99},
                              std::uint64_t{100}, std::uint64_t{1234567}, std::uint64_t{10000000},
                              std::uint64_t{99999999}, std::uint64_t{100000000},
                              std::uint64_t{1000000000000000000}, std::uint64_t{10000000000000000000u},
                              std::numeric_limits<std::uint64_t>::max()}) {
    text.write_number(value);
    text.write("|");
    expected += std::to_string(value) + "|";
  }
  // Runs up to 16 set 16 bytes, so the bar after a run of 1 must overwrite the second of them.
  for (std::size_t count : {0, 1, 15, 16, 17, 40}) {
    text.write_repeated('9', count);
    text.write("|");
    expected += std::string(count, '9') + "|";
  }
  EXPECT_TRUE(text.fits());
  EXPECT_EQ(room.text(text), expected);
  EXPECT_TRUE(room.guard_untouched());
}

// A write that would run past the room is not made, nor any after it, and the text says so.
TEST(ShortText, WhatDoesNotFitIsNotWritten) {
  for (std::size_t size : {0, 5, 8, 16, 20}) {
    SCOPED_TRACE(size);
    Room room(size);
    ShortText text(&room.bytes[0], room.size);
    text.write("abcd");
    // With 20 bytes, 16 are left for 20 digits: the number is refused, and so is the later "e",
    // though it would fit.
    text.write_number(std::numeric_limits<std::uint64_t>::max());
    text.write_repeated('0', 3);
    text.write("e");
    EXPECT_FALSE(text.fits());
    EXPECT_LE(text.size(), size);
    EXPECT_TRUE(room.guard_untouched());
  }
}

}  // namespace
