#include "conversion/short_number.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Mask = std::uint64_t;

// The bits of the places below `to`, at most 64.
Mask below(std::size_t to) { return to >= 64 ? ~Mask{0} : (Mask{1} << to) - 1; }

std::size_t lowest_place(Mask mask) {
#if defined(__GNUC__)
  return static_cast<std::size_t>(__builtin_ctzll(mask));
#else
  std::size_t place = 0;
  for (; (mask & 1) == 0; mask >>= 1) ++place;
  return place;
#endif
}

// Which bytes of a text are digits, and which are zeros, one bit a byte.
struct Masks {
  Mask digits = 0;
  Mask zeros = 0;
};

// Those of the 32 bytes at `text`, into the masks' bits from `shift` on.
void scan_half(const char* text, unsigned shift, Masks& masks) {
#if defined(__SSE2__)
  const __m128i zero = _mm_set1_epi8('0');
  const __m128i nine = _mm_set1_epi8(9);
  for (unsigned k = 0; k < 2; ++k) {
    __m128i bytes;
    std::memcpy(&bytes, text + 16 * k, sizeof bytes);
    // A digit less '0' is 0 to 9, unsigned, and so its own minimum with 9.
    const __m128i values = _mm_sub_epi8(bytes, zero);
    const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(values, nine), values);
    masks.digits |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(digits))) << (shift + 16 * k);
    masks.zeros |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero))))
                   << (shift + 16 * k);
  }
#else
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  // The high bit of each byte, gathered into the eight low bits: byte j's into bit j.
  auto gather = [](std::uint64_t high_bits) {
    return static_cast<Mask>(((high_bits >> 7) * 0x0102040810204080u) >> 56);
  };
  for (unsigned k = 0; k < 4; ++k) {
    std::uint64_t word;
    std::memcpy(&word, text + 8 * k, sizeof word);
    // Each byte less '0' by xor; with its high bit cleared first, adding to it carries into no
    // other byte, and sets the high bit of a byte above 9 (or above 0).
    const std::uint64_t values = word ^ (kEveryByte * '0');
    const std::uint64_t low = values & ~kHighBits;
    const std::uint64_t not_digits = ((low + kEveryByte * 0x76) | values) & kHighBits;
    const std::uint64_t not_zeros = ((low + kEveryByte * 0x7F) | values) & kHighBits;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    for (unsigned j = 0; j < 8; ++j) {
      const Mask bit = Mask{1} << (shift + 8 * k + j);
      if (((not_digits >> (56 - 8 * j)) & 0x80) == 0) masks.digits |= bit;
      if (((not_zeros >> (56 - 8 * j)) & 0x80) == 0) masks.zeros |= bit;
    }
#else
    masks.digits |= gather(~not_digits & kHighBits) << (shift + 8 * k);
    masks.zeros |= gather(~not_zeros & kHighBits) << (shift + 8 * k);
#endif
  }
#endif
}

// Those of the first `size` bytes at `text`, which has 64: the second half only for a long text.
Masks scan(const char* text, std::size_t size) {
  Masks masks;
  scan_half(text, 0, masks);
  if (size > 32) scan_half(text + 32, 32, masks);
  return masks;
}

// `size` bytes, at most 64, from `from`, which is read no further, to `to`: in two pieces of a
// fixed width that overlap in the middle, or more of 16 for a long text.
void copy_text(char* to, const char* from, std::size_t size) {
  auto copy = [to, from](std::size_t at, auto word) {
    std::memcpy(&word, from + at, sizeof word);
    std::memcpy(to + at, &word, sizeof word);
  };
  if (size >= 16) {
    for (std::size_t at = 0; at + 16 < size; at += 16) copy(at, std::array<char, 16>());
    copy(size - 16, std::array<char, 16>());
  } else if (size >= 8) {
    copy(0, std::uint64_t{});
    copy(size - 8, std::uint64_t{});
  } else if (size >= 4) {
    copy(0, std::uint32_t{});
    copy(size - 4, std::uint32_t{});
  } else if (size > 0) {
    to[0] = from[0];
    to[size / 2] = from[size / 2];
    to[size - 1] = from[size - 1];
  }
}

