// Help pages as each front end shows them.

#include <gtest/gtest.h>

#include "play/help_page.h"

namespace orlimond::play {
namespace {

TEST(HelpPageTest, MarkedLinesBelongToTheirFrontEndsOnly) {
  struct Case {
    const char* page;
    FrontEnd frontEnd;
    const char* shown;
  };
  const char* const page = "A\r\n[window] W\r\n[terminal] T\r\n[terminal,web] TW\r\n[window]\r\nB\r\n";
  const Case cases[] = {
      {page, FrontEnd::Window, "A\nW\n\nB\n"},
      {page, FrontEnd::Terminal, "A\nT\nTW\nB\n"},
      {page, FrontEnd::Web, "A\nTW\nB\n"},
      // A bracket that names anything but front ends is text.
      {"[note] kept\n[window,note] kept too\n", FrontEnd::Window, "[note] kept\n[window,note] kept too\n"},
      {"[window", FrontEnd::Terminal, "[window\n"},
      // Lines end in CR LF, LF or CR.
      {"a\nb\rc\r\n\r\nd", FrontEnd::Web, "a\nb\nc\n\nd\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpPageFor(c.page, c.frontEnd), c.shown) << c.page;
  // The text of every line, as the dictionary's list of the story's words reads it.
  EXPECT_EQ(WithoutFrontEndMark("[terminal,web] Type ?WORD."), "Type ?WORD.");
  EXPECT_EQ(WithoutFrontEndMark("[note] kept"), "[note] kept");
}

}  // namespace
}  // namespace orlimond::play
