// Texts for the user that name paths and names: the translated wording around them, the bytes of
// the path or name exactly as given (the command line prints them, and they need not be UTF-8).
#include <gtest/gtest.h>

#include <QString>
#include <string>

#include "TestSupport.h"
#include "doc/DocumentIO.h"
#include "doc/FilledText.h"

namespace {

TEST(FilledTextTest, PutsEachArgumentInItsMarker) {
  const std::string latin1 = "Sat\xE9lite";  // Latin-1, not UTF-8
  const struct {
    QString text;
    std::string a, b, expected;
  } cases[] = {
      {"%1 is a folder, not a file.", "/tmp/x", "", "/tmp/x is a folder, not a file."},
      {"kept as %1: %2.", "a.bak", "No space", "kept as a.bak: No space."},
      {"%2 before %1", "one", "two", "two before one"},
      {"%1 and %2", "100%2", "b", "100%2 and b"},   // markers in an argument stay as they are
      {"name: %1", latin1, "", "name: " + latin1},  // bytes that are not UTF-8 pass unchanged
      {QString::fromUtf8("%1 ist ein Ordner (Ä)"), "d", "", "d ist ein Ordner (\xC3\x84)"},
      {"%1 of %3, 100%", "x", "", "x of %3, 100%"},  // a marker without an argument stays
  };
  for (const auto& c : cases) EXPECT_EQ(FillText(c.text, {c.a, c.b}), c.expected) << c.text.toStdString();
}

TEST(FilledTextTest, OpenReasonsKeepThePathAsGiven) {
  const std::string dir = testsupport::TempDir();
  const std::string missing = dir + "/Kan\xE4le.dld";  // a Latin-1 file name
  uint8_t kind = 0;
  const DocResult r = CheckDldFile(missing, KindWanted::Either, kind);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.reason, "There is no file " + missing + ".");
}

}  // namespace
