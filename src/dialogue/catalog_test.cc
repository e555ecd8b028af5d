#include "dialogue/catalog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/language.h"
#include "dialogue/texts.h"

namespace {

// A .mo file of `entries` (an original, a translation), laid out as msgfmt lays it out: the
// header, the table of originals, the table of translations, then the strings, each behind a
// NUL; in little-endian order unless `big_endian`.
std::string mo_file(const std::vector<std::pair<std::string, std::string>>& entries, bool big_endian = false) {
  std::string bytes;
  const auto word = [&](std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = big_endian ? 8 * (3 - i) : 8 * i;
      bytes += static_cast<char>((value >> shift) & 0xFF);
    }
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::uint32_t offset = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(0);
  std::string strings;
  for (int side = 0; side < 2; ++side) {
    for (const auto& [original, translation] : entries) {
      const std::string& text = side == 0 ? original : translation;
      word(static_cast<std::uint32_t>(text.size()));
      word(offset);
      offset += static_cast<std::uint32_t>(text.size()) + 1;
      strings += text;
      strings += '\0';
    }
  }
  return bytes + strings;
}

const std::string kHeader = "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: nplurals=2; plural=(n > 1);\n";

TEST(Catalog, FindsEachTranslationAndEachPluralForm) {
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
    const std::string mo = mo_file({{"", kHeader},
                                    {"Intero : ", "Parte inteira: "},
                                    {std::string("{0} cifra\0{0} cifre", 19), std::string("{0} algarismo\0{0} algarismos", 28)},
                                    {"Es.: 5.34", "Ex.: 5{.}34"}},
                                   big_endian);
    const auto catalog = Catalog::read(mo, ',');
    ASSERT_TRUE(catalog.has_value());
    EXPECT_EQ(catalog->find("Intero : "), "Parte inteira: ");
    EXPECT_EQ(catalog->find("Es.: 5.34"), "Ex.: 5,34");  // the separator in its slot
    EXPECT_EQ(catalog->find("{0} cifra", 0), "{0} algarismo");  // by the catalog's own rule
    EXPECT_EQ(catalog->find("{0} cifra", 2), "{0} algarismos");
    EXPECT_FALSE(catalog->find("Periodo : ").has_value());
    EXPECT_FALSE(catalog->find("").has_value());
  }
}

// A program's text is remembered by where its words are: texts whose places share a slot of
// the memory, and a text the catalog has not, are each still found as they are, in any order.
TEST(Catalog, TextsRememberedByTheirPlaceAreFoundAsThemselves) {
  const std::string mo = mo_file({{"", kHeader},
                                  {"Intero : ", "Parte inteira: "},
                                  {"Periodo : ", "Período: "},
                                  {std::string("{0} cifra\0{0} cifre", 19),
                                   std::string("{0} algarismo\0{0} algarismos", 28)}});
  const auto catalog = Catalog::read(mo, ',');
  ASSERT_TRUE(catalog.has_value());
  // Places 8 x 256 bytes apart share a slot.
  static char words[4 * 2048];
  const auto place = [](std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), words + at);
    return std::string_view(words + at, text.size());
  };
  const std::string_view integer = place(0, "Intero : ");
  const std::string_view period = place(2048, "Periodo : ");
  const std::string_view unknown = place(4096, "Antiperiodo : ");
  const std::string_view digits = place(6144, "{0} cifra");
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(catalog->find_text(integer), "Parte inteira: ");
    EXPECT_EQ(catalog->find_text(integer.substr(0, 6)), std::nullopt);  // same place, other words
    EXPECT_EQ(catalog->find_text(period), "Período: ");
    EXPECT_FALSE(catalog->find_text(unknown).has_value());
    EXPECT_EQ(catalog->find_text(digits, 1), "{0} algarismo");
    EXPECT_EQ(catalog->find_text(digits, 3), "{0} algarismos");
  }
}

TEST(Catalog, BytesThatAreNoCatalogAreRefused) {
  const std::string good = mo_file({{"", kHeader}, {"Intero : ", "Parte inteira: "}});
  std::string wrong_magic = good;
  wrong_magic[0] = 'x';
  std::string bad_offset = good;
  bad_offset[28 + 8 + 7] = '\x7f';  // the top byte of an original's offset, far past the end
  const std::string bad_rule = mo_file({{"", "Plural-Forms: nplurals=2; plural=(n >;\n"}});
  for (const std::string& bytes : {std::string(), good.substr(0, 19), wrong_magic, good.substr(0, 40),
                                   bad_offset, bad_rule}) {
    EXPECT_FALSE(Catalog::read(bytes, '.').has_value());
  }
}

// The languages as the program shows them: a text and a plural form looked up in each compiled
// catalog, and Italian again when it is chosen after another.
TEST(Catalog, EveryLanguageOfTheBuildTranslatesAndItalianStaysItsOwn) {
  struct Shown {
    const char* tag;
    std::string_view integer;
    std::string_view digits;
  };
  const Shown shown[] = {
      {"es", "Parte entera: ", "{0} cifras"},
      {"pt_BR", "Parte inteira: ", "{0} algarismos"},
      {"en", "Integer part: ", "{0} digits"},
      {"it", "Intero : ", "{0} cifre"},
  };
  for (const Shown& language : shown) {
    SCOPED_TRACE(language.tag);
    use_language(*find_language(language.tag));
    EXPECT_EQ(std::string_view(texts::kInteger), language.integer);
    EXPECT_EQ(texts::kDigits.for_count(3), language.digits);
  }
  EXPECT_EQ(texts::kDigits.for_count(1), "{0} cifra");
  EXPECT_EQ(texts::kInteger.italian().data(), std::string_view(texts::kInteger).data());
}

}  // namespace
