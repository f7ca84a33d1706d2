// The receiver's choices for a transponder as the window shows them, in the window's language:
// polarity, FEC, terrestrial bandwidth and modulation. The database names them in English (the
// command line and the list files keep those names); the lists are in the order of the stored
// codes, so item i of a menu stores code i.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

namespace tpchoice {

QStringList PolarityItems();                     // Horizontal, Vertical
QString Polarity(int code);                      // Horizontal, Vertical, Auto
QString PolarityShort(const std::string& text);  // the grid's "H" and "V"
QStringList FecItems();                          // Auto, 1/2 ... 9/10
QString Fec(const std::string& text);            // the database's FEC text
QStringList BandwidthItems();                    // 6 MHz, 7 MHz, 8 MHz
QString Bandwidth(const std::string& text);      // the database's bandwidth text
QStringList ModulationItems();                   // DVB-S1, DVB-S2

}  // namespace tpchoice
