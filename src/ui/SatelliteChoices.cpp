/*
 * Turns the satellite page's stored choice texts into shown, translated texts and builds the item
 * lists of its pickers. Each table entry holds a source text and a translator comment under one
 * context, and Translated looks them up at run time. The LNB type tables are indexed by type
 * number, while the others are handed to pagebars::ChoiceItems and pagebars::ShownChoice.
 */
#include "ui/SatelliteChoices.h"

#include <QCoreApplication>

#include "ui/PageBars.h"

namespace {
using pagebars::Choice;

// Must equal the context of every QT_TRANSLATE_NOOP3 entry below, or translate finds no
// translation.
const char kContext[] = "SatelliteChoices";

// Indexed by LNB type 0 to 9; type 9 is the user type, which the button shows with its own
// frequency.
const Choice kLnbMenu[] = {
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Uni(9750/10600)", "LNB type: universal"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Uni(9750/10750)", "LNB type: universal"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "LowBand(9750)", "LNB type"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "HighBand(10600)", "LNB type"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "One Cable L", "LNB type: single-cable, low"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "One Cable H", "LNB type: single-cable, high"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "C-Band(5150)", "LNB type"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Ku(10000/10450)", "LNB type"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Ku-Band(11300)", "LNB type"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "User(5150)", "LNB type: a frequency of the user's"),
};
// The button names the universal types with a point ("Uni.").
const Choice kLnbButton[] = {
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Uni.(9750/10600)", "LNB type: universal"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "Uni.(9750/10750)", "LNB type: universal"),
};
// Index 0 is OFF and 1 is ON.
const Choice kOnOff[] = {
    QT_TRANSLATE_NOOP3("SatelliteChoices", "OFF", "switch"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "ON", "switch"),
};
// Kept apart from kOnOff, so it appears in no on/off item list but is still recognised as a stored
// text.
const Choice kTone22KAuto = QT_TRANSLATE_NOOP3("SatelliteChoices", "Auto", "22 kHz tone");
const Choice kDiseqc[] = {
    QT_TRANSLATE_NOOP3("SatelliteChoices", "OFF", "switch"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "DisEqC A", "DiSEqC port (the receiver's spelling)"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "DisEqC B", "DiSEqC port (the receiver's spelling)"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "DisEqC C", "DiSEqC port (the receiver's spelling)"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "DisEqC D", "DiSEqC port (the receiver's spelling)"),
};
const Choice kMotor[] = {
    QT_TRANSLATE_NOOP3("SatelliteChoices", "OFF", "switch"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "DISEqC1.2", "motor protocol, usually kept"),
    QT_TRANSLATE_NOOP3("SatelliteChoices", "USALS", "motor protocol, usually kept"),
};
// The LNB powers after OFF are voltages, shown as they are.
const char* const kPowers[] = {"OFF", "13", "18", "13/18", "13.5", "18.5", "13.5/18.5"};

// The entry's comment tells identical sources apart, such as the OFF of a switch and of a DiSEqC
// port.
QString Translated(const Choice& choice) {
  return QCoreApplication::translate(kContext, choice.source, choice.comment);
}
}  // namespace

namespace satchoice {

// Types outside 0 to 9 give an empty text.
QString LnbTypeItem(int type) { return type >= 0 && type <= 9 ? Translated(kLnbMenu[type]) : QString(); }

// Type 9 with frequency 5150 shows "User(5150)"; types 0 and 1 use the button spellings, 2 to 8
// the menu ones, and anything else is empty.
QString LnbTypeButton(int type, int userFrequency) {
  //: LNB type: a frequency of the user's; %1 is the frequency in MHz
  if (type == 9) return QCoreApplication::translate("SatelliteChoices", "User(%1)").arg(userFrequency);
  if (type == 0 || type == 1) return Translated(kLnbButton[type]);
  return type >= 0 && type < 9 ? Translated(kLnbMenu[type]) : QString();
}

// The stored LNB text is matched against the menu table.
QString LnbFrequency(const std::string& text) { return pagebars::ShownChoice(kContext, kLnbMenu, text); }

QStringList OnOffItems() { return pagebars::ChoiceItems(kContext, kOnOff); }

QString OnOff(const std::string& text) {
  // Auto is checked first, because the on/off table does not hold it.
  if (text == kTone22KAuto.source) return Tone22KAuto();
  return pagebars::ShownChoice(kContext, kOnOff, text);
}

QString Tone22KAuto() { return Translated(kTone22KAuto); }

QStringList PowerItems() {
  QStringList items;
  // Each power goes through Power, so the list and a shown stored value come out the same way.
  for (const char* power : kPowers) items << Power(power);
  return items;
}

QString Power(const std::string& text) { return pagebars::ShownChoice(kContext, kOnOff, text); }

QStringList DiseqcItems() { return pagebars::ChoiceItems(kContext, kDiseqc); }

QString Diseqc(const std::string& text) { return pagebars::ShownChoice(kContext, kDiseqc, text); }

QStringList MotorItems() { return pagebars::ChoiceItems(kContext, kMotor); }

QString Motor(const std::string& text) { return pagebars::ShownChoice(kContext, kMotor, text); }

}  // namespace satchoice
