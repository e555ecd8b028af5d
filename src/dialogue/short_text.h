// A piece of text gathered in place, for the answer to a short number.
#ifndef FRAZIONE_DIALOGUE_SHORT_TEXT_H_
#define FRAZIONE_DIALOGUE_SHORT_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "conversion/short_number.h"

/// The answer to a short number, gathered in place in a room of the console's output buffer
/// before it is handed on in one piece. Most pieces are a few characters long: they are copied a
/// word at a time, without a call. Every write is checked against the room: one that would not
/// fit is not made, and `fits` then tells that the text is not whole.
class ShortText {
 public:
  /// The longest number text answered this way: the longest a short number may be.
  static constexpr std::size_t kLongestNumber = kShortNumberLongest;
  /// The room to ask for: labels, three components of at most 64 characters, three values of at
  /// most 20 digits and a sign, two denominators of at most 20 digits, and some to spare.
  static constexpr std::size_t kRoom = 1024;

  /// A text gathered in the `size` bytes at `room`.
  ShortText(char* room, std::size_t size) : data_(room), room_(size) {}

  void write(std::string_view text) {
    const std::size_t n = text.size();
    if (!has_room(n)) return;
    char* to = data_ + size_;
    const char* from = text.data();
    if (n >= 8 && n <= 16) {
      // Two words that overlap in the middle: no byte outside the text is read or written.
      copy_word<std::uint64_t>(to, from);
      copy_word<std::uint64_t>(to + n - 8, from + n - 8);
    } else if (n >= 4 && n < 8) {
      copy_word<std::uint32_t>(to, from);
      copy_word<std::uint32_t>(to + n - 4, from + n - 4);
    } else if (n > 0 && n < 4) {
      to[0] = from[0];
      to[n / 2] = from[n / 2];
      to[n - 1] = from[n - 1];
    } else if (n > 16) {
      std::memcpy(to, from, n);
    }
    size_ += n;
  }

  void write_repeated(char c, std::size_t count) {
    // A short run is set a whole spare width at once, without a call, which the room must hold.
    if (count <= kSpare) {
      if (!has_room(kSpare)) return;
      std::memset(data_ + size_, c, kSpare);
    } else {
      if (!has_room(count)) return;
      std::memset(data_ + size_, c, count);
    }
    size_ += count;
  }

  /// `magnitude` in plain decimal, written where it stands in the text: digits gathered
  /// elsewhere and copied over would be read back, a word at a time, from stores of a byte or
  /// two, which stalls the processor.
  void write_number(std::uint64_t magnitude) {
    const std::size_t n = digit_count(magnitude);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (magnitude < 100000000u) {
      // Up to eight digits are made at once in one word, and the word goes out whole, its
      // digits first and the rest into the spare room.
      if (!has_room(8)) return;
      const std::uint64_t digits = eight_digits(static_cast<std::uint32_t>(magnitude)) >> (8 * (8 - n));
      std::memcpy(data_ + size_, &digits, 8);
      size_ += n;
      return;
    }
#endif
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    if (!has_room(n)) return;
    char* last = data_ + size_ + n;
    size_ += n;
    while (magnitude >= 100) {
      const std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
      magnitude /= 100;
      last -= 2;
      std::memcpy(last, kPairs + pair, 2);
    }
    if (magnitude >= 10) {
      std::memcpy(last - 2, kPairs + magnitude * 2, 2);
    } else {
      last[-1] = static_cast<char>('0' + magnitude);
    }
  }

  std::size_t size() const { return size_; }
  /// Whether every write fitted in the room, so that the text is whole.
  bool fits() const { return fits_; }

 private:
  static constexpr std::size_t kSpare = 16;

  bool has_room(std::size_t n) {
    if (n > room_ - size_) fits_ = false;
    return fits_;
  }

  // How many digits `value` has in decimal: the bits it takes give the count but for one, which
  // a comparison settles.
  static std::size_t digit_count(std::uint64_t value) {
    static constexpr std::uint64_t kPowers[] = {
        1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u,
        10000000000u, 100000000000u, 1000000000000u, 10000000000000u, 100000000000000u,
        1000000000000000u, 10000000000000000u, 100000000000000000u, 1000000000000000000u,
        10000000000000000000u};
    value |= 1;
#if defined(__GNUC__)
    const std::size_t bits = 64 - static_cast<std::size_t>(__builtin_clzll(value));
#else
    std::size_t bits = 0;
    for (std::uint64_t rest = value; rest != 0; rest >>= 1) ++bits;
#endif
    const std::size_t guess = bits * 1233 >> 12;
    return guess + (value >= kPowers[guess] ? 1 : 0);
  }

  // The eight decimal digits of `value`, below 10^8, as text in a word in memory order, leading
  // zeros and all: the halves, the quarters and the digits split apart by multiplying by
  // reciprocals, every lane at once.
  static std::uint64_t eight_digits(std::uint32_t value) {
    std::uint64_t x = value / 10000 | static_cast<std::uint64_t>(value % 10000) << 32;
    std::uint64_t q = (x * 10486) >> 20 & 0x0000007F0000007Fu;
    x = q | (x - q * 100) << 16;
    q = (x * 103) >> 10 & 0x000F000F000F000Fu;
    x = q | (x - q * 10) << 8;
    return x + 0x3030303030303030u;
  }

  template <typename Word>
  static void copy_word(char* to, const char* from) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
  }

  char* data_;
  std::size_t room_;
  std::size_t size_ = 0;
  bool fits_ = true;
};

#endif  // FRAZIONE_DIALOGUE_SHORT_TEXT_H_
