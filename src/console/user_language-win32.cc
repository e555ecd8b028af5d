#include "console/user_language.h"

#include <windows.h>

namespace {

// A locale name such as "es-MX", in ASCII as Windows gives it.
std::string narrow(const wchar_t* name) {
  std::string text;
  for (; *name != L'\0'; ++name) text += static_cast<char>(*name);
  return text;
}

}  // namespace

std::vector<std::string> user_languages() {
  std::vector<std::string> languages;
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  // The interface's language first; the locale, which Windows sets apart, may name the territory.
  const LCID interface_language = MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT);
  if (LCIDToLocaleName(interface_language, name, LOCALE_NAME_MAX_LENGTH, 0) > 0) {
    languages.push_back(narrow(name));
  }
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) > 0) languages.push_back(narrow(name));
  return languages;
}
