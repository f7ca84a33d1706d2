// The languages the window speaks: a code, the language's name in itself, and its direction. The
// command line and the files the editor writes speak English whatever is chosen.
#pragma once
#include <string>

struct WindowLanguage {
  const char* code;  // as the settings file and --language keep it
  const char* name;  // the language's own name, as the Options dialog lists it
  bool rightToLeft;
};

inline constexpr WindowLanguage kWindowLanguages[] = {
    {"en", "English", false},
    {"de", "Deutsch", false},
    {"pl", "Polski", false},
    {"ru", "\u0420\u0443\u0441\u0441\u043a\u0438\u0439", false},
    {"tr", "T\u00fcrk\u00e7e", false},
    {"ar", "\u0627\u0644\u0639\u0631\u0628\u064a\u0629", true},
    {"fa", "\u0641\u0627\u0631\u0633\u06cc", true},
};

// The language of `code`; null for a code the window does not know. The code may carry a region
// ("de_AT", "pt-BR"): its language part counts.
const WindowLanguage* FindWindowLanguage(const std::string& code);
// "en, de, pl, ..." for messages.
std::string WindowLanguageCodes();
