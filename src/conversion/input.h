// What a line typed or given is: a number such as 5.34(567), a fraction such as 19779/3700, or
// neither. The line is read once, here; every later step works from what this reading found.
#ifndef FRAZIONE_CONVERSION_INPUT_H_
#define FRAZIONE_CONVERSION_INPUT_H_

#include <string_view>

#include "conversion/split.h"

enum class InputKind {
  kNumber,     ///< a well-formed number: its generating fraction is the answer
  kFraction,   ///< a fraction: its decimal is the answer
  kMalformed,  ///< neither: its components are shown, and a notice
};

/// A fraction as typed: optional blanks, an optional "+" or "-", one digit or more, a "/", one
/// digit or more, and nothing else. A zero denominator is a fraction all the same.
struct FractionShape {
  bool negative = false;         ///< whether a "-" stands ahead of the numerator
  std::string_view numerator;    ///< the numerator's digits as typed, leading zeros and all
  std::string_view denominator;  ///< the denominator's digits as typed, leading zeros and all
};

struct Input {
  InputKind kind = InputKind::kMalformed;
  /// The number text: the line without its trailing blanks, which would otherwise count as
  /// antiperiod or period characters (or as a denominator's).
  std::string_view text;
  /// Where the parts of `text` stand, read as a number: a malformed text's components come from
  /// it too.
  NumberShape shape;
  /// The fraction's parts, which view `text`, when `kind` is `kFraction`.
  FractionShape fraction;
};

/// What `line` is, in one scan of it. The result views `line`.
Input read_input(std::string_view line);

#endif  // FRAZIONE_CONVERSION_INPUT_H_
