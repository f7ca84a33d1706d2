/*
 * Switches a command's button and both menu items together, skipping null ones.
 */
#include "ui/WindowActions.h"

#include <QAction>
#include <QToolButton>

void CommandControls::SetEnabled(bool on) const {
  if (button) button->setEnabled(on);
  if (menuItem) menuItem->setEnabled(on);
  if (popupItem) popupItem->setEnabled(on);
}
