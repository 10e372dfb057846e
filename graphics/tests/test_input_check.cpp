/*
 * Drives the input error and validation code sets together with the headless message service, and
 * compares the codes kept with the messages shown. Two helpers stand in for a validation and a
 * calculation, and the tests call these or the register functions directly. An error's text is
 * shown only while the error set is empty, whereas validation codes show nothing and survive the
 * clearing of errors. All three stores are global, so the fixture empties them before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "VeskInputCheck.h"
#include "VeskMessages.h"

namespace {

class InputCheckTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  // A code left behind would silence the first message of whatever runs next, so all three stores
  // are emptied together.
  static void Reset() {
    InputErrorCodes.Clear();
    InputValidationCodes.Clear();
    VeskHeadlessMessages().clear();
  }
  static QStringList Shown() { return VeskHeadlessMessages().dialogs(); }
};

// A validation of one kind of data as the libraries write them.
bool ValidateGrade(bool valid) {
  // Excluding first lets a repeated check replace its own earlier result: a grade that has become
  // valid loses its code, while the codes of other checks stay.
  InputValidationCodes.Exclude(icc_TimberGrade);
  if (!valid) RegisterInputWarning(icc_TimberGrade);
  return valid;
}

// A member calculation as the modules write them: clear, check, count as
// calculated only when no error was recorded.
bool CalculateMember(double stiffness, int spans) {
  ClearInputErrors();
  // This error does not return, so a call with 0.0 and 0 goes on to record a second code.
  if (spans == 0) RegisterInputError(icc_NoSpansFirstAxis, QStringLiteral("The member has no spans."));
  if (stiffness == 0.0) {
    RegisterInputError(icc_CalculationHalted, QStringLiteral("Zero stiffness."));
    return false;  // the loops stop while 66 is present
  }
  return InputErrorCodes.IsEmpty();
}

}  // namespace

TEST_F(InputCheckTest, CalculationShowsOnlyItsFirstErrorAndShowsNoWindow) {
  EXPECT_FALSE(CalculateMember(0.0, 0));
  EXPECT_EQ(InputErrorCodes.Codes(), (QList<int>{icc_NoSpansFirstAxis, icc_CalculationHalted}));
  // Recorded by the headless service: no window, only the first message.
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("The member has no spans.")});
  const VeskMessageRecord r = VeskHeadlessMessages().records().at(0);
  EXPECT_EQ(r.Request.DialogType, VeskMsgDlgType::mtCustom);
  EXPECT_EQ(r.Request.Buttons, VeskMsgDlgButtons(mbOK));
  EXPECT_EQ(r.Request.PopupMode, pmAuto);
  EXPECT_FALSE(r.Request.Dimmed);

  // The next calculation starts clean and shows its own first error again.
  VeskHeadlessMessages().clear();
  // Only the message record was emptied above. The two codes of the first run stay until
  // CalculateMember clears them, or this call would return false.
  EXPECT_TRUE(CalculateMember(1.0, 2));
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_FALSE(CalculateMember(0.0, 2));
  EXPECT_EQ(Shown(), QStringList{QStringLiteral("Zero stiffness.")});
}

TEST_F(InputCheckTest, RegisterInputErrorCases) {
  const struct {
    const char* name;
    QList<int> before;  // error codes present before the call
    int code;
    const char* message;
    bool shown;
    // Codes come back in ascending order, not in the order of recording: 66 and then 4 gives {4,
    // 66}.
    QList<int> after;
  } cases[] = {
      {"halt with message on an empty set", {}, 66, "Divisor of zero", true, {66}},
      {"second message while 66 is present", {66}, 4, "Another", false, {4, 66}},
      {"same code again", {66}, 66, "Again", false, {66}},
      {"empty message", {}, 5, "", false, {5}},
      {"blank message", {}, 5, "  \t ", false, {5}},
      {"code above 71 shows but is not kept", {}, 72, "Beyond", true, {}},
      {"code 255", {}, 255, "", false, {}},
      {"negative code", {}, -1, "", false, {}},
      {"highest code", {}, 71, "", false, {71}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each row has to empty the stores itself.
    Reset();
    for (int code : c.before) InputErrorCodes.Include(code);
    RegisterInputError(c.code, QString::fromUtf8(c.message));
    EXPECT_EQ(InputErrorCodes.Codes(), c.after);
    EXPECT_EQ(Shown(), c.shown ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
  }
}

TEST_F(InputCheckTest, MessageIsShownUntrimmedAndAgainWhileNothingWasKept) {
  // Code 72 is shown but not kept, so the set is still empty when 3 arrives and its text is shown
  // too. 3 is kept and silences 4.
  RegisterInputError(72, QStringLiteral("  first  "));
  RegisterInputError(3, QStringLiteral("second"));
  RegisterInputError(4, QStringLiteral("third"));
  EXPECT_EQ(Shown(), (QStringList{QStringLiteral("  first  "), QStringLiteral("second")}));
  EXPECT_EQ(InputErrorCodes.Codes(), (QList<int>{3, 4}));
}

TEST_F(InputCheckTest, ValidationCodesOutliveErrorsAndLeaveWithTheirOwnCheck) {
  EXPECT_FALSE(ValidateGrade(false));
  RegisterInputWarning(icc_SteelSize);
  // The null text records a code without a message, so the list of shown messages is still empty
  // at the end.
  RegisterInputError(icc_RestraintsUndefined, QString());
  ClearInputErrors();
  EXPECT_TRUE(InputErrorCodes.IsEmpty());
  EXPECT_EQ(InputValidationCodes.Codes(), (QList<int>{icc_TimberGrade, icc_SteelSize}));
  EXPECT_TRUE(InputValidationCodes.ContainsAny({icc_ConcreteSize, icc_TimberGrade}));
  EXPECT_FALSE(InputValidationCodes.ContainsAny({icc_ConcreteSize, icc_SteelGrade}));

  EXPECT_TRUE(ValidateGrade(true));
  EXPECT_EQ(InputValidationCodes.Codes(), QList<int>{icc_SteelSize});

  // Codes outside the range are dropped without an error, and asking for them later gives false.
  RegisterInputWarning(200);
  RegisterInputWarning(72);
  RegisterInputWarning(-3);
  EXPECT_EQ(InputValidationCodes.Codes(), QList<int>{icc_SteelSize});
  EXPECT_FALSE(InputValidationCodes.Contains(200));
  EXPECT_FALSE(InputValidationCodes.Contains(-3));
  EXPECT_TRUE(Shown().isEmpty());
}
