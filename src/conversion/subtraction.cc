#include "conversion/subtraction.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Where the compiler can build code for AVX2 beside the rest, a long subtraction takes 32 digits a
// step on a processor that has it, found once; others take eight. Not on Windows, where GCC keeps
// the stack aligned to 16 bytes only and may spill a 32-byte register with an aligned store.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__) && \
    !defined(_WIN32)
#define FRAZIONE_WIDE_SUBTRACTION 1
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace {

// Numbers of millions of digits are subtracted eight digits at a time, as the eight bytes of one
// 64-bit word.
using Word = std::uint64_t;
constexpr Word kEveryByte = 0x0101010101010101u;
constexpr Word kHighBits = 0x8080808080808080u;

// A difference goes out in pieces of this many digits, worked out in a buffer that stays in the
// cache.
constexpr std::size_t kPieceSize = std::size_t{64} * 1024;

Word load_word(const char* p) {
  Word word;
  std::memcpy(&word, p, sizeof word);
  return word;
}


// The eight digits at `p`, as byte values 0 to 9 with the last digit in the lowest byte: the
// byte order of a number, whatever the machine's.
Word digits_in_order(const char* p) {
  const Word values = load_word(p) - kEveryByte * '0';
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  return __builtin_bswap64(values);
#elif defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  return values;
#else
  Word digits = 0;
  for (int k = 0; k < 8; ++k) digits |= static_cast<Word>(p[k] - '0') << (8 * (7 - k));
  return digits;
#endif
}

void store_digits(char* p, Word digits) {
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  const Word text = __builtin_bswap64(digits) + kEveryByte * '0';
  std::memcpy(p, &text, sizeof text);
#elif defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  const Word text = digits + kEveryByte * '0';
  std::memcpy(p, &text, sizeof text);
#else
  for (int k = 0; k < 8; ++k) p[k] = static_cast<char>('0' + ((digits >> (8 * (7 - k))) & 0xFF));
#endif
}

// `a` - `b` - `borrow` on eight digits a byte. The word subtraction borrows 256 where a digit
// borrows 10, and leaves such a byte at 246 to 255: taking 246 off those bytes makes them digits.
// The borrow out of the highest byte is the borrow out of the eight digits.
Word subtract_eight(Word a, Word b, int& borrow) {
  const Word raw = a - b - static_cast<Word>(borrow);
  const Word borrowed = (raw & kHighBits) >> 7;
  borrow = static_cast<int>(raw >> 63);
  return raw - borrowed * 246;
}

#if defined(FRAZIONE_WIDE_SUBTRACTION)
// Whether the processor has AVX2 and the system keeps its registers, asked the first time a long
// subtraction needs it: the compiler's own check would ask as the program starts, and under a
// hypervisor each question costs the start-up about a twentieth.
bool ask_for_avx2() {
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  if (__get_cpuid(1, &a, &b, &c, &d) == 0 || (c & bit_OSXSAVE) == 0 || (c & bit_AVX) == 0) {
    return false;
  }
  unsigned low = 0;
  unsigned high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  // The system saves the SSE and AVX registers.
  if ((low & 6) != 6) return false;
  return __get_cpuid_count(7, 0, &a, &b, &c, &d) != 0 && (b & bit_AVX2) != 0;
}

bool has_avx2() {
  static const bool kHas = ask_for_avx2();
  return kHas;
}

// The digits of `larger` - `smaller` from `i` down, 32 a step while 32 more stand above both
// `begin` and `offset`, where `smaller` starts under `larger`, as `subtract_range` takes them
// eight a step: with `borrow` coming in and going out, written to `out`, which holds the digits
// from `begin` on. Gives where it stopped. A digit borrows by itself where it is less than the one
// under it, and passes on a borrow that comes in where the two are the same: with those two
// masks of 32 bits, the last digit's in the lowest bit, the borrows into every digit come out of
// one addition, as carries run through a binary number.
__attribute__((target("avx2"))) std::size_t subtract_thirty_two_a_step(
    const char* larger, const char* smaller, std::size_t offset, std::size_t begin, std::size_t i,
    int& borrow, char* out) {
  const std::size_t low = std::max(begin, offset);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i reversed = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,
                                            15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  // The byte of the borrow mask that each digit's bit is in, and that bit: the first digit's is
  // the highest.
  const __m256i mask_byte = _mm256_setr_epi8(3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2,
                                             1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0);
  const __m256i mask_bit = _mm256_set1_epi64x(0x0102040810204080);
  const __m256i ten = _mm256_set1_epi8(10);
  const __m256i digit_zero = _mm256_set1_epi8('0');
  while (i >= low + 32) {
    i -= 32;
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(larger + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(smaller + (i - offset)));
    // -9 to 9 for each digit, before any borrow: the '0's of the text cancel.
    const __m256i raw = _mm256_sub_epi8(a, b);
    // Turned end to end, so that the last digit's bit is the lowest.
    const __m256i turned = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(raw, reversed), 0x4E);
    const auto own =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(zero, turned)));
    const auto passing =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(turned, zero)));
    const std::uint64_t sum =
        (std::uint64_t{own} << 1) + passing + static_cast<std::uint64_t>(borrow);
    const auto borrowed_in = static_cast<std::uint32_t>(sum ^ passing);
    borrow = static_cast<int>(sum >> 32);
    // Each digit's borrow as a byte of all ones, -1, in the text's order.
    const __m256i spread =
        _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(borrowed_in)), mask_byte);
    const __m256i minus_one = _mm256_cmpeq_epi8(_mm256_and_si256(spread, mask_bit), mask_bit);
    const __m256i digit = _mm256_add_epi8(raw, minus_one);
    const __m256i below = _mm256_cmpgt_epi8(zero, digit);
    const __m256i text =
        _mm256_add_epi8(_mm256_add_epi8(digit, _mm256_and_si256(below, ten)), digit_zero);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (i - begin)), text);
  }
  return i;
}
#endif