// The numerator: the whole number's digits less the head's, aligned at their ends, in place of
// the whole number's in `numerator`. The head reads zeros ahead of its digits, and so does the
// whole number ahead of its first significant digit, however far a step reaches.
void find_numerator(ShortNumber& number) {
  const std::size_t first = number.first_significant;
  const char* const whole_end = number.joined + ShortNumber::kLead + number.all_digits;
  const char* const head_end = number.joined + ShortNumber::kLead + number.head_digits;
  char* const end = number.numerator + ShortNumber::kLead + number.all_digits;
  const std::size_t digits = number.all_digits - first;
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Eight digits a step, each in a byte of a word, the last digit in the lowest byte: the
  // whole's less the head's less the borrow is the whole's plus the head's nines' complement
  // plus one less the borrow, which carries into the next byte at ten once 246 is added to each
  // byte; the bytes that did not carry are given back the 246.
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  std::uint64_t borrow = 0;
  for (std::size_t step = 0; step < digits; step += 8) {
    std::uint64_t whole;
    std::uint64_t head;
    std::memcpy(&whole, whole_end - step - 8, 8);
    std::memcpy(&head, head_end - step - 8, 8);
    const std::uint64_t sum = __builtin_bswap64(whole) + kEveryByte * 9 - __builtin_bswap64(head) + 1 - borrow;
    const std::uint64_t carried = sum + kEveryByte * 246;
    const std::uint64_t carry_out = carried < sum ? 1 : 0;
    const std::uint64_t carries = (((sum ^ (kEveryByte * 246) ^ carried) >> 8) & (kEveryByte >> 8)) | carry_out << 56;
    const std::uint64_t difference = carried - (carries ^ kEveryByte) * 246 + kEveryByte * '0';
    const std::uint64_t text = __builtin_bswap64(difference);
    std::memcpy(end - step - 8, &text, 8);
    borrow = 1 - carry_out;
  }
#else
  int borrow = 0;
  for (std::size_t i = 1; i <= digits; ++i) {
    int digit = (whole_end[-static_cast<std::ptrdiff_t>(i)] - '0') - (head_end[-static_cast<std::ptrdiff_t>(i)] - '0') - borrow;
    borrow = digit < 0 ? 1 : 0;
    end[-static_cast<std::ptrdiff_t>(i)] = static_cast<char>('0' + digit + 10 * borrow);
  }
#endif
  // The numerator has as many digits as the whole number, or fewer where its first ones cancel.
  std::size_t at = ShortNumber::kLead + first;
  while (number.numerator[at] == '0') ++at;
  number.numerator_at = at;
}

}  // namespace

bool read_short_number(std::string_view text, bool comma_is_point, ShortNumber& number) {
  const std::size_t size = text.size();
  if (size > ShortNumber::kLongest) return false;
  // Copied, with zeros behind, so that every load below may take a fixed width.
  std::memset(number.text + size, 0, ShortNumber::kSpare + 1);
  copy_text(number.text, text.data(), size);
  number.size = size;
  const Masks masks = scan(number.text, size);
  const Mask in_text = below(size);
  const Mask digits = masks.digits & in_text;
  const Mask significant = digits & ~masks.zeros;
  Mask marks = in_text & ~digits;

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
  // The first significant digit, and whether it stands ahead of the "." and behind the "(": only
  // the period's digits stand behind it.
  const std::size_t place = significant != 0 ? lowest_place(significant) : size;
  number.zero_integer = place >= point;
  number.has_period = number.has_opening && (significant >> opening) != 0;
  number.head_digits = integer_digits + number.antiperiod_digits;
  number.all_digits = number.head_digits + number.period_digits;

  // The digits joined behind their leading zeros, each part copied a fixed width: the next copy
  // lands over what a copy took beyond its part.
  char* joined = number.joined + ShortNumber::kLead;
  std::memset(number.joined, '0', ShortNumber::kLead);
  copy_piece(joined, bytes + start, integer_digits);
  copy_piece(joined + integer_digits, bytes + number.antiperiod_at, number.antiperiod_digits);
  copy_piece(joined + number.head_digits, bytes + number.period_at, number.period_digits);
  // Its place in the text, less the markers ahead of it.
  number.first_significant = significant == 0 ? number.all_digits
                                              : place - start - (place > point ? 1 : 0) - (place > opening ? 1 : 0);
  if (number.has_period) find_numerator(number);
  return true;
}
