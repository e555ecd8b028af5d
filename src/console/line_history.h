// The numbers typed in this session, for the line editor's Up and Down: the same rules at a
// terminal and on the page.
#ifndef FRAZIONE_CONSOLE_LINE_HISTORY_H_
#define FRAZIONE_CONSOLE_LINE_HISTORY_H_

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class LineHistory {
 public:
  /// How many lines are kept: the newest.
  static constexpr std::size_t kEntries = 100;

  /// Adds `line`, unless it is empty or repeats the newest entry; the oldest entry goes once
  /// there are more than `kEntries`. Whether the line was added.
  bool add(std::string_view line);

  /// The entries, oldest first. Nothing is written to any file.
  const std::deque<std::string>& entries() const { return entries_; }

 private:
  std::deque<std::string> entries_;
};

#endif  // FRAZIONE_CONSOLE_LINE_HISTORY_H_
