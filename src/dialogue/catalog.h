// The texts the user reads, and the catalogs that translate them. Each text is written in
// Italian, the program's own language, and marked with `translatable` so that xgettext finds it
// for the template in po/; shown, it is looked up in the catalog in use, and stays Italian where
// there is none or the catalog lacks it. The catalogs are gettext's compiled .mo files, built
// from po/ by msgfmt and compiled into the program, so that every build carries its languages
// with no file beside it.
#ifndef FRAZIONE_DIALOGUE_CATALOG_H_
#define FRAZIONE_DIALOGUE_CATALOG_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/plural_rule.h"

/// A text with no count in it, as the catalog in use writes it.
class Text {
 public:
  constexpr explicit Text(std::string_view italian) : italian_(italian) {}
  /// The text in the language in use.
  operator std::string_view() const;  // NOLINT(google-explicit-constructor): a text is shown as one
  constexpr std::string_view italian() const { return italian_; }

 private:
  std::string_view italian_;
};

/// A text said of a count ("1 cifra", "3 cifre"), in as many forms as the language has.
class PluralText {
 public:
  constexpr PluralText(std::string_view one, std::string_view other) : one_(one), other_(other) {}
  /// The form that goes with `count`, in the language in use.
  std::string_view for_count(unsigned long count) const;

 private:
  std::string_view one_;
  std::string_view other_;
};

/// Marks a text for translation: xgettext takes its argument into the template.
constexpr Text translatable(std::string_view italian) { return Text(italian); }
/// Marks a text said of a count, in Italian's two forms.
constexpr PluralText translatable_plural(std::string_view one, std::string_view other) {
  return {one, other};
}

/// One language's translations, read from the bytes of a .mo file.
class Catalog {
 public:
  /// The catalog in `mo`; none when it is not a .mo file or its plural rule does not parse.
  /// Each "{.}" in a translation becomes `separator`, the decimal separator the language writes.
  static std::optional<Catalog> read(std::string_view mo, char separator);
  /// The translation of `italian`, if the catalog has one.
  std::optional<std::string_view> find(std::string_view italian) const;
  /// The form for `count` of the text whose first Italian form is `one`, if the catalog has it.
  std::optional<std::string_view> find(std::string_view one, unsigned long count) const;
  /// As `find`, for a program's text, whose Italian words stay where they are for the program's
  /// life: the place is remembered with the entry found there.
  std::optional<std::string_view> find_text(std::string_view italian) const;
  std::optional<std::string_view> find_text(std::string_view one, unsigned long count) const;

 private:
  struct Entry {
    std::string italian;
    std::vector<std::string> forms;  // one, or one per plural form
  };
  const Entry* entry(std::string_view italian) const;
  const Entry* remembered_entry(std::string_view italian) const;
  static std::optional<std::string_view> first_form(const Entry* found);
  std::optional<std::string_view> form(const Entry* found, unsigned long count) const;

  std::vector<Entry> entries_;  // in the order of their Italian texts
  PluralRule plural_rule_;
  // The same texts are looked up in every answer: by the place of their words, most of them
  // are found without a comparison of words.
  struct Remembered {
    const char* place = nullptr;
    std::size_t size = 0;
    const Entry* entry = nullptr;
  };
  static constexpr std::size_t kRemembered = 256;
  mutable std::array<Remembered, kRemembered> remembered_{};
};

/// Makes `catalog` the one texts are looked up in, or none for Italian. The catalog must outlive
/// its use.
void use_catalog(const Catalog* catalog);

/// A catalog compiled into the program: its language's code ("es") and the .mo file's bytes.
struct CompiledCatalog {
  std::string_view code;
  std::string_view mo;
};
/// Every catalog the build compiled from po/, generated at build time.
extern const CompiledCatalog kCompiledCatalogs[];
extern const std::size_t kCompiledCatalogCount;

#endif  // FRAZIONE_DIALOGUE_CATALOG_H_
