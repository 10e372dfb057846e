/*
 * Alternates between a heading test and the factors editor until no applied combination carries a
 * default heading or the user gives up. CheckLoadCombinationHeadings gets the first such heading
 * from UnsetCombinedHeadingCase, which tests the text with IsUnsetCombinedHeading. After an
 * accepted edit the factors are passed on to related members before the test runs again.
 */
#include "CompPlanHeadingCheck.h"

#include <QRegularExpression>

#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompLoadCaseCollection.h"
#include "VeskCompLoadCombinationData.h"
#include "VeskCompMember.h"
#include "VeskMessageDialogs.h"

bool IsUnsetCombinedHeading(const QString& heading, int* caseNumber) {
  // The anchors demand the whole heading: " dl+lc7 " matches with case 7, but "DL+LC7 roof" counts
  // as set by the user.
  static const QRegularExpression pattern(QStringLiteral("^DL\\+(?:BC|LC)(\\d+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = pattern.match(heading.trimmed());
  if (!m.hasMatch()) return false;
  bool ok = false;
  const int n = m.captured(1).toInt(&ok);
  // A digit run too long for an int clears ok and counts as set, as do "DL+BC1" and "DL+LC16". In
  // these cases caseNumber is left untouched.
  if (!ok || n < 2 || n > 15) return false;
  if (caseNumber) *caseNumber = n;
  return true;
}

int UnsetCombinedHeadingCase(const VeskCompMemberClass& member) {
  const VeskCompLoadCaseCollectionClass* cases = member.LCCollectionX();
  if (!cases) return 0;
  for (int i = 2; i <= cases->numberOfLoadCombinations(); ++i) {
    const VeskCompLoadCombinationDataClass* c = cases->GetLoadCombination(i);
    int n = 0;
    // The result is the number within the heading, not the index: combination 3 headed "DL+LC5"
    // gives 5.
    if (c && c->appliedAxis() && IsUnsetCombinedHeading(member.GetCombinedHeading(i, lat_XAxis), &n)) return n;
  }
  return 0;
}

bool CheckLoadCombinationHeadings(const CompHeadingCheck& check, VeskCompMemberClass* member) {
  if (!member) return true;
  bool result = true;
  bool declined = false;
  for (int pass = 1;; ++pass) {
    const int unset = UnsetCombinedHeadingCase(*member);
    if (!unset) return result;
    // Nobody could set the headings without the factors editor: the user
    // goes on rather than being locked out.
    if (!check.editor || !HasCompDialog(VeskCompDialogSet::LoadCombinationFactors)) return true;
    // The first pass opens the editor without a message. The message follows an OK that still left
    // a default heading; after a cancel the question below has already been put.
    if (pass > 1 && !declined)
      ShowMessageNoDimmer(QStringLiteral("The applied load combination heading has not been set for Combination Case "
                                         "%1.\r\nThese headings are essential when applying reactions from one "
                                         "member to another\r\nas they are used to match load combination cases."
                                         "\r\nSetting the headings appropriately also makes the documentation of "
                                         "your results easier to read.")
                              .arg(unset),
                          check.helpKeyword);
    if (RunCompDialog(VeskCompDialogSet::LoadCombinationFactors, *check.editor, member)) {
      const bool frame = member->memberType() == mt_CompFrame || member->memberType() == mt_CompFrameAltGeo;
      if (check.frameTwin && frame) {
        // The source is the frame member itself, or for its alternative the member it came from;
        // without a source nothing is passed on.
        auto* source = dynamic_cast<VeskCompMemberClass*>(member->memberType() == mt_CompFrame
                                                               ? member
                                                               : member->sourceMember());
        if (source) source->UpdateFrameModelLoadCombinationFactors(member);
      } else {
        member->UpdateAlternativeLoadCombinationData(false);
      }
      if (check.onRefreshMember) check.onRefreshMember();
      // An OK wipes out an earlier cancel: cancel, Yes, then OK with good headings ends in true on
      // the next pass.
      result = true;
      declined = false;
    } else {
      result = false;
      declined = true;
      const int answer = MessageDialog(QStringLiteral("You can not save or process a mark with invalid load "
                                                      "combination heading(s).\r\nDo you wish to change load "
                                                      "combination heading(s)?"),
                                       VeskMsgDlgType::mtConfirmation, mbYes | mbNo);
      if (answer != mrYes) return false;
    }
  }
}
