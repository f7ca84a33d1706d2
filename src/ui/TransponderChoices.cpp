/*
 * Keeps the English source texts of the transponder choices in tables whose index order is the
 * stored code order, and turns them into the window's language on demand under the
 * "TransponderChoices" translation context. Menu item lists come from pagebars::ChoiceItems and
 * the shown text of a database string from pagebars::ShownChoice, both given the same context and
 * table. Polarity is the only choice also mapped from a numeric code, and the only one whose menu
 * list leaves out an entry of its table.
 */
#include "ui/TransponderChoices.h"

#include <QCoreApplication>

#include "ui/PageBars.h"

namespace {
using pagebars::Choice;

// Must equal the context written in every QT_TRANSLATE_NOOP3 below, or translate() finds no entry
// and returns the English text unchanged.
const char kContext[] = "TransponderChoices";

// The index is the stored polarity code; the third entry "Auto" is only ever shown, never offered
// in PolarityItems.
const Choice kPolarity[] = {
    QT_TRANSLATE_NOOP3("TransponderChoices", "Horizontal", "polarity"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "Vertical", "polarity"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "Auto", "polarity"),
};
// Used only through PolarityShort, which hands the database's polarity text to ShownChoice with
// this table.
const Choice kPolarityShort[] = {
    QT_TRANSLATE_NOOP3("TransponderChoices", "H", "polarity: short for Horizontal"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "V", "polarity: short for Vertical"),
};
const Choice kFec[] = {
    QT_TRANSLATE_NOOP3("TransponderChoices", "Auto", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "1/2", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "2/3", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "3/4", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "4/5", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "5/6", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "7/8", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "8/9", "FEC"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "9/10", "FEC"),
};
const Choice kBandwidth[] = {
    QT_TRANSLATE_NOOP3("TransponderChoices", "6 MHz", "terrestrial bandwidth"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "7 MHz", "terrestrial bandwidth"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "8 MHz", "terrestrial bandwidth"),
};
const Choice kModulation[] = {
    QT_TRANSLATE_NOOP3("TransponderChoices", "DVB-S1", "modulation: the name of the standard, usually kept"),
    QT_TRANSLATE_NOOP3("TransponderChoices", "DVB-S2", "modulation: the name of the standard, usually kept"),
};

// Passing the entry's comment as the disambiguation lets the polarity "Auto" and the FEC "Auto"
// carry different translations.
QString Translated(const Choice& choice) {
  return QCoreApplication::translate(kContext, choice.source, choice.comment);
}
}  // namespace

namespace tpchoice {

// Takes only the first two entries, so a menu built from this list offers Horizontal and Vertical
// but never Auto.
QStringList PolarityItems() { return {Translated(kPolarity[0]), Translated(kPolarity[1])}; }

// Any code other than 0 or 1 falls to index 2: code 5 or -1 both show "Auto".
QString Polarity(int code) { return Translated(kPolarity[code == 0 || code == 1 ? code : 2]); }

QString PolarityShort(const std::string& text) {
  return pagebars::ShownChoice(kContext, kPolarityShort, text);
}

QStringList FecItems() { return pagebars::ChoiceItems(kContext, kFec); }

QString Fec(const std::string& text) { return pagebars::ShownChoice(kContext, kFec, text); }

QStringList BandwidthItems() { return pagebars::ChoiceItems(kContext, kBandwidth); }

QString Bandwidth(const std::string& text) { return pagebars::ShownChoice(kContext, kBandwidth, text); }

QStringList ModulationItems() { return pagebars::ChoiceItems(kContext, kModulation); }

}  // namespace tpchoice
