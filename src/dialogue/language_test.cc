#include "dialogue/language.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Choice {
  std::vector<std::string> preferences;
  const char* tag;
  char separator;
  bool comma_read;
  PeriodMark mark;
};

// What a run's preferences choose: the language, its territory, and what the territory decides.
const Choice kChoices[] = {
    {{}, "it", '.', true, PeriodMark::kOverline},
    {{"it_IT.UTF-8"}, "it_IT", '.', true, PeriodMark::kOverline},
    {{"es"}, "es", ',', true, PeriodMark::kArc},
    {{"es_ES.UTF-8@euro"}, "es_ES", ',', true, PeriodMark::kArc},
    {{"es-MX"}, "es_MX", '.', false, PeriodMark::kArc},
    {{"es-419"}, "es_419", '.', false, PeriodMark::kArc},
    {{"es_AR.UTF-8"}, "es_AR", ',', true, PeriodMark::kArc},
    {{"pt-BR"}, "pt_BR", ',', true, PeriodMark::kOverline},
    {{"pt_PT.UTF-8"}, "pt_PT", ',', true, PeriodMark::kOverline},
    {{"en-GB"}, "en_GB", '.', false, PeriodMark::kDots},
    {{"en-US"}, "en_US", '.', false, PeriodMark::kOverline},
    {{"en"}, "en", '.', false, PeriodMark::kOverline},
    {{"EN_gb"}, "en_GB", '.', false, PeriodMark::kDots},
    {{"zh-Hant-TW", "pt"}, "pt", ',', true, PeriodMark::kOverline},
    {{"fr-FR", "de", "en-GB", "es"}, "en_GB", '.', false, PeriodMark::kDots},
    {{"es", "es-MX"}, "es_MX", '.', false, PeriodMark::kArc},  // the territory of a later one
    {{"es", "en-US", "es-MX"}, "es_MX", '.', false, PeriodMark::kArc},
    {{"C", "es"}, "it", '.', true, PeriodMark::kOverline},
    {{"POSIX"}, "it", '.', true, PeriodMark::kOverline},
    {{"C.UTF-8", "es"}, "it", '.', true, PeriodMark::kOverline},
    {{"fr", "C", "es"}, "it", '.', true, PeriodMark::kOverline},
    {{"", "pt"}, "pt", ',', true, PeriodMark::kOverline},
};

TEST(Language, ChosenFromThePreferences) {
  for (const Choice& choice : kChoices) {
    std::string preferences;
    for (const std::string& preference : choice.preferences) preferences += preference + " ";
    SCOPED_TRACE(preferences);
    const Language language = choose_language(choice.preferences);
    EXPECT_EQ(language.tag(), choice.tag);
    EXPECT_EQ(language.separator, choice.separator);
    EXPECT_EQ(language.comma_read, choice.comma_read);
    EXPECT_EQ(language.mark, choice.mark);
  }
}

TEST(Language, FoundByItsTagOrNotAtAll) {
  EXPECT_EQ(find_language("es_MX")->tag(), "es_MX");
  EXPECT_EQ(find_language("pt")->tag(), "pt");
  for (const char* tag : {"", "fr", "C", "e", "español", "-es"}) {
    SCOPED_TRACE(tag);
    EXPECT_FALSE(find_language(tag).has_value());
  }
  EXPECT_EQ(language_codes(), "it, es, pt, en");
}

}  // namespace
