#include "conversion/decimal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Numbers of millions of digits are scanned and subtracted eight digits at a time, as the eight
// bytes of one 64-bit word.
using Word = std::uint64_t;
constexpr Word kEveryByte = 0x0101010101010101u;
constexpr Word kHighBits = 0x8080808080808080u;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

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

// The eight digits at `p`, as byte values 0 to 9 with the last digit in the lowest byte: the
// byte order of a number, whatever the machine's.
Word digits_in_order(const char* p) {
  Word digits = 0;
  for (int k = 0; k < 8; ++k) digits |= static_cast<Word>(p[k] - '0') << (8 * (7 - k));
  return digits;
}

void store_digits(char* p, Word digits) {
  for (int k = 0; k < 8; ++k) p[k] = static_cast<char>('0' + ((digits >> (8 * (7 - k))) & 0xFF));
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

// `larger` - `smaller` for magnitudes with `larger` >= `smaller`, without leading zeros; zero is
// the empty text. Once `smaller` is used up and nothing is borrowed any more, the rest of
// `larger` is copied as it stands: when `smaller` is a head of `larger`, that is most of the work.
std::string subtract_magnitudes(std::string_view larger, std::string_view smaller) {
  std::string result(larger.size(), '0');
  std::size_t i = larger.size();
  std::size_t j = smaller.size();
  int borrow = 0;
  while (i >= 8 && j >= 8) {
    i -= 8;
    j -= 8;
    store_digits(&result[i],
                 subtract_eight(digits_in_order(&larger[i]), digits_in_order(&smaller[j]), borrow));
  }
  while (i > 0) {
    if (j == 0 && borrow == 0) {
      std::copy(larger.begin(), larger.begin() + static_cast<std::ptrdiff_t>(i), result.begin());
      break;
    }
    --i;
    const int digit = (larger[i] - '0') - borrow - (j > 0 ? smaller[--j] - '0' : 0);
    borrow = digit < 0 ? 1 : 0;
    result[i] = static_cast<char>('0' + digit + 10 * borrow);
  }
  result.erase(0, std::min(result.find_first_not_of('0'), result.size()));
  return result;
}

}  // namespace

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t skip_blanks(std::string_view text, std::size_t from) {
  while (from < text.size() && is_blank(text[from])) ++from;
  return from;
}

std::size_t skip_digits(std::string_view text, std::size_t from) {
  std::size_t i = from;
  while (i + 8 <= text.size() && all_digits(load_word(text.data() + i))) i += 8;
  while (i < text.size() && is_digit(text[i])) ++i;
  return i;
}

DecimalValue parse_decimal(std::string_view text) {
  std::size_t i = skip_blanks(text, 0);
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  while (i + 8 <= text.size() && load_word(text.data() + i) == kEveryByte * '0') i += 8;
  while (i < text.size() && text[i] == '0') ++i;
  const std::size_t first = i;
  i = skip_digits(text, i);
  DecimalValue value;
  value.digits = text.substr(first, i - first);
  value.negative = negative && !value.digits.empty();
  return value;
}

std::string difference(DecimalValue whole, DecimalValue head) {
  std::string result = subtract_magnitudes(whole.digits, head.digits);
  if (result.empty()) return "0";
  if (whole.negative) result.insert(result.begin(), '-');
  return result;
}
