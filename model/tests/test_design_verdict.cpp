// The one verdict rule every module's members and joints follow: what a
// design that ran, failed or left checks out reads, and the status a mark
// list shows for it.
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "VeskDesignVerdict.h"

namespace {

TEST(DesignVerdict, OnlyADesignThatMadeAndPassedEveryCheckIsAdopted) {
  const QStringList none, shear{QStringLiteral("Shear not checked")};
  const struct {
    const char* what;
    bool designed, failed;
    QStringList notMade;
    VeskVerdict verdict;
    const char* headline;
    CalculationStatusTypeSet status;
  } cases[] = {
      {"every check made and passed", true, false, none, VeskVerdict::Adopt, "ADOPT", cst_CalculationPass},
      {"a check left out", true, false, shear, VeskVerdict::NotFullyChecked, "NOT FULLY CHECKED",
       cst_CalculationNotFullyChecked},
      {"a check failed", true, true, none, VeskVerdict::NotAdequate, "NOT ADEQUATE", cst_CalculationFailed},
      // A failure decides over what was left out.
      {"failed and left out", true, true, shear, VeskVerdict::NotAdequate, "NOT ADEQUATE", cst_CalculationFailed},
      {"not designed", false, false, none, VeskVerdict::NotDesigned, "NOT DESIGNED", cst_CalculationHeld},
      {"not designed, flags aside", false, true, shear, VeskVerdict::NotDesigned, "NOT DESIGNED",
       cst_CalculationHeld},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const VeskVerdict v = DecideVerdict(c.designed, c.failed, c.notMade);
    EXPECT_EQ(v, c.verdict);
    EXPECT_EQ(VerdictHeadline(v), QLatin1String(c.headline));
    EXPECT_EQ(VerdictStatus(v), c.status);
  }
}

// The status a design sets is the one the member's verdict reads back;
// the mark list's dot follows it (a pass, a failure, or a pass of its own
// kind for one not fully checked).
TEST(DesignVerdict, AMembersStatusAndItsVerdictAgree) {
  const QStringList shear{QStringLiteral("Shear not checked")};
  const struct {
    const char* what;
    bool failed;
    QStringList notMade;
    VeskVerdict verdict;
    int stateIndex;
  } cases[] = {
      {"adopted", false, {}, VeskVerdict::Adopt, 1},
      {"not fully checked", false, shear, VeskVerdict::NotFullyChecked, 1 + kNotFullyCheckedStateOffset},
      {"not adequate", true, shear, VeskVerdict::NotAdequate, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestBeamMemberClass m(nullptr);
    SetDesignedVerdict(m, c.failed, c.notMade);
    EXPECT_EQ(m.checksNotMade(), c.notMade);
    EXPECT_EQ(MemberVerdict(m, true), c.verdict);
    EXPECT_EQ(MemberVerdict(m, false), VeskVerdict::NotDesigned);
    EXPECT_EQ(m.GetStateIndex(nullptr, true), c.stateIndex);
    EXPECT_EQ(m.notFullyChecked(), c.verdict == VeskVerdict::NotFullyChecked);
  }
  TestBeamMemberClass held(nullptr);
  held.setCalculationStatus(cst_CalculationHeld);
  EXPECT_EQ(MemberVerdict(held, true), VeskVerdict::NotDesigned);
}

// The lines a page prints under its checks.
TEST(DesignVerdict, TheLinesNameWhatFailedAndWhatWasNotMade) {
  const QStringList failures{QStringLiteral("Fails Moment f/F = 1.13 from DL")};
  const QStringList notMade{QStringLiteral("Shear not checked"), QStringLiteral("Bearing not checked")};
  const auto texts = [](const QList<VeskVerdictLine>& lines) {
    QStringList t;
    for (const VeskVerdictLine& l : lines) t << l.text;
    return t;
  };
  EXPECT_EQ(texts(VerdictLines(VeskVerdict::Adopt, QStringLiteral("250UB31.4 for B1"), {}, {})),
            QStringList{QStringLiteral("ADOPT : 250UB31.4 for B1")});
  EXPECT_EQ(texts(VerdictLines(VeskVerdict::NotFullyChecked, QStringLiteral("B1"), failures, notMade)),
            (QStringList{QStringLiteral("NOT FULLY CHECKED : B1"), QString::fromLatin1(kChecksNotMadeCaption),
                         QStringLiteral("    Shear not checked"), QStringLiteral("    Bearing not checked")}));
  EXPECT_EQ(texts(VerdictLines(VeskVerdict::NotAdequate, QStringLiteral("B1"), failures, notMade)),
            (QStringList{QStringLiteral("NOT ADEQUATE : B1"), QStringLiteral("    Fails Moment f/F = 1.13 from DL"),
                         QString::fromLatin1(kChecksNotMadeCaption), QStringLiteral("    Shear not checked"),
                         QStringLiteral("    Bearing not checked")}));
  EXPECT_EQ(texts(VerdictLines(VeskVerdict::NotDesigned, QStringLiteral("B1"), {}, {},
                               QStringLiteral("No material\r\nChoose one"))),
            (QStringList{QStringLiteral("CAUTION : not designed - No material"), QStringLiteral("    Choose one")}));
  // Only an adopted headline is green; the headline is the larger line.
  const QList<VeskVerdictLine> adopt = VerdictLines(VeskVerdict::Adopt, QStringLiteral("B1"), {}, {});
  EXPECT_TRUE(adopt[0].adopt && adopt[0].headline);
  for (const VeskVerdictLine& l : VerdictLines(VeskVerdict::NotFullyChecked, QStringLiteral("B1"), {}, notMade))
    EXPECT_FALSE(l.adopt) << l.text.toStdString();
}

}  // namespace
