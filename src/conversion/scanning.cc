#include "conversion/scanning.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Numbers of millions of digits are scanned eight digits at a time, as the eight bytes of one
// 64-bit word.
using Word = std::uint64_t;
constexpr Word kEveryByte = 0x0101010101010101u;
constexpr Word kHighBits = 0x8080808080808080u;

Word load_word(const char* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}

// Whether all eight bytes are digits: after the xor a digit byte is 0 to 9, and adding 0x76
// sets the high bit of every byte above 9 (a byte that carries has its high bit set already).
bool all_digits(Word word) {
  const Word values = word ^ (kEveryByte * '0');
  return (((values + kEveryByte * 0x76) | values) & kHighBits) == 0;
}

// Whether the 64 bytes at `p` are all digits: a long number is scanned this many bytes a step,
// with SSE2 where the compiler targets it and in eight words elsewhere.
bool sixty_four_digits(const char* p) {
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  __m128i digits = _mm_set1_epi8(-1);
  for (std::size_t k = 0; k < 4; ++k) {
    __m128i bytes;
    std::memcpy(&bytes, p + 16 * k, sizeof bytes);
    // A digit less '0' is 0 to 9, unsigned, and so its own minimum with 9.
    const __m128i values = _mm_sub_epi8(bytes, zero);
    digits = _mm_and_si128(digits, _mm_cmpeq_epi8(_mm_min_epu8(values, nine), values));
  }
  return _mm_movemask_epi8(digits) == 0xFFFF;
#else
  Word high_bits = 0;
  for (std::size_t k = 0; k < 8; ++k) {
    const Word values = load_word(p + 8 * k) ^ (kEveryByte * '0');
    high_bits |= (values + kEveryByte * 0x76) | values;
  }
  return (high_bits & kHighBits) == 0;
#endif
}

}  // namespace

std::size_t skip_blanks(std::string_view text, std::size_t from) {
  while (from < text.size() && is_blank(text[from])) ++from;
  return from;
}

std::size_t skip_digits(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i + 64 <= text.size() && sixty_four_digits(text.data() + i)) i += 64;
  while (i + 8 <= text.size() && all_digits(load_word(text.data() + i))) i += 8;
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

std::size_t skip_zeros(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i + 8 <= text.size() && load_word(text.data() + i) == kEveryByte * '0') i += 8;
  while (i < text.size() && text[i] == '0') ++i;
  return i;
}
