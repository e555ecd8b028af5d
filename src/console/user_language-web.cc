#include "console/user_language.h"

#include <emscripten.h>

#include <string_view>

namespace {

// clang-format off
// The link's language, then the browser's, one to a line: its length in UTF-8, and then the text
// itself at `room`, which holds that and a NUL.
EM_JS(int, page_languages_size, (), {
  Module.frazioneLanguages = Module.frazionePage.languages().join("\n");
  return lengthBytesUTF8(Module.frazioneLanguages);
});
EM_JS(void, page_take_languages, (char* room, int size), {
  stringToUTF8(Module.frazioneLanguages, room, size);
});
// clang-format on

}  // namespace

std::vector<std::string> user_languages() {
  std::string joined(static_cast<std::size_t>(page_languages_size()) + 1, '\0');
  page_take_languages(joined.data(), static_cast<int>(joined.size()));
  joined.pop_back();
  std::vector<std::string> languages;
  std::string_view rest(joined);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    languages.emplace_back(rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return languages;
}
