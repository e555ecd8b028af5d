/*
 * Appends typed lines to a list of bounded length.
 */
#include "console/line_history.h"

bool LineHistory::add(std::string_view line) {
  if (line.empty() || (!entries_.empty() && entries_.back() == line)) return false;
  entries_.emplace_back(line);
  // Each call adds one entry, so one pop suffices.
  if (entries_.size() > kEntries) entries_.pop_front();
  return true;
}
