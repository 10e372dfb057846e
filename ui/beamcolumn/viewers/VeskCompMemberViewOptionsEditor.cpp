/*
 * Adds four beam/column check boxes to the common view options, each tied to one flag of the mark
 * by a getter and a setter. The getters read compData directly, while changes go through the
 * mark's own setters.
 */
#include "VeskCompMemberViewOptionsEditor.h"

#include "VeskCompMember.h"

TFormVeskCompMemberViewOptionsEditor::TFormVeskCompMemberViewOptionsEditor(QWidget* parent)
    : TFormVeskMemberViewOptionsEditor(parent) {
  // Looks the mark up on each call, so the boxes follow whatever member() returns at that time.
  // With no beam/column mark the getters give false and the setters do nothing. The lambdas copy
  // it, since they outlive this constructor.
  auto mark = [this] { return dynamic_cast<VeskCompMemberClass*>(member()); };
  const QString designHint = QStringLiteral("Includes the design span and spacing for estimation purposes");
  chbShowfFInSchedule = AddScheduleBox(
      QStringLiteral("Show f/F in schedule"), [mark] { return mark() && mark()->compData.ShowFFInSchedule; },
      [mark](bool v) {
        if (mark()) mark()->setShowFFInSchedule(v);
      });
  chbShowBaseSpans = AddScheduleBox(
      QStringLiteral("Show base spans"), [mark] { return mark() && mark()->compData.ShowBaseSpans; },
      [mark](bool v) {
        if (mark()) mark()->setShowBaseSpans(v);
      },
      QStringLiteral("Shows the input span (horizontal for beams, vertical for columns)"));
  chbShowDesignSpans = AddScheduleBox(
      QStringLiteral("Show design spans"), [mark] { return mark() && mark()->compData.ShowDesignSpans; },
      [mark](bool v) {
        if (mark()) mark()->setShowDesignSpans(v);
      },
      designHint);
  chbShowSpacing = AddScheduleBox(
      QStringLiteral("Show spacing"), [mark] { return mark() && mark()->compData.ShowSpacing; },
      [mark](bool v) {
        if (mark()) mark()->setShowSpacing(v);
      },
      designHint);
}
