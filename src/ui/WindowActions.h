// The main window's controls that the pages drive: the service commands on the tool bar, in the
// Edit and View menus and in the service grid's pop-up menu. The window builds them and hands
// them to the pages, which connect to them and enable them by the page's rules.
#pragma once
#include <array>

class QAction;
class QToolButton;

// One command's controls; those it lacks stay null.
struct CommandControls {
  QToolButton* button = nullptr;  // on the tool bar
  QAction* menuItem = nullptr;    // in the Edit menu
  QAction* popupItem = nullptr;   // in the service grid's pop-up menu

  void SetEnabled(bool on) const;
};

struct WindowActions {
  CommandControls find;   // TB_Find, Menu_Search
  CommandControls cut;    // TB_Cut, Menu_SerCut, PM_SerCut
  CommandControls paste;  // TB_Paste, Menu_SerPaste, PM_SerPaste
  // Edit > Select Service: All, Unselect All, Others, Provider, Transponder, Antenna.
  std::array<QAction*, 6> select{};
  // View > Sort: Original, Alpha, Provider, Transponder, Antenna; each item's data is its sort
  // mode.
  std::array<QAction*, 5> sort{};
};
