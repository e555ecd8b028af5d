// Checks of one number text against the rules, by routes of their own: shared by the fuzz
// targets. Each returns an empty text when all is well, or what went wrong.
#ifndef FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_
#define FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_

#include <string>
#include <string_view>

#include "dialogue/answer_options.h"

/// Checks the three component texts of `numero`, the well-formedness test and, for a well-formed
/// number, that its fraction's values are those its digits give, and that the fraction equals the
/// number (cross-multiplied modulo three primes).
std::string check_number(std::string_view numero);

/// Whether `numero` is a number in the program's notation, by the checker's own grammar.
bool is_number_text(std::string_view numero);

/// Checks what the dialogue wrote for `numero` between the period line and the menu: the notice
/// for a malformed number, and otherwise a fraction line of the right shape that equals it, then
/// what `options` add. With `reduce`, the line of the fraction in lowest terms, whose value is the
/// fraction's and whose terms share no factor (by their gcd while they are short, by the small
/// primes beyond), or past the size limit the notice that it was not worked out; with `explain`,
/// an empty line and then an explanation that runs up to the menu, whose wording is not checked.
/// `notice` is the one a malformed number must get.
std::string check_answer(std::string_view numero, std::string_view answer, AnswerOptions options,
                         std::string_view notice);

/// Holds the one-pass readings of short numbers to the general route: the dialogue's short route
/// takes every well-formed number of at most 64 characters with no blank around it, and nothing
/// else, and writes for it what the general route writes; and the fraction reads every
/// well-formed number of at most 19 digits in words, nothing else, with the components and the
/// values, difference included, that the splitters and the fraction joined in place give.
std::string check_short_number(std::string_view numero);

/// The most significant digits of a fraction's denominator that the dialogue's fuzz target takes:
/// its period has fewer than a million digits and always closes. A longer one may run to the
/// limit of a hundred million digits, which the unit tests cover, and would slow the fuzzer to a
/// crawl.
constexpr std::size_t kFuzzedDenominatorDigits = 6;

/// Whether `numero` is a fraction typed as such (read by a grammar of its own), and if so the
/// number of significant digits of its denominator in `denominator_digits`.
bool is_fraction_text(std::string_view numero, std::size_t& denominator_digits);

/// Checks what the dialogue wrote for the fraction `numero` between the prompt's line and the
/// menu: the zero denominator's notice, with nothing that `options` add, or the component lines
/// of a decimal and the line "Numero decimale = N/D = X" whose X, with no period of nines, equals
/// N/D, followed by what `options` add, checked as `check_answer` checks them for N/D.
std::string check_fraction_answer(std::string_view numero, std::string_view answer,
                                  AnswerOptions options);

#endif  // FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_
