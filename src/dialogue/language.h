// The languages the program writes in, and the one chosen for a run: its texts, the decimal
// separator it writes and reads, and how the page marks a period. A new language is its catalog
// in po/ and one line of the table in language.cc.
#ifndef FRAZIONE_DIALOGUE_LANGUAGE_H_
#define FRAZIONE_DIALOGUE_LANGUAGE_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// How the page draws a period over its digits, as the language's books do.
enum class PeriodMark {
  kOverline,  ///< a line over all its digits
  kArc,       ///< an arc over all its digits
  kDots,      ///< a dot over its first digit and one over its last
};

struct Language {
  std::string_view code = "it";  ///< the language's code: "it", "es", "pt", "en"
  std::string territory;         ///< the country's code, "MX", "GB", "419", or empty
  /// The decimal separator of the numbers the program writes.
  char separator = '.';
  /// Whether a comma is read as the decimal separator: not where it separates thousands.
  bool comma_read = true;
  PeriodMark mark = PeriodMark::kOverline;
  /// The language and territory as a tag, "es_MX" or "it", as --lingua and the page's link take it.
  std::string tag() const;
};

/// The language named by `tag`, "es", "es_MX", "es-MX" or "es_MX.UTF-8", if the program has it.
std::optional<Language> find_language(std::string_view tag);

/// The language of the first of `preferences` (locale names or language tags, most preferred
/// first) that the program has, or Italian when none is. A "C" or "POSIX" locale stands for
/// Italian, the program's own language. When the chosen one names no territory, the first
/// preference of the same language that does names it.
Language choose_language(const std::vector<std::string>& preferences);

/// The codes of the languages, for the usage: "it, es, pt, en".
std::string language_codes();

/// Every language, by its code and its own name, for the page's choice.
struct LanguageName {
  std::string_view code;
  std::string_view name;
};
std::vector<LanguageName> language_names();

/// Makes `language` the one the program writes in: its texts from then on come from its
/// catalog. Italian until then.
void use_language(const Language& language);
/// The language in use.
const Language& current_language();

#endif  // FRAZIONE_DIALOGUE_LANGUAGE_H_
