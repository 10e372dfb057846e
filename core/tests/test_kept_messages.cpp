// What a member's calculation tells while a report or a window notes it:
// kept alone, the first text is kept and nothing is shown; kept and shown,
// the first text is kept and every message still reaches the service in
// force. Questions are always asked there.
#include <gtest/gtest.h>

#include "VeskMessages.h"

namespace {

TEST(KeptMessages, TheFirstTextIsKeptAndShownOnlyWhenAsked) {
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "kept and shown" : "kept");
    VeskHeadlessMessages().clear();
    bool answer = true;
    QString first;
    {
      VeskKeptMessages kept(shown);
      ShowErrorMessage(QStringLiteral("  Selected member R1 can not be found.\r\n"));
      ShowInformationMessage(QStringLiteral("A second note."));
      VeskMessageRequest box;
      box.Text = QStringLiteral("A box with OK alone.");
      box.Buttons = mbOK;
      VeskMessages().showDialog(box);
      VeskHeadlessMessages().queueAnswer(false);
      answer = AskYesNo(QStringLiteral("Go on?"), true);
      first = kept.first();
    }
    EXPECT_EQ(first, QStringLiteral("Selected member R1 can not be found."));
    EXPECT_FALSE(answer) << "the question was asked of the service in force";
    EXPECT_EQ(VeskHeadlessMessages().questions(), QStringList{QStringLiteral("Go on?")});
    EXPECT_EQ(VeskHeadlessMessages().count(), shown ? 4 : 1);
    EXPECT_EQ(VeskHeadlessMessages().dialogs().size(), shown ? 1 : 0);
  }
  VeskHeadlessMessages().clear();
}

}  // namespace
