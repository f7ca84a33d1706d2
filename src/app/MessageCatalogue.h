// The numbered notices, questions and status texts of the editor, and how each notice is shown.
#pragma once
#include <cstdint>
#include <string>

// The catalogue codes the editor shows, by what they say.
enum MessageCode : uint16_t {
  kMsgInvalidData = 1,
  kMsgUploadOverwrite = 2,  // an upload's target file exists
  kMsgFileNotExist = 3,
  kMsgBlankFile = 4,
  kMsgCrcError = 5,
  kMsgWrongKind = 6,  // "partition number wrong": not the kind of file the command opens
  kMsgTempFileError = 7,
  kMsgLoading = 10,
  kMsgImporting = 11,
  kMsgTooManyFiles = 12,
  kMsgSaving = 13,
  kMsgOverwrite = 14,  // a Save As target file exists
  kMsgCloseUnsaved = 15,
  kMsgDatabaseFull = 20,
  kMsgNoSatellite = 21,
  kMsgNoTransponder = 22,
  kMsgNoProvider = 23,
  kMsgConfirmPassword = 24,
  kMsgInvalidLongitude = 30,
  kMsgTransponderExists = 40,
  kMsgDeleteTransponder = 42,
  kMsgTransponderFull = 43,
  kMsgInvalidFrequency = 44,
  kMsgInvalidSymbolRate = 45,
  kMsgInvalidChannel = 46,
  kMsgInvalidPid = 53,
  kMsgDeleteService = 54,
  kMsgUpgradeDataCaption = 60,
  kMsgUpgradeDefaultCaption = 61,
  kMsgDownloadDataCaption = 62,
  kMsgDownloadDefaultCaption = 63,
};

// Text of a catalogue code in the window's language (English where none is installed); codes not
// in the table give "No Error!".
std::string GetMessageText(uint16_t code);

enum class NoticeKind { Error, Confirmation, Warning };
// SaveDiscardCancel answers Yes for Save and No for Discard.
enum class ButtonSet { Ok, Yes, YesCancel, YesNo, SaveDiscardCancel };

struct NoticeStyle {
  NoticeKind kind;
  ButtonSet buttons;
  bool operator==(const NoticeStyle& o) const { return kind == o.kind && buttons == o.buttons; }
};

// The combinations of kind and buttons in use.
namespace notice {
constexpr NoticeStyle kValidationError{NoticeKind::Error, ButtonSet::Ok};  // also wrong kind on Open
constexpr NoticeStyle kOverwriteQuestion{NoticeKind::Confirmation, ButtonSet::YesCancel};  // 2, 14, 54
constexpr NoticeStyle kCloseQuestion{NoticeKind::Confirmation, ButtonSet::YesNo};          // 15
constexpr NoticeStyle kDeleteTransponderQuestion{NoticeKind::Warning, ButtonSet::YesNo};   // 42
// Whether to save the changes before another file replaces the document.
constexpr NoticeStyle kSaveChangesQuestion{NoticeKind::Warning, ButtonSet::SaveDiscardCancel};
}  // namespace notice

// The usual style of a code's notice. Every error notice, a file that cannot be opened included,
// offers OK alone.
NoticeStyle GetNoticeStyle(uint16_t code);
