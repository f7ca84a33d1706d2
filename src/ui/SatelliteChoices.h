// The receiver's choices for a satellite's dish as the window shows them, in the window's
// language: LNB type, 22 kHz tone, 12 V, LNB power, DiSEqC port and motor. The database names
// them in English (the command line and the list files keep those names); the menu lists are in
// the order of the stored codes, so item i of a menu stores code i. Numbers (an LNB frequency, a
// voltage) are shown as they are.
#pragma once
#include <QString>
#include <QStringList>
#include <string>

namespace satchoice {

QString LnbTypeItem(int type);                       // the LNB type menu's item of a type code
QString LnbTypeButton(int type, int userFrequency);  // the LNB type button's caption
QString LnbFrequency(const std::string& text);       // the grid's "9750/10600", "One Cable L" ...
QStringList OnOffItems();                            // OFF, ON
QString OnOff(const std::string& text);              // the database's 12 V or 22 kHz text
QString Tone22KAuto();                               // the 22 kHz tone of a universal LNB
QStringList PowerItems();                            // OFF, 13, 18 ...
QString Power(const std::string& text);
QStringList DiseqcItems();  // OFF, DisEqC A ... D
QString Diseqc(const std::string& text);
QStringList MotorItems();  // OFF, DISEqC1.2, USALS
QString Motor(const std::string& text);

}  // namespace satchoice
