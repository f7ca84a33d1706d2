/*
 * Maps catalogue codes to their texts and to the style of notice each is shown with. The table is
 * searched in order and the first matching row wins. Each stored English text passes through the
 * Qt translation context "MessageCatalogue", so an installed translator replaces it; with none
 * installed, the English comes back unchanged. QT_TRANSLATE_NOOP only marks the literals for the
 * translation tools and leaves them as plain char pointers, which lets the table stay a static
 * array. GetNoticeStyle chooses styles separately, so a code's text and how it is shown are set in
 * two places that must be kept in step by hand.
 */
#include "app/MessageCatalogue.h"

#include <QCoreApplication>

namespace {
// One table row: the catalogue code and its untranslated English source text, which is also the
// key the translator looks up.
struct Entry {
  uint16_t code;
  const char* text;
};

// Texts made of several stored pieces are joined here with nothing between the pieces.
const Entry kMessages[] = {
    {1, QT_TRANSLATE_NOOP("MessageCatalogue", "Invalid data.")},
    {2, QT_TRANSLATE_NOOP("MessageCatalogue", "Data file already exists, are you sure to cover it?")},
    {3, QT_TRANSLATE_NOOP("MessageCatalogue", "Open File Error: file not exist!")},
    {4, QT_TRANSLATE_NOOP("MessageCatalogue", "Open File Error: blank file!")},
    {5, QT_TRANSLATE_NOOP("MessageCatalogue", "Open File Error: CRC error!")},
    {6, QT_TRANSLATE_NOOP("MessageCatalogue", "Open File Error: partition number wrong!")},
    {7, QT_TRANSLATE_NOOP("MessageCatalogue", "Open File Error: create temp File error!")},
    {10, QT_TRANSLATE_NOOP("MessageCatalogue", "File loading, please wait...")},
    {11, QT_TRANSLATE_NOOP("MessageCatalogue", "Inputting SatcoDX file, please wait...")},
    {12, QT_TRANSLATE_NOOP("MessageCatalogue",
                           "Open File Error: at most 255 files"
                           "can be opened at one time.")},
    {13, QT_TRANSLATE_NOOP("MessageCatalogue", "File saving, please wait...")},
    {14, QT_TRANSLATE_NOOP("MessageCatalogue", "Data file already exists, are you sure to cover it?")},
    {15, QT_TRANSLATE_NOOP("MessageCatalogue", "Settings not saved, exit and ignore the modification?")},
    {20, QT_TRANSLATE_NOOP("MessageCatalogue", "Database is full, can not append any more!")},
    {21, QT_TRANSLATE_NOOP("MessageCatalogue", "No select Antenna.")},
    {22, QT_TRANSLATE_NOOP("MessageCatalogue", "No select Transponder.")},
    {23, QT_TRANSLATE_NOOP("MessageCatalogue", "No select Provider.")},
    {24, QT_TRANSLATE_NOOP("MessageCatalogue", "Confirm password error!")},
    {30, QT_TRANSLATE_NOOP("MessageCatalogue", "Antenna Longitude is Invalid.")},
    {40, QT_TRANSLATE_NOOP("MessageCatalogue", "Transponder already exists.")},
    {41, QT_TRANSLATE_NOOP("MessageCatalogue", "")},
    {42, QT_TRANSLATE_NOOP("MessageCatalogue",
                           "Be careful: all information and all services belonging"
                           "to the transponder will be erased and can not be restored,"
                           "are you sure to execute it?")},
    {43, QT_TRANSLATE_NOOP("MessageCatalogue",
                           "The max number of Program every Transponder is 120,"
                           "So Program can not be added on this Transponder!")},
    {44, QT_TRANSLATE_NOOP("MessageCatalogue", "Transponder Frequency is Invalid.")},
    {45, QT_TRANSLATE_NOOP("MessageCatalogue", "Transponder Symbolrate is Invalid.")},
    {46, QT_TRANSLATE_NOOP("MessageCatalogue", "Transponder Channel NO is Invalid.")},
    {50, QT_TRANSLATE_NOOP("MessageCatalogue", "")},
    {51, QT_TRANSLATE_NOOP("MessageCatalogue", "")},
    {52, QT_TRANSLATE_NOOP("MessageCatalogue", "")},
    {53, QT_TRANSLATE_NOOP("MessageCatalogue", "Invalid PID.")},
    {54, QT_TRANSLATE_NOOP("MessageCatalogue",
                           "Be careful: all information of the service"
                           "will be erased and can not be restored,"
                           "are you sure to execute it?")},
    {60, QT_TRANSLATE_NOOP("MessageCatalogue", "Upgrade Settings(Upgrade Data)")},
    {61, QT_TRANSLATE_NOOP("MessageCatalogue", "Upgrade Settings(Upgrade Default)")},
    {62, QT_TRANSLATE_NOOP("MessageCatalogue", "Upgrade Settings(Downloading Data)")},
    {63, QT_TRANSLATE_NOOP("MessageCatalogue", "Upgrade Settings(Downloading Default)")},
};
}  // namespace

// Walks the table in order and returns the text of the first row whose code matches. The context
// string must match the one used in the table, or the translator lookup finds nothing and the
// English comes back. Example: code 13 gives "File saving, please wait..." when no translator is
// installed.
std::string GetMessageText(uint16_t code) {
  // In the window's language when the window installed one; the command line has none, so its
  // messages stay English.
  for (const Entry& e : kMessages)
    if (e.code == code) return QCoreApplication::translate("MessageCatalogue", e.text).toStdString();
  // Any code missing from the table, such as 0 or 8, falls through to this text, which is
  // translated in the same context.
  return QCoreApplication::translate("MessageCatalogue", "No Error!").toStdString();
}

// Codes 2, 14 and 54 ask with Yes and Cancel, 15 asks with Yes and No, and 42 asks as a warning
// with Yes and No. Every other code, whether in the table or not, is an error with OK alone.
NoticeStyle GetNoticeStyle(uint16_t code) {
  switch (code) {
    case 2:
    case 14:
    case 54: return notice::kOverwriteQuestion;
    case 15: return notice::kCloseQuestion;
    case 42: return notice::kDeleteTransponderQuestion;
    default: return notice::kValidationError;
  }
}
