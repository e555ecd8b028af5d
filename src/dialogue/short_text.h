// A piece of text gathered in place, for the answer to a short number.
#ifndef FRAZIONE_DIALOGUE_SHORT_TEXT_H_
#define FRAZIONE_DIALOGUE_SHORT_TEXT_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// The answer to a short number, gathered in place in the console's output buffer before it is
/// handed on in one piece: labels, components of at most 64 characters each, and a fraction
/// line whose numbers have at most 20 characters and whose denominators at most 65. Most pieces
/// are a few characters long: they are copied a word at a time, without a call, into room that
/// has some to spare behind the text.
class ShortText {
 public:
  /// The longest number text answered this way.
  static constexpr std::size_t kLongestNumber = 64;
  /// The most such an answer takes, and some to spare.
  static constexpr std::size_t kRoom = 1024 + 16;

  explicit ShortText(char* room) : data_(room) {}

  void write(std::string_view text) {
    char* to = data_ + size_;
    const char* from = text.data();
    const std::size_t n = text.size();
    if (n >= 8 && n <= 16) {
      // Two words that overlap in the middle: no byte outside the text is read.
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
    if (count <= kSpare) {
      std::memset(data_ + size_, c, kSpare);
    } else {
      std::memset(data_ + size_, c, count);
    }
    size_ += count;
  }

  /// `magnitude` in plain decimal, two digits a step from the right.
  void write_number(std::uint64_t magnitude) {
    static constexpr char kPairs[] =
        "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
        "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
    char digits[20];
    char* first = digits + sizeof digits;
    while (magnitude >= 100) {
      const std::size_t pair = static_cast<std::size_t>(magnitude % 100) * 2;
      magnitude /= 100;
      *--first = kPairs[pair + 1];
      *--first = kPairs[pair];
    }
    if (magnitude >= 10) {
      *--first = kPairs[magnitude * 2 + 1];
      *--first = kPairs[magnitude * 2];
    } else {
      *--first = static_cast<char>('0' + magnitude);
    }
    write(std::string_view(first, static_cast<std::size_t>(digits + sizeof digits - first)));
  }

  std::size_t size() const { return size_; }

 private:
  template <typename Word>
  static void copy_word(char* to, const char* from) {
    Word word;
    std::memcpy(&word, from, sizeof word);
    std::memcpy(to, &word, sizeof word);
  }

  static constexpr std::size_t kSpare = 16;
  char* data_;
  std::size_t size_ = 0;
};

#endif  // FRAZIONE_DIALOGUE_SHORT_TEXT_H_
