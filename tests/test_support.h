// Helpers that the tests, the fuzz checkers and the benchmarks share: temporary files and
// folders, arithmetic modulo a prime for checking numbers of any length by a route of their own,
// a denominator's digits spelt out, texts of digits made to order, and the fraction of a number
// text with its numerator.
#ifndef FRAZIONE_TESTS_TEST_SUPPORT_H_
#define FRAZIONE_TESTS_TEST_SUPPORT_H_

#include <dirent.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

/// A file of its own holding `content`, removed when the test ends.
class TempFile {
 public:
  explicit TempFile(const std::string& content = "") {
    const int fd = mkstemp(path_);
    if (fd >= 0) {
      for (std::size_t done = 0; done < content.size();) {
        const ssize_t n = write(fd, content.data() + done, content.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      close(fd);
    }
  }
  ~TempFile() { unlink(path_); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  const char* path() const { return path_; }
  /// What the file holds now.
  std::string content() const {
    std::ifstream in(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  char path_[32] = "/tmp/frazione-test-XXXXXX";
};

/// A folder of its own, removed with the files made in it through `make_file` when the test
/// ends.
class TempFolder {
 public:
  TempFolder() {
    if (mkdtemp(path_) == nullptr) path_[0] = '\0';
  }
  ~TempFolder() {
    for (const std::string& file : files_) unlink(file.c_str());
    rmdir(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const char* path() const { return path_; }
  void make_file(const std::string& name) {
    files_.push_back(std::string(path_) + "/" + name);
    std::ofstream(files_.back()).put('x');
  }
  /// Makes a FIFO called `name` in the folder, and gives its path.
  std::string make_fifo(const std::string& name) {
    files_.push_back(std::string(path_) + "/" + name);
    mkfifo(files_.back().c_str(), 0600);
    return files_.back();
  }
  /// How many entries the folder holds, the files made through `make_file` among them.
  std::size_t entries() const {
    std::size_t count = 0;
    if (DIR* folder = opendir(path_)) {
      while (const struct dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") ++count;
      }
      closedir(folder);
    }
    return count;
  }

 private:
  char path_[32] = "/tmp/frazione-test-XXXXXX";
  std::vector<std::string> files_;
};

using u64 = std::uint64_t;

/// Primes whose products fit in 64 bits.
constexpr u64 kPrimes[] = {4294967291u, 1000000007u, 998244353u};

inline u64 mul(u64 a, u64 b, u64 m) { return a * b % m; }

/// The number that `digits` (0 to 9 only) spell, modulo `m`.
inline u64 modulo(std::string_view digits, u64 m) {
  u64 r = 0;
  for (char c : digits) r = (mul(r, 10, m) + static_cast<u64>(c - '0')) % m;
  return r;
}

/// 10 to the `n`, modulo `m`.
inline u64 power_of_ten(std::size_t n, u64 m) {
  u64 r = 1 % m, base = 10 % m;
  for (; n > 0; n >>= 1, base = mul(base, base, m)) {
    if ((n & 1) != 0) r = mul(r, base, m);
  }
  return r;
}

/// A denominator's digits: `nines` nines, or a one when there are none, then `zeros` zeros.
inline std::string denominator_digits(std::size_t nines, std::size_t zeros) {
  return (nines > 0 ? std::string(nines, '9') : "1") + std::string(zeros, '0');
}

/// `piece` written `times` times over.
inline std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text.append(piece);
  return text;
}

/// `count` digits, each drawn from `random` in turn.
inline std::string random_digits(std::mt19937_64& random, std::size_t count) {
  std::string digits(count, '0');
  for (char& c : digits) c = static_cast<char>('0' + random() % 10);
  return digits;
}

/// From `least` to `most` digits: their number is drawn from `random` first, then each digit.
inline std::string random_digits(std::mt19937_64& random, std::size_t least, std::size_t most) {
  return random_digits(random, least + random() % (most - least + 1));
}

}  // namespace test_support

// What follows needs the conversion code, which only the targets that link it can see: the
// tests that run the program as a whole leave it out.
#if __has_include("conversion/decimal_to_fraction.h")
#include "conversion/decimal_to_fraction.h"
#include "conversion/split.h"

namespace test_support {

/// The generating fraction of the well-formed number text `numero`, made in `storage`, a copy of
/// it that the fraction views and that must stay as it is while the fraction is in use: by
/// `generating_fraction`, which reads a short number into machine words, or, with `joined`, by
/// `fraction_in_place` whatever the length.
inline Fraction fraction_of(std::string_view numero, std::string& storage, bool joined = false) {
  storage.assign(numero.data(), numero.size());
  const NumberShape shape = read_shape(storage);
  return joined ? fraction_in_place(&storage[0], shape) : generating_fraction(&storage[0], shape);
}

/// The numerator of `fraction` in plain decimal, as `write_numerator` writes it.
inline std::string numerator_of(const Fraction& fraction) {
  std::string text;
  write_numerator(fraction, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

}  // namespace test_support
#endif

#endif  // FRAZIONE_TESTS_TEST_SUPPORT_H_
