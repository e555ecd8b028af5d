#include "conversion/short_number.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Mask = std::uint64_t;

// The bits of the places `from` up to `to`, both at most 64.
Mask below(std::size_t to) { return to >= 64 ? ~Mask{0} : (Mask{1} << to) - 1; }
Mask places(std::size_t from, std::size_t to) { return below(to) & ~below(from); }

std::size_t lowest_place(Mask mask) {
#if defined(__GNUC__)
  return static_cast<std::size_t>(__builtin_ctzll(mask));
#else
  std::size_t place = 0;
  for (; (mask & 1) == 0; mask >>= 1) ++place;
  return place;
#endif
}

// Which of the 64 bytes at `text` are digits, and which are zeros, one bit a byte.
struct Masks {
  Mask digits = 0;
  Mask zeros = 0;
};

Masks scan(const char* text) {
  Masks masks;
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  for (std::size_t k = 0; k < 4; ++k) {
    __m128i bytes;
    std::memcpy(&bytes, text + 16 * k, sizeof bytes);
    // A digit less '0' is 0 to 9, unsigned, and so its own minimum with 9.
    const __m128i values = _mm_sub_epi8(bytes, zero);
    const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(values, nine), values);
    masks.digits |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(digits))) << (16 * k);
    masks.zeros |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)))) << (16 * k);
  }
#else
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  // The high bit of each byte, gathered into the eight low bits: byte j's into bit j.
  auto gather = [](std::uint64_t high_bits) {
    return static_cast<Mask>(((high_bits >> 7) * 0x0102040810204080u) >> 56);
  };
  for (std::size_t k = 0; k < 8; ++k) {
    std::uint64_t word;
    std::memcpy(&word, text + 8 * k, sizeof word);
    // Each byte less '0' by xor; with its high bit cleared first, adding to it carries into no
    // other byte, and sets the high bit of a byte above 9 (or above 0).
    const std::uint64_t values = word ^ (kEveryByte * '0');
    const std::uint64_t low = values & ~kHighBits;
    const std::uint64_t not_digits = ((low + kEveryByte * 0x76) | values) & kHighBits;
    const std::uint64_t not_zeros = ((low + kEveryByte * 0x7F) | values) & kHighBits;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (std::size_t j = 0; j < 8; ++j) {
      const Mask bit = Mask{1} << (8 * k + j);
      if (((not_digits >> (56 - 8 * j)) & 0x80) == 0) masks.digits |= bit;
      if (((not_zeros >> (56 - 8 * j)) & 0x80) == 0) masks.zeros |= bit;
    }
#else
    masks.digits |= gather(~not_digits & kHighBits) << (8 * k);
    masks.zeros |= gather(~not_zeros & kHighBits) << (8 * k);
#endif
  }
#endif
  return masks;
}

// The value of the eight digits that end at `end`, the first the most significant.
std::uint32_t eight_digits_at(const char* end) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // The digits' values in the bytes of one word, then pairs, quartets and the whole of them
  // made by multiplications that add every lane at once.
  std::uint64_t word;
  std::memcpy(&word, end - 8, sizeof word);
  word -= 0x3030303030303030u;
  word = word * 10 + (word >> 8);
  word = (((word & 0x000000FF000000FFu) * (100 + (std::uint64_t{1000000} << 32))) +
          (((word >> 16) & 0x000000FF000000FFu) * (1 + (std::uint64_t{10000} << 32)))) >>
         32;
  return static_cast<std::uint32_t>(word);
#else
  std::uint32_t value = 0;
  for (const char* p = end - 8; p < end; ++p) value = value * 10 + static_cast<std::uint32_t>(*p - '0');
  return value;
#endif
}

constexpr std::uint32_t kBlock = 100000000;

