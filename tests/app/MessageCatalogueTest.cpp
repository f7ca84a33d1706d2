/*
 * Checks the message table from two sides. GetMessageText gives a fixed text for each code in the
 * table and "No Error!" for any other 16-bit code. GetNoticeStyle pairs a code with a notice kind
 * and a button set.
 */
#include <gtest/gtest.h>

#include "ScriptedDialogs.h"
#include "app/MessageCatalogue.h"

TEST(MessageCatalogue, CodesOutsideTheTableSayNoError) {
  // The codes mix zero, gaps between table entries and values far beyond it, up to the top of the
  // uint16_t range, so both holes and out-of-range codes are covered.
  for (int code : {0, 8, 9, 16, 19, 25, 29, 31, 39, 47, 49, 55, 59, 64, 100, 65535})
    EXPECT_EQ(GetMessageText(static_cast<uint16_t>(code)), "No Error!") << code;
}

TEST(MessageCatalogue, TextsOfTheTable) {
  const struct {
    int code;
    const char* text;
  } cases[] = {
      {1, "Invalid data."},
      {3, "Open File Error: file not exist!"},
      {6, "Open File Error: partition number wrong!"},
      {12, "Open File Error: at most 255 filescan be opened at one time."},
      {15, "Settings not saved, exit and ignore the modification?"},
      {22, "No select Transponder."},
      {41, ""},
      {42,
       "Be careful: all information and all services belongingto the transponder will be erased "
       "and can not be restored,are you sure to execute it?"},
      {43,
       "The max number of Program every Transponder is 120,So Program can not be added on this "
       "Transponder!"},
      {50, ""},
      {52, ""},
      {54,
       "Be careful: all information of the servicewill be erased and can not be restored,are you "
       "sure to execute it?"},
      {63, "Upgrade Settings(Downloading Default)"},
  };
  // Codes 41, 50 and 52 are in the table with an empty text, so they must return "" rather than
  // the "No Error!" of codes outside it.
  for (const auto& c : cases) EXPECT_EQ(GetMessageText(static_cast<uint16_t>(c.code)), c.text) << c.code;
  // Codes 2 and 14 are only required to share one text, whatever its wording.
  EXPECT_EQ(GetMessageText(2), GetMessageText(14));
}

TEST(MessageCatalogue, NoticeStylesFollowTheirUse) {
  // Codes 15 and 14 are both confirmations but expect different buttons (Yes/No against
  // Yes/Cancel), so the button set is chosen per code, not derived from the kind.
  EXPECT_EQ(GetNoticeStyle(15), (NoticeStyle{NoticeKind::Confirmation, ButtonSet::YesNo}));
  EXPECT_EQ(GetNoticeStyle(14), (NoticeStyle{NoticeKind::Confirmation, ButtonSet::YesCancel}));
  EXPECT_EQ(GetNoticeStyle(54), (NoticeStyle{NoticeKind::Confirmation, ButtonSet::YesCancel}));
  EXPECT_EQ(GetNoticeStyle(42), (NoticeStyle{NoticeKind::Warning, ButtonSet::YesNo}));
  EXPECT_EQ(GetNoticeStyle(5), (NoticeStyle{NoticeKind::Error, ButtonSet::Ok}));
  EXPECT_EQ(GetNoticeStyle(21), (NoticeStyle{NoticeKind::Error, ButtonSet::Ok}));
}
