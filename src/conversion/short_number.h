// A number of at most 64 characters read in one scan, for the many short numbers a session may
// bring: which of its bytes are digits, zeros or markers, as the bits of 64-bit masks, its
// digits joined, and only the numerator of its generating fraction computed, by a subtraction of
// the digits themselves, eight a step; its other terms are its own digits. It answers what the
// general reading (split.h, decimal_to_fraction.h) answers for the same text, which a fuzz
// target holds it to. Everything is inline, so that an answer is written from the reading as it
// stands in registers.
#ifndef FRAZIONE_CONVERSION_SHORT_NUMBER_H_
#define FRAZIONE_CONVERSION_SHORT_NUMBER_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

/// The longest number text read this way.
inline constexpr std::size_t kShortNumberLongest = 64;
/// How many bytes behind a number text `read_short_number` may read, of no meaning: it reads a
/// fixed width at a time, 64 bytes from any place up to one behind the text's end.
inline constexpr std::size_t kShortNumberReadBehind = 65;

/// A well-formed number text of at most `kShortNumberLongest` characters, with no blank ahead or
/// behind, as `read_short_number` reads it. Every place is counted in the text; every count of
/// digits in the joined digits, the integer part's, the antiperiod's and the period's in a row.
struct ShortNumber {
  bool negative;                   ///< a "-" stands ahead
  std::size_t start;               ///< where the integer digits begin, behind any sign
  std::size_t point;               ///< the ".", or the text's end
  std::size_t opening;             ///< the "(", or the text's end
  std::size_t period_end;          ///< the ")", or the text's end
  bool has_point;                  ///< a "." (or a "," read as one) was typed
  bool has_opening;                ///< a "(" was typed behind it
  std::size_t antiperiod_digits;
  std::size_t period_digits;
  bool has_period;                 ///< a period was typed and is not all zeros
  std::size_t head_digits;         ///< the integer and antiperiod digits
  std::size_t all_digits;          ///< and with the period's
  /// The place in the text of the first digit that is not a zero, or the text's end: the whole
  /// number's value and the head's have no digit ahead of it.
  std::size_t first_significant;
  /// The same digit counted in the joined digits, or `all_digits`.
  std::size_t first_joined;
};

/// The joined digits of a short number, which `read_short_number` puts there behind `kLead`
/// zeros, with room behind for copies of a fixed width; kept from one number to the next.
struct ShortDigits {
  /// The zeros ahead of the joined digits, which a step of the subtraction that begins ahead of
  /// them reads; they are set once, here, and nothing else writes there.
  static constexpr std::size_t kLead = 64;
  ShortDigits() { std::memset(joined, '0', kLead); }
  char joined[kLead + 2 * kShortNumberLongest] = {};
};

/// Copies `size` bytes, at most 64, from `from` to `to`, which both have room for 64: 32 at once,
/// as most pieces need, whatever `size` is, and 32 more for a longer one.
inline void copy_piece(char* to, const char* from, std::size_t size) {
  std::memcpy(to, from, 32);
  if (size > 32) std::memcpy(to + 32, from + 32, 32);
}

