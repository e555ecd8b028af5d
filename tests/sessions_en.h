// Sessions in English, written out by hand from the rules and po/en.po.
#ifndef FRAZIONE_TESTS_SESSIONS_EN_H_
#define FRAZIONE_TESTS_SESSIONS_EN_H_

#include <vector>

#include "language_sessions.h"

inline const std::vector<LanguageSession> kEnglishSessions = {};

#endif  // FRAZIONE_TESTS_SESSIONS_EN_H_
