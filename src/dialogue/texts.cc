/*
 * Replaces numbered slots in one pass from left to right, so a slot inside an inserted value stays
 * as it is.
 */
#include "dialogue/texts.h"

#include <cstddef>

std::string fill(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string filled;
  filled.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool slot = text[i] == '{' && i + 2 < text.size() && text[i + 1] >= '0' &&
                      text[i + 1] <= '9' && text[i + 2] == '}';
    // The count of values stands for no slot: given two, {2} is copied unchanged.
    const auto k = slot ? static_cast<std::size_t>(text[i + 1] - '0') : values.size();
    if (k < values.size()) {
      filled += values.begin()[k];
      i += 2;
    } else {
      filled += text[i];
    }
  }
  return filled;
}
