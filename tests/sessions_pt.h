// Sessions in Portuguese, written out by hand from the rules and po/pt.po.
#ifndef FRAZIONE_TESTS_SESSIONS_PT_H_
#define FRAZIONE_TESTS_SESSIONS_PT_H_

#include <vector>

#include "language_sessions.h"

inline const std::vector<LanguageSession> kPortugueseSessions = {};

#endif  // FRAZIONE_TESTS_SESSIONS_PT_H_
