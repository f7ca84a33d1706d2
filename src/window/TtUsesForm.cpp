/*
 * A frameless, always-on-top black window, fixed at 500 by 45 pixels, holds one red Arial label.
 * ShowNotice sets the text, centres the window on the primary screen, shows and repaints it, then
 * runs pending events so the notice is on screen before the caller's long work blocks the loop.
 */
#include "window/TtUsesForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TtUsesForm::TtUsesForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("tUsesForm");
  setWindowTitle(QString());
  setFixedSize(500, 45);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  m_label = new QLabel(this);
  m_label->setObjectName("Label1");
  m_label->setAutoFillBackground(true);
  QPalette lp = m_label->palette();
  lp.setColor(QPalette::Window, Qt::black);
  lp.setColor(QPalette::WindowText, Qt::red);
  m_label->setPalette(lp);
  QFont font("Arial");
  font.setPointSize(17);
  m_label->setFont(font);
  // The label keeps this fixed position; only its size follows the text, through adjustSize in
  // ShowNotice.
  m_label->move(50, 9);
}

void TtUsesForm::ShowNotice(const QString& text) {
  m_label->setText(text);
  m_label->adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    // On a 1920 by 1080 screen at the origin, the centre is (959, 539), so the window's top left
    // goes to (709, 517).
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  repaint();
  QCoreApplication::processEvents();
}

void TtUsesForm::HideNotice() { hide(); }
