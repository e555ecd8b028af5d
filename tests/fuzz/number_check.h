// Checks of one number text against the rules, by routes of their own: shared by the fuzz
// targets. Each returns an empty text when all is well, or what went wrong.
#ifndef FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_
#define FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_

#include <string>
#include <string_view>

/// Checks the three component texts of `numero`, the well-formedness test and, for a well-formed
/// number, that the printed fraction equals the number (cross-multiplied modulo three primes).
std::string check_number(std::string_view numero);

#endif  // FRAZIONE_TESTS_FUZZ_NUMBER_CHECK_H_