// The whole number's value less the head's, a block of eight digits at a time, from the digits of
// both in `joined`: the whole's end at `all`, the head's at `head`, and no digit but zeros ahead of
// `first`.
void find_numerator(ShortNumber& number) {
  const char* digits = number.joined + ShortNumber::kLead;
  const std::size_t first = number.first_significant;
  const std::size_t whole_blocks = (number.all_digits - first + 7) / 8;
  const std::size_t head_blocks = number.head_digits > first ? (number.head_digits - first + 7) / 8 : 0;
  std::uint32_t borrow = 0;
  std::size_t blocks = 0;
  for (std::size_t j = 0; j < whole_blocks; ++j) {
    const std::uint32_t whole = eight_digits_at(digits + number.all_digits - 8 * j);
    const std::uint32_t head = j < head_blocks ? eight_digits_at(digits + number.head_digits - 8 * j) : 0;
    const std::uint32_t taken = head + borrow;
    borrow = whole < taken ? 1 : 0;
    const std::uint32_t block = whole + (borrow != 0 ? kBlock : 0) - taken;
    number.numerator[j] = block;
    if (block != 0) blocks = j + 1;
  }
  number.numerator_blocks = blocks;
}

}  // namespace

bool read_short_number(std::string_view text, bool comma_is_point, ShortNumber& number) {
  const std::size_t size = text.size();
  if (size > ShortNumber::kLongest) return false;
  // Copied, with zeros behind, so that every load below may take a fixed width.
  std::memset(number.text + size, 0, ShortNumber::kSpare + 1);
  if (size > 0) std::memcpy(number.text, text.data(), size);
  number.size = size;
  const Masks masks = scan(number.text);
  const Mask digits = masks.digits & below(size);
  const Mask significant = digits & ~masks.zeros;
  Mask marks = below(size) & ~digits;

  const char* bytes = number.text;
  const char first = bytes[0];
  const bool signed_number = size > 0 && (first == '-' || first == '+');
  number.negative = signed_number && first == '-';
  const std::size_t start = signed_number ? 1 : 0;
  if (signed_number) marks &= marks - 1;
  // The first three characters that are not digits can only be the ".", the "(" and the ")",
  // the last at the end; any other is a form the general reading knows.
  std::size_t point = size;
  std::size_t opening = size;
  std::size_t period_end = size;
  if (marks != 0) {
    point = lowest_place(marks);
    if (bytes[point] != '.' && !(bytes[point] == ',' && comma_is_point)) return false;
    marks &= marks - 1;
    if (marks != 0) {
      opening = lowest_place(marks);
      if (bytes[opening] != '(') return false;
      marks &= marks - 1;
      if (marks != 0) {
        period_end = lowest_place(marks);
        if (bytes[period_end] != ')' || period_end != size - 1) return false;
      }
    }
  }
  number.integer_end = point;
  number.has_point = point < size;
  number.has_opening = opening < size;
  const std::size_t integer_digits = point - start;
  number.antiperiod_at = point + 1;
  number.antiperiod_digits = number.has_point ? opening - point - 1 : 0;
  number.period_at = opening + 1;
  number.period_digits = number.has_opening ? period_end - opening - 1 : 0;
  number.zero_integer = (significant & places(start, point)) == 0;
  number.has_period = number.has_opening && (significant & places(opening + 1, period_end)) != 0;
  number.head_digits = integer_digits + number.antiperiod_digits;
  number.all_digits = number.head_digits + number.period_digits;

  // The digits joined behind their leading zeros, each part copied a fixed width: the next copy
  // lands over what a copy took beyond its part.
  char* joined = number.joined;
  std::memset(joined, '0', ShortNumber::kLead);
  std::memcpy(joined + ShortNumber::kLead, bytes + start, ShortNumber::kSpare);
  std::memcpy(joined + ShortNumber::kLead + integer_digits, bytes + number.antiperiod_at, ShortNumber::kSpare);
  std::memcpy(joined + ShortNumber::kLead + number.head_digits, bytes + number.period_at, ShortNumber::kSpare);
  if (significant == 0) {
    number.first_significant = number.all_digits;
  } else {
    // Its place in the text, less the markers ahead of it.
    const std::size_t place = lowest_place(significant);
    number.first_significant = place - start - (place > point ? 1 : 0) - (place > opening ? 1 : 0);
  }
  if (number.has_period) find_numerator(number);
  return true;
}
