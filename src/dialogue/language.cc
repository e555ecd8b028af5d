#include "dialogue/language.h"

#include <cstddef>
#include <memory>
#include <utility>

#include "dialogue/catalog.h"

namespace {

struct LanguageLine {
  std::string_view code;
  std::string_view name;  // as the language names itself
  // The territories that write the decimal point, where the language's others write the comma:
  // there the comma separates thousands.
  std::string_view point_territories;
  std::string_view dot_territories;  // where the period is marked with dots
  PeriodMark mark;
  char separator;
  bool comma_read;
};

// Italian writes the point, as the program always has, and reads the comma that its books
// write. The Spanish-speaking territories that write the point are those of CLDR.
constexpr LanguageLine kLanguages[] = {
    {"it", "Italiano", "", "", PeriodMark::kOverline, '.', true},
    {"es", "Español", "419 DO GT HN MX NI PA PE PR SV US", "", PeriodMark::kArc, ',', true},
    {"pt", "Português", "", "", PeriodMark::kOverline, ',', true},
    {"en", "English", "", "AU GB IE NZ", PeriodMark::kOverline, '.', false},
};

struct Tag {
  std::string language;
  std::string territory;
  bool c_locale = false;
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// "es_MX.UTF-8@euro", "es-MX" and "es" alike: the codeset and the modifier say nothing of the
// language.
Tag read_tag(std::string_view text) {
  text = text.substr(0, text.find_first_of(".@"));
  Tag tag;
  if (text == "C" || text == "POSIX") {
    tag.c_locale = true;
    return tag;
  }
  const std::size_t dash = text.find_first_of("_-");
  for (const char c : text.substr(0, dash)) tag.language += lower(c);
  if (dash != std::string_view::npos) {
    // "zh-Hant-TW": the territory is the last part.
    const std::string_view rest = text.substr(dash + 1);
    for (const char c : rest.substr(rest.find_last_of("_-") + 1)) tag.territory += upper(c);
  }
  return tag;
}

bool listed(std::string_view list, std::string_view territory) {
  while (!territory.empty() && !list.empty()) {
    const std::size_t end = list.find(' ');
    if (list.substr(0, end) == territory) return true;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return false;
}

const LanguageLine* line_of(std::string_view code) {
  for (const LanguageLine& line : kLanguages) {
    if (line.code == code) return &line;
  }
  return nullptr;
}

Language language_of(const LanguageLine& line, std::string territory) {
  Language language;
  language.code = line.code;
  const bool point = listed(line.point_territories, territory);
  language.separator = point ? '.' : line.separator;
  language.comma_read = point ? false : line.comma_read;
  language.mark = listed(line.dot_territories, territory) ? PeriodMark::kDots : line.mark;
  language.territory = std::move(territory);
  return language;
}

Language language_in_use;
std::unique_ptr<Catalog> catalog_in_use;

}  // namespace

std::string Language::tag() const {
  std::string tag(code);
  if (!territory.empty()) (tag += '_') += territory;
  return tag;
}

std::optional<Language> find_language(std::string_view tag) {
  const Tag parts = read_tag(tag);
  const LanguageLine* line = line_of(parts.language);
  if (line == nullptr) return std::nullopt;
  return language_of(*line, parts.territory);
}

Language choose_language(const std::vector<std::string>& preferences) {
  for (std::size_t i = 0; i < preferences.size(); ++i) {
    const Tag tag = read_tag(preferences[i]);
    if (tag.c_locale) break;
    const LanguageLine* line = line_of(tag.language);
    if (line == nullptr) continue;
    std::string territory = tag.territory;
    for (std::size_t j = i + 1; j < preferences.size() && territory.empty(); ++j) {
      const Tag later = read_tag(preferences[j]);
      if (later.language == tag.language) territory = later.territory;
    }
    return language_of(*line, std::move(territory));
  }
  return language_of(kLanguages[0], "");
}

std::string language_codes() {
  std::string codes;
  for (const LanguageLine& line : kLanguages) {
    if (!codes.empty()) codes += ", ";
    codes += line.code;
  }
  return codes;
}

std::vector<LanguageName> language_names() {
  std::vector<LanguageName> names;
  for (const LanguageLine& line : kLanguages) names.push_back({line.code, line.name});
  return names;
}

void use_language(const Language& language) {
  language_in_use = language;
  use_catalog(nullptr);
  catalog_in_use.reset();
  for (std::size_t i = 0; i < kCompiledCatalogCount; ++i) {
    if (kCompiledCatalogs[i].code != language.code) continue;
    if (auto catalog = Catalog::read(kCompiledCatalogs[i].mo, language.separator)) {
      catalog_in_use = std::make_unique<Catalog>(std::move(*catalog));
    }
  }
  use_catalog(catalog_in_use.get());
}

const Language& current_language() { return language_in_use; }
