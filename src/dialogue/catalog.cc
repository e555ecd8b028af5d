#include "dialogue/catalog.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

const Catalog* catalog_in_use = nullptr;

// A .mo file's 32-bit words are in the byte order of the machine that wrote it; its magic number
// says which.
constexpr std::uint32_t kMagic = 0x950412deU;

std::uint32_t word_at(std::string_view bytes, std::size_t at, bool swapped) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    word |= swapped ? byte << (8 * (3 - i)) : byte << (8 * i);
  }
  return word;
}

// The `index`th string of the table at `table`: each row is its length and its offset.
std::optional<std::string_view> string_at(std::string_view bytes, std::uint32_t table,
                                          std::uint32_t index, bool swapped) {
  const std::size_t row = table + std::size_t{8} * index;
  if (row + 8 > bytes.size()) return std::nullopt;
  const std::uint32_t length = word_at(bytes, row, swapped);
  const std::uint32_t offset = word_at(bytes, row + 4, swapped);
  if (offset > bytes.size() || length > bytes.size() - offset) return std::nullopt;
  return bytes.substr(offset, length);
}

std::string with_separator(std::string_view text, char separator) {
  std::string written;
  written.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i, 3) == "{.}") {
      written += separator;
      i += 2;
    } else {
      written += text[i];
    }
  }
  return written;
}

}  // namespace

std::optional<Catalog> Catalog::read(std::string_view mo, char separator) {
  if (mo.size() < 20) return std::nullopt;
  const bool swapped = word_at(mo, 0, false) != kMagic;
  if (word_at(mo, 0, swapped) != kMagic) return std::nullopt;
  const std::uint32_t count = word_at(mo, 8, swapped);
  const std::uint32_t originals = word_at(mo, 12, swapped);
  const std::uint32_t translations = word_at(mo, 16, swapped);
  Catalog catalog;
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto original = string_at(mo, originals, i, swapped);
    const auto translation = string_at(mo, translations, i, swapped);
    if (!original || !translation) return std::nullopt;
    if (original->empty()) {
      const auto rule = PluralRule::read_header(*translation);
      if (!rule) return std::nullopt;
      catalog.plural_rule_ = *rule;
      continue;
    }
    // A text with plural forms is kept under its first Italian form; its forms follow one
    // another, each ended by a NUL but the last.
    Entry entry{std::string(original->substr(0, original->find('\0'))), {}};
    std::string_view forms = *translation;
    for (;;) {
      const std::size_t end = forms.find('\0');
      entry.forms.push_back(with_separator(forms.substr(0, end), separator));
      if (end == std::string_view::npos) break;
      forms.remove_prefix(end + 1);
    }
    catalog.entries_.push_back(std::move(entry));
  }
  // msgfmt writes the originals in order already; a file that does not is read all the same.
  std::sort(catalog.entries_.begin(), catalog.entries_.end(),
            [](const Entry& a, const Entry& b) { return a.italian < b.italian; });
  return catalog;
}

const Catalog::Entry* Catalog::entry(std::string_view italian) const {
  const auto found = std::lower_bound(
      entries_.begin(), entries_.end(), italian,
      [](const Entry& entry, std::string_view text) { return entry.italian < text; });
  return found != entries_.end() && found->italian == italian ? &*found : nullptr;
}

std::optional<std::string_view> Catalog::first_form(const Entry* found) {
  if (found == nullptr) return std::nullopt;
  return found->forms.front();
}

std::optional<std::string_view> Catalog::find(std::string_view italian) const {
  return first_form(entry(italian));
}

std::optional<std::string_view> Catalog::form(const Entry* found, unsigned long count) const {
  const unsigned long form = plural_rule_.form(count);
  if (found == nullptr || form >= found->forms.size()) return std::nullopt;
  return found->forms[form];
}

std::optional<std::string_view> Catalog::find(std::string_view one, unsigned long count) const {
  return form(entry(one), count);
}

const Catalog::Entry* Catalog::remembered_entry(std::string_view italian) const {
  Remembered& remembered =
      remembered_[(reinterpret_cast<std::uintptr_t>(italian.data()) >> 3) % kRemembered];
  if (remembered.place != italian.data() || remembered.size != italian.size()) {
    remembered = {italian.data(), italian.size(), entry(italian)};
  }
  return remembered.entry;
}

std::optional<std::string_view> Catalog::find_text(std::string_view italian) const {
  return first_form(remembered_entry(italian));
}

std::optional<std::string_view> Catalog::find_text(std::string_view one,
                                                   unsigned long count) const {
  return form(remembered_entry(one), count);
}

void use_catalog(const Catalog* catalog) { catalog_in_use = catalog; }

Text::operator std::string_view() const {
  if (catalog_in_use == nullptr) return italian_;
  return catalog_in_use->find_text(italian_).value_or(italian_);
}

std::string_view PluralText::for_count(unsigned long count) const {
  const std::string_view italian = count == 1 ? one_ : other_;
  if (catalog_in_use == nullptr) return italian;
  return catalog_in_use->find_text(one_, count).value_or(italian);
}
