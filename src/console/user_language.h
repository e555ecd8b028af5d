// The languages the user has asked the platform for, most preferred first, as the platform names
// them: "es_MX.UTF-8" or "C" from the environment, "es-MX" from Windows or a browser.
#ifndef FRAZIONE_CONSOLE_USER_LANGUAGE_H_
#define FRAZIONE_CONSOLE_USER_LANGUAGE_H_

#include <string>
#include <vector>

/// On Linux and macOS: the entries of LANGUAGE, then the first of LC_ALL, LC_MESSAGES and LANG
/// that is set, read from the variables themselves, so that no locale need be installed. On
/// Windows: the user's interface language, then the user's locale. On the page: the language of
/// the page's link, then the browser's.
std::vector<std::string> user_languages();

#endif  // FRAZIONE_CONSOLE_USER_LANGUAGE_H_
