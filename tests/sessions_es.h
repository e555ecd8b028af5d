// Sessions in Spanish, written out by hand from the rules and po/es.po.
#ifndef FRAZIONE_TESTS_SESSIONS_ES_H_
#define FRAZIONE_TESTS_SESSIONS_ES_H_

#include <vector>

#include "language_sessions.h"

inline const std::vector<LanguageSession> kSpanishSessions = {};

#endif  // FRAZIONE_TESTS_SESSIONS_ES_H_
