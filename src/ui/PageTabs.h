// The tab sheets of the main window's page control `PC_Main`, in tab order, and the page codes
// the page frame dispatches on. The Service and HD tabs share one page code; the Favorite tab
// has two, the second for files whose favorite groups are language groups.
#pragma once

enum class PageTab { Service, Favorite, Hd, Provider, CaSystem, Transponder, Satellite, System };
enum class PageCode { Service, Favorite, Provider, CaSystem, Transponder, Satellite, System, Language };

constexpr int kPageTabCount = 8;

constexpr int TabIndex(PageTab tab) { return static_cast<int>(tab); }
// The tab of a tab index; the Service tab for an index outside the page control.
constexpr PageTab TabAt(int index) {
  return index >= 0 && index < kPageTabCount ? static_cast<PageTab>(index) : PageTab::Service;
}

// The page code of a tab; `languageMode` when the favorite groups of the file are language
// groups.
constexpr PageCode PageCodeOf(PageTab tab, bool languageMode) {
  switch (tab) {
    case PageTab::Service:
    case PageTab::Hd: return PageCode::Service;
    case PageTab::Favorite: return languageMode ? PageCode::Language : PageCode::Favorite;
    case PageTab::Provider: return PageCode::Provider;
    case PageTab::CaSystem: return PageCode::CaSystem;
    case PageTab::Transponder: return PageCode::Transponder;
    case PageTab::Satellite: return PageCode::Satellite;
    case PageTab::System: return PageCode::System;
  }
  return PageCode::Service;
}

// The Favorite page serves both favorite and language groups.
constexpr bool IsFavoritePage(PageCode code) {
  return code == PageCode::Favorite || code == PageCode::Language;
}
