// Reading a number text such as 5.34(567) once, and cutting it into its integer part, antiperiod
// and period.
//
// The text is scanned once, by `read_shape`, into the places of its parts; the reading of a line
// (input.h), the splitters and the generating fraction (decimal_to_fraction.h) all work from that
// shape. The splitters work on characters alone: they
// neither check nor refuse the text, and every character of a component stays as typed. Only the
// first ".", "(" and ")" count; a later one is an ordinary character of whatever component it
// falls in. The decimal point may be written as a comma, as the books write it: "." below stands
// for the first of the two. Each component views either the number text itself or a constant text, so it lives as
// long as the number text does.
#ifndef FRAZIONE_CONVERSION_SPLIT_H_
#define FRAZIONE_CONVERSION_SPLIT_H_

#include <cstddef>
#include <string_view>

/// What stands for an absent antiperiod or period.
inline constexpr std::string_view kVuoto = " ";
/// What stands for an integer part of value 0, and for one that begins with a "-".
inline constexpr std::string_view kZero = "0";
inline constexpr std::string_view kMinusZero = "-0";

/// Where the parts of a number text stand, found in one scan of it.
struct NumberShape {
  /// The place of a character the text does not hold.
  static constexpr std::size_t kAbsent = std::string_view::npos;
  std::size_t size = 0;           ///< the length of the text
  std::size_t point = kAbsent;    ///< the first "." or ","
  std::size_t opening = kAbsent;  ///< the first "("
  std::size_t close = kAbsent;    ///< the first ")"
  /// Where the number begins, behind its leading blanks: its sign, or its first digit.
  std::size_t start = 0;
  /// Where the integer digits begin, behind the sign; they run up to the first character that is
  /// not a digit.
  std::size_t integer_digits = 0;
  /// Where the form breaks: the first character that does not fit it, or the text's end.
  std::size_t form_end = 0;
  bool negative = false;      ///< whether that sign is "-"
  bool zero_integer = true;   ///< whether the integer digits are all zeros, or none
  bool zero_period = true;    ///< in a well-formed text, whether the period's digits are
  bool well_formed = false;   ///< whether the text has the form described at `read_shape`

  /// In a well-formed text, the end of the antiperiod's digits, behind the "." (or the text's
  /// end when there is no "."), and the end of the period's, behind the "(".
  std::size_t antiper_end() const { return opening != kAbsent ? opening : size; }
  std::size_t period_end() const { return close != kAbsent ? close : size; }
};

/// The shape of `numero`, read in one scan when it is well formed, and otherwise in one scan up
/// to where its form breaks and a search for the markers not yet found behind that. The form is:
/// optional blanks, an optional "+" or "-", digits, and optionally a "." with digits,
/// optionally followed by a "(" with digits and an optional ")", which then ends the text. Any
/// group of digits may be empty, and so may the whole text. Read into `shape`, which must be
/// default-constructed, so that a short number's shape is read where it is kept. Unless
/// `comma_is_point` is false, where the comma separates thousands, a "," is read as the "."
/// wherever a "." is.
void read_shape(std::string_view numero, NumberShape& shape, bool comma_is_point = true);
inline NumberShape read_shape(std::string_view numero, bool comma_is_point = true) {
  NumberShape shape;
  read_shape(numero, shape, comma_is_point);
  return shape;
}

/// The integer text: what stands ahead of the first ".". When its decimal value is 0 it is "0",
/// or "-0" when that zero part begins, behind its leading blanks, with a "-".
inline std::string_view intero(std::string_view numero, const NumberShape& shape) {
  if (!shape.zero_integer) return numero.substr(0, shape.point);
  // A zero integer part keeps its minus: -0.5 is not 0.5.
  return shape.negative ? kMinusZero : kZero;
}
std::string_view intero(std::string_view numero);

/// The text between `opening` and the `closing` behind it, the first of each or absent, up to
/// the end when `closing` is absent or ahead of `opening`: `kVuoto` when neither is there and
/// the empty text when only `closing` is.
inline std::string_view component_between(std::string_view numero, std::size_t opening, std::size_t closing) {
  if (opening == NumberShape::kAbsent) {
    return closing == NumberShape::kAbsent ? kVuoto : std::string_view();
  }
  if (closing == NumberShape::kAbsent || closing < opening) return numero.substr(opening + 1);
  return numero.substr(opening + 1, closing - opening - 1);
}

/// The antiperiod text: what stands behind the first "." up to the first "(" behind it, or up to
/// the end when no "(" follows the ".". A single space " " when the text holds neither "." nor
/// "("; empty when it holds a "(" but no ".".
inline std::string_view antiperiodo(std::string_view numero, const NumberShape& shape) {
  return component_between(numero, shape.point, shape.opening);
}
std::string_view antiperiodo(std::string_view numero);

/// The period text: what stands behind the first "(" up to the first ")" behind it, or up to the
/// end when no ")" follows the "(". A single space " " when the text holds neither "(" nor ")";
/// empty when it holds a ")" but no "(". What follows the closing ")" belongs to no component.
inline std::string_view periodo(std::string_view numero, const NumberShape& shape) {
  return component_between(numero, shape.opening, shape.close);
}
std::string_view periodo(std::string_view numero);

/// Whether `numero` has the form that `read_shape` describes.
bool is_well_formed(std::string_view numero);

/// The number text of a line: the line without its trailing blanks, which would otherwise count
/// as antiperiod or period characters.
std::string_view number_text(std::string_view line);

#endif  // FRAZIONE_CONVERSION_SPLIT_H_
