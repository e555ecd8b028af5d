// Cutting a number text such as 5.34(567) into its integer part, antiperiod and period.
//
// The three splitters are independent of one another and work on characters alone: they neither
// check nor refuse the text, and every character of a component stays as typed. Only the first
// ".", "(" and ")" count; a later one is an ordinary character of whatever component it falls in.
// Each result views either the number text itself or a constant text, so it lives as long as the
// number text does.
#ifndef FRAZIONE_CONVERSION_SPLIT_H_
#define FRAZIONE_CONVERSION_SPLIT_H_

#include <string_view>

/// The integer text: what stands ahead of the first ".". When its decimal value is 0 it is "0",
/// or "-0" when that zero part begins, behind its leading white space, with a "-".
std::string_view intero(std::string_view numero);

/// The antiperiod text: what stands behind the first "." up to the first "(" behind it, or up to
/// the end when no "(" follows the ".". A single space " " when the text holds neither "." nor
/// "("; empty when it holds a "(" but no ".".
std::string_view antiperiodo(std::string_view numero);

/// The period text: what stands behind the first "(" up to the first ")" behind it, or up to the
/// end when no ")" follows the "(". A single space " " when the text holds neither "(" nor ")";
/// empty when it holds a ")" but no "(". What follows the closing ")" belongs to no component.
std::string_view periodo(std::string_view numero);

/// Whether `numero` has the form the program asks for: optional white space, an optional "+" or
/// "-", digits, and optionally a "." with digits, optionally followed by a "(" with digits and
/// an optional ")", which then ends the text. Any group of digits may be empty, and so may the
/// whole text.
bool is_well_formed(std::string_view numero);

/// The number text of a line: the line without its trailing white space, which would otherwise
/// count as antiperiod or period characters.
std::string_view number_text(std::string_view line);

#endif  // FRAZIONE_CONVERSION_SPLIT_H_
