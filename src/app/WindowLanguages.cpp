/*
 * Looks up and lists the window languages of kWindowLanguages.
 */
#include "app/WindowLanguages.h"

const WindowLanguage* FindWindowLanguage(const std::string& code) {
  // Only the part before "_", "-" or "." counts: "de_AT.UTF-8" finds de.
  const std::string language = code.substr(0, code.find_first_of("_-."));
  for (const WindowLanguage& l : kWindowLanguages)
    if (language == l.code) return &l;
  return nullptr;
}

std::string WindowLanguageCodes() {
  std::string codes;
  for (const WindowLanguage& l : kWindowLanguages) codes += std::string(codes.empty() ? "" : ", ") + l.code;
  return codes;
}
