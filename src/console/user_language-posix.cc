#include "console/user_language.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

std::vector<std::string> user_languages() {
  std::vector<std::string> languages;
  // LANGUAGE counts even under the C locale: the language the program falls back to is its own,
  // Italian, not the C locale's English.
  std::string_view list = variable("LANGUAGE");
  while (!list.empty()) {
    const std::size_t end = list.find(':');
    if (end != 0) languages.emplace_back(list.substr(0, end));
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view locale = variable(name);
    if (!locale.empty()) {
      languages.emplace_back(locale);
      break;
    }
  }
  return languages;
}
