// Text laid out for a terminal's width, broken between words.
#ifndef FRAZIONE_DIALOGUE_WRAPPING_H_
#define FRAZIONE_DIALOGUE_WRAPPING_H_

#include <cstddef>
#include <string>
#include <string_view>

/// `text` with each of its lines broken at spaces into lines of at most `width` characters
/// (UTF-8 is counted by characters, not bytes); a word longer than that stands whole on a line
/// of its own. The spaces where a line is broken are dropped; every other byte stays.
std::string wrapped(std::string_view text, std::size_t width);

#endif  // FRAZIONE_DIALOGUE_WRAPPING_H_