// How the reading goes, for the functions below alone.
namespace short_number_detail {

using Mask = std::uint64_t;

// The bits of the places below `to`, at most 64.
inline Mask below(std::size_t to) { return to >= 64 ? ~Mask{0} : (Mask{1} << to) - 1; }

inline std::size_t lowest_place(Mask mask) {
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

// Those of the 16 bytes at `text`, into the masks' bits from `shift` on.
inline void scan_block(const char* text, unsigned shift, Masks& masks) {
#if defined(__SSE2__)
  __m128i bytes;
  std::memcpy(&bytes, text, sizeof bytes);
  // A digit less '0' is 0 to 9, unsigned, and so its own minimum with 9.
  const __m128i values = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
  const __m128i digits = _mm_cmpeq_epi8(_mm_min_epu8(values, _mm_set1_epi8(9)), values);
  const __m128i zeros = _mm_cmpeq_epi8(values, _mm_setzero_si128());
  masks.digits |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(digits))) << shift;
  masks.zeros |= static_cast<Mask>(static_cast<unsigned>(_mm_movemask_epi8(zeros))) << shift;
#else
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  constexpr std::uint64_t kHighBits = 0x8080808080808080u;
  // The high bit of each byte, gathered into the eight low bits: byte j's into bit j.
  auto gather = [](std::uint64_t high_bits) {
    return static_cast<Mask>(((high_bits >> 7) * 0x0102040810204080u) >> 56);
  };
  for (unsigned k = 0; k < 2; ++k) {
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

// Those of the first `size` bytes at `text`, which has 64 that may be read: 16 bytes at a time,
// as many as the text takes.
inline Masks scan(const char* text, std::size_t size) {
  Masks masks;
  scan_block(text, 0, masks);
  if (size > 16) scan_block(text + 16, 16, masks);
  if (size > 32) scan_block(text + 32, 32, masks);
  if (size > 48) scan_block(text + 48, 48, masks);
  return masks;
}

}  // namespace short_number_detail

/// Reads the `size` bytes at `text`, behind which `kShortNumberReadBehind` more may be read,
/// into `number` and its joined digits into `digits`, when they are a number that these hold: at
/// most `kShortNumberLongest` characters, no blank, and well formed as `read_shape` describes it
/// (a "," is a "." unless `comma_is_point` is false); false otherwise, with `number` in no
/// useful state.
inline bool read_short_number(const char* text, std::size_t size, bool comma_is_point, ShortDigits& digits,
                              ShortNumber& number) {
  namespace detail = short_number_detail;
  if (size > kShortNumberLongest) return false;
  const detail::Masks masks = detail::scan(text, size);
  const detail::Mask in_text = detail::below(size);
  const detail::Mask digit_places = masks.digits & in_text;
  const detail::Mask significant = digit_places & ~masks.zeros;
  detail::Mask marks = in_text & ~digit_places;

  // A sign is the first character, which is then in the text and no digit.
  const bool signed_number = (marks & 1) != 0 && (text[0] == '-' || text[0] == '+');
  number.negative = signed_number && text[0] == '-';
  const std::size_t start = signed_number ? 1 : 0;
  if (signed_number) marks &= marks - 1;
  // The first three characters that are not digits can only be the ".", the "(" and the ")",
  // the last at the end; any other is a form the general reading knows.
  std::size_t point = size;
  std::size_t opening = size;
  std::size_t period_end = size;
  if (marks != 0) {
    point = detail::lowest_place(marks);
    if (text[point] != '.' && !(text[point] == ',' && comma_is_point)) return false;
    marks &= marks - 1;
    if (marks != 0) {
      opening = detail::lowest_place(marks);
      if (text[opening] != '(') return false;
      marks &= marks - 1;
      if (marks != 0) {
        period_end = detail::lowest_place(marks);
        if (text[period_end] != ')' || period_end != size - 1) return false;
      }
    }
  }
  const bool has_point = point < size;
  const bool has_opening = opening < size;
  const std::size_t integer_digits = point - start;
  const std::size_t antiperiod_digits = has_point ? opening - point - 1 : 0;
  const std::size_t period_digits = has_opening ? period_end - opening - 1 : 0;
  const std::size_t head_digits = integer_digits + antiperiod_digits;
  number.start = start;
  number.point = point;
  number.opening = opening;
  number.period_end = period_end;
  number.has_point = has_point;
  number.has_opening = has_opening;
  number.antiperiod_digits = antiperiod_digits;
  number.period_digits = period_digits;
  number.head_digits = head_digits;
  number.all_digits = head_digits + period_digits;
  // The first significant digit: only the period's digits stand behind the "(".
  const std::size_t place = significant != 0 ? detail::lowest_place(significant) : size;
  number.first_significant = place;
  number.has_period = has_opening && (significant >> opening) != 0;
  // Its place in the text, less the markers ahead of it.
  const std::size_t markers_ahead = start + (place > point ? 1 : 0) + (place > opening ? 1 : 0);
  number.first_joined = significant == 0 ? number.all_digits : place - markers_ahead;

  // The digits joined behind their leading zeros, each part copied a fixed width: the next copy
  // lands over what a copy took beyond its part.
  char* const joined = digits.joined + ShortDigits::kLead;
  copy_piece(joined, text + start, integer_digits);
  copy_piece(joined + integer_digits, text + point + 1, antiperiod_digits);
  copy_piece(joined + head_digits, text + opening + 1, period_digits);
  return true;
}

/// The numerator of a number read with a period: the whole number's value less the head's,
/// written at `out`, which has room for 72 bytes, without leading zeros; gives how many digits it
/// has. Its digits are made eight a step and stored where they go, each word once, so that none
/// is read back from stores of another width.
inline std::size_t write_short_numerator(const ShortDigits& digits, const ShortNumber& number, char* out) {
  const std::size_t first = number.first_joined;
  const char* const whole_end = digits.joined + ShortDigits::kLead + number.all_digits;
  const char* const head_end = digits.joined + ShortDigits::kLead + number.head_digits;
  // As many digits as the whole number, or fewer where its first ones cancel.
  const std::size_t count = number.all_digits - first;
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // Eight digits a step, each in a byte of a word, the last digit in the lowest byte: the
  // whole's less the head's less the borrow is the whole's plus the head's nines' complement
  // plus one less the borrow, which carries into the next byte at ten once 246 is added to each
  // byte; the bytes that did not carry are given back the 246. The head reads zeros ahead of its
  // digits, and so does the whole number ahead of its first significant digit.
  constexpr std::uint64_t kEveryByte = 0x0101010101010101u;
  std::uint64_t words[kShortNumberLongest / 8];
  std::uint64_t borrow = 0;
  std::size_t steps = 0;
  for (std::size_t step = 0; step < count; step += 8) {
    std::uint64_t whole;
    std::uint64_t head;
    std::memcpy(&whole, whole_end - step - 8, 8);
    std::memcpy(&head, head_end - step - 8, 8);
    const std::uint64_t sum =
        __builtin_bswap64(whole) + kEveryByte * 9 - __builtin_bswap64(head) + 1 - borrow;
    const std::uint64_t carried = sum + kEveryByte * 246;
    const std::uint64_t carry_out = carried < sum ? 1 : 0;
    const std::uint64_t carries =
        (((sum ^ (kEveryByte * 246) ^ carried) >> 8) & (kEveryByte >> 8)) | carry_out << 56;
    words[steps++] = __builtin_bswap64(carried - (carries ^ kEveryByte) * 246 + kEveryByte * '0');
    borrow = 1 - carry_out;
  }
  // The first word without the digits ahead of the whole number's first, then the others.
  const std::size_t ahead = 8 * steps - count;
  const std::uint64_t top = words[--steps] >> (8 * ahead);
  std::memcpy(out, &top, 8);
  char* to = out + 8 - ahead;
  while (steps > 0) {
    std::memcpy(to, &words[--steps], 8);
    to += 8;
  }
#else
  int borrow = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    const auto back = static_cast<std::ptrdiff_t>(i);
    const int digit = whole_end[-back] - head_end[-back] - borrow;
    borrow = digit < 0 ? 1 : 0;
    out[count - i] = static_cast<char>('0' + digit + 10 * borrow);
  }
#endif
  std::size_t zeros = 0;
  while (out[zeros] == '0') ++zeros;
  if (zeros > 0) std::memmove(out, out + zeros, count - zeros);
  return count - zeros;
}

#endif  // FRAZIONE_CONVERSION_SHORT_NUMBER_H_