// Digits `begin` to `end` of `larger` - `smaller`, magnitudes with `larger` >= `smaller` and
// `smaller` aligned with the right end of `larger`, with `borrow` coming in from the right of
// `end`: written to `out`, and the borrow going out on the left of `begin` returned. Where
// `smaller` is used up and nothing is borrowed any more, `larger` is copied as it stands: when
// `smaller` is a head of `larger`, that is most of the work.
int subtract_range(std::string_view larger, std::string_view smaller, std::size_t begin,
                   std::size_t end, int borrow, char* out) {
  const std::size_t offset = larger.size() - smaller.size();
  std::size_t i = end;
#if defined(FRAZIONE_WIDE_SUBTRACTION)
  if (has_avx2()) {
    i = subtract_thirty_two_a_step(larger.data(), smaller.data(), offset, begin, i, borrow, out);
  }
#endif
  while (i >= begin + 8 && i >= offset + 8) {
    i -= 8;
    store_digits(out + (i - begin), subtract_eight(digits_in_order(&larger[i]),
                                                   digits_in_order(&smaller[i - offset]), borrow));
  }
  while (i > begin && (i > offset || borrow != 0)) {
    --i;
    const int digit = (larger[i] - '0') - borrow - (i >= offset ? smaller[i - offset] - '0' : 0);
    borrow = digit < 0 ? 1 : 0;
    out[i - begin] = static_cast<char>('0' + digit + 10 * borrow);
  }
  std::memcpy(out, larger.data() + begin, i - begin);
  return borrow;
}

// The borrow that comes into the digit left of `begin` when `larger` - `smaller` is worked out
// from the right (`smaller` aligned with the right end of `larger`): 1 when the digits of
// `larger` from `begin` on, read as a number, are smaller than those of `smaller` under them.
// `borrow_from_end` is the answer for the digits from `end` on; the digits from `begin` to `end`
// decide it unless they are the same in both.
int borrow_into(std::string_view larger, std::string_view smaller, std::size_t begin,
                std::size_t end, int borrow_from_end) {
  const std::size_t offset = larger.size() - smaller.size();
  if (begin < offset) {
    // Where `smaller` has no digits it has zeros: any other digit of `larger` there decides.
    const std::size_t stop = std::min(end, offset);
    if (larger.substr(begin, stop - begin).find_first_not_of('0') != std::string_view::npos) {
      return 0;
    }
    begin = stop;
  }
  if (begin < end) {
    const int order = std::memcmp(larger.data() + begin, smaller.data() + (begin - offset),
                                  end - begin);
    if (order != 0) return order < 0 ? 1 : 0;
  }
  return borrow_from_end;
}

}  // namespace

void difference(DecimalView whole, DecimalView head, const PieceWriter& write) {
  const std::string_view larger = whole.digits;
  const std::string_view smaller = head.digits;
  const std::size_t size = larger.size();
  // The result goes out in pieces counted from the right, so that a number of millions of digits
  // needs no text of them: first the borrow into each piece is found, right to left, by
  // comparing digits, then each piece is worked out, left to right, in one small buffer.
  const std::size_t pieces = size == 0 ? 0 : (size - 1) / kPieceSize + 1;
  std::string digits(std::min(size, kPieceSize), '0');
  // A short number is one piece, with nothing borrowed into it and nothing to allocate.
  std::vector<int> borrow_in(pieces > 1 ? pieces : 0, 0);
  for (std::size_t k = 1; k < pieces; ++k) {
    const std::size_t end = size - (k - 1) * kPieceSize;
    borrow_in[k] = borrow_into(larger, smaller, end - kPieceSize, end, borrow_in[k - 1]);
    // Past `smaller`, a piece passes a borrow on only if it is all zeros; with none, no more come.
    if (borrow_in[k] == 0 && end - kPieceSize <= size - smaller.size()) break;
  }
  bool leading = true;
  for (std::size_t k = pieces; k-- > 0;) {
    const std::size_t end = size - k * kPieceSize;
    const std::size_t begin = k + 1 == pieces ? 0 : end - kPieceSize;
    subtract_range(larger, smaller, begin, end, k < borrow_in.size() ? borrow_in[k] : 0,
                   &digits[0]);
    std::string_view piece(digits.data(), end - begin);
    if (leading) {
      piece.remove_prefix(std::min(piece.find_first_not_of('0'), piece.size()));
      if (piece.empty()) continue;
      if (whole.negative) write("-");
      leading = false;
    }
    write(piece);
  }
  if (leading) write("0");
}
