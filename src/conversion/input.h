// What a line typed or given is: a number such as 5.34(567), a fraction such as 19779/3700, or
// neither. The line is read once, here; every later step works from what this reading found.
#ifndef FRAZIONE_CONVERSION_INPUT_H_
#define FRAZIONE_CONVERSION_INPUT_H_

#include <string_view>

#include "conversion/notation.h"
#include "conversion/split.h"

enum class InputKind {
  kNumber,     ///< a well-formed number: its generating fraction is the answer
  kFraction,   ///< a fraction: its decimal is the answer
  kMalformed,  ///< neither: its components are shown, and a notice
  kExpression,  ///< numbers joined by operations (conversion/expression.h): its value is the answer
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
  /// How the number was written, when it was read from dots or marks, which `text` then holds
  /// rewritten in the program's notation; or why such a text is malformed.
  Notation notation = Notation::kOwn;
  NotationFault fault = NotationFault::kNone;
};

/// Whether the number text of `input`, whose shape is read and is not well formed, is a fraction,
/// read on from where its form as a number broke; sets its kind and parts where it is. For
/// `read_input` alone.
void read_fraction(Input& input);

/// What `line` is, in one scan of it, read into `input`, which must be default-constructed (its
/// kind malformed, its shape and fraction empty) and views `line` then; a comma is read as the
/// point unless `comma_is_point` is false. Inline, and in place, so that the many short numbers
/// are read where their answer is made and kept.
inline void read_input(std::string_view line, Input& input, bool comma_is_point = true) {
  input.text = number_text(line);
  read_shape(input.text, input.shape, comma_is_point);
  if (input.shape.well_formed) {
    input.kind = InputKind::kNumber;
  } else {
    read_fraction(input);
  }
}

inline Input read_input(std::string_view line, bool comma_is_point = true) {
  Input input;
  read_input(line, input, comma_is_point);
  return input;
}

#endif  // FRAZIONE_CONVERSION_INPUT_H_
