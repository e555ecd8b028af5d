// The steps that a number's explanation and a fraction's are both made of.
#ifndef FRAZIONE_DIALOGUE_EXPLANATION_STEPS_H_
#define FRAZIONE_DIALOGUE_EXPLANATION_STEPS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/answer.h"

/// The lines of an explanation as they are written, one step each.
class Steps {
 public:
  void add(std::string line) { lines_.push_back(std::move(line)); }
  void add(std::string_view line) { lines_.emplace_back(line); }
  /// The lines joined by line feeds.
  std::string joined() const;

 private:
  std::vector<std::string> lines_;
};

/// "1 cifra", "7 cifre".
std::string digits_phrase(std::size_t count);

/// A number as the program writes it: its integer, then a "." and the antiperiod, then the
/// period in parentheses; no "." with nothing behind it.
std::string notation(std::string_view integer, std::string_view antiperiod, std::string_view period);

/// "1" followed by `zeros` zeros.
std::string one_and_zeros(std::size_t zeros);

/// A factorisation as the class writes it: "2^2 x 3 x 37".
std::string factors_text(const std::vector<PrimePower>& factors);

/// "uno 0", "20 zeri".
std::string zeros_count(std::size_t zeros);

/// A decimal's first digits, as a division gives them: the period written out twice, but no
/// more than `most` digits in all, and `cut` set when that stops short of two turns.
std::string first_digits(std::string_view integer, std::string_view antiperiod, std::string_view period,
                         std::size_t most, bool& cut);

/// The textbook's words for the kind of decimal: "limitato", "periodico semplice", ...
std::string_view kind_word(DecimalKind kind);

/// The step that names the kind of decimal that `fraction` gives from the factors of its
/// denominator, `denominator`, reduced: "12 = 2^2 x 3: contiene il fattore 2 e ..., quindi 7/12
/// genera un numero decimale periodico misto."
std::string kind_step(const DenominatorFacts& facts, std::string_view denominator, std::string_view fraction);

/// Whether `factors` are those of a prime.
inline bool names_a_prime(const std::vector<PrimePower>& factors) {
  return factors.size() == 1 && factors[0].exponent == 1;
}

/// The step that reduces `numerator` / `denominator`, magnitudes short enough to be told, to
/// `reduced`: their M.C.D. and, where it is not 1, what each term becomes; `sign` stands ahead
/// of both fractions.
std::string reduction_step(std::string_view numerator, std::string_view denominator,
                           const LowestTerms& reduced, std::string_view sign);

/// The explanations of a number's generating fraction and of a fraction's decimal.
std::string number_explanation(const Answer& answer);
std::string decimal_explanation(const Answer& answer);

#endif  // FRAZIONE_DIALOGUE_EXPLANATION_STEPS_H_
