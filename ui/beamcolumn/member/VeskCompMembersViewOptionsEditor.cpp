/*
 * Adds four schedule check boxes to the base options form, each paired with a change box that
 * decides whether the option reaches the marks. The settings give the boxes their starting state,
 * the change boxes enable or disable them, and ApplyToMember writes only the enabled ones. Every
 * override runs the base version first, so the shared options pass through the same steps ahead of
 * these four.
 */
#include "VeskCompMembersViewOptionsEditor.h"

#include "VeskCompMember.h"
#include "VeskCompSystemData.h"
#include "VeskSystemData.h"

TFormVeskCompMembersViewOptionsEditor::TFormVeskCompMembersViewOptionsEditor(QWidget* parent)
    : TFormVeskMembersViewOptionsEditor(parent) {
  const QString spans = QStringLiteral("Includes the design span and spacing for estimation purposes");
  chbShowFFInSchedule = AddOption(gbSchedule, QStringLiteral("Show f/F in schedule"), QString(), chbShowFFInScheduleC);
  chbShowBaseSpans =
      AddOption(gbSchedule, QStringLiteral("Show base spans"),
                QStringLiteral("Shows the input span (horizontal for beams, vertical for columns)"), chbShowBaseSpansC);
  chbShowDesignSpans = AddOption(gbSchedule, QStringLiteral("Show design spans"), spans, chbShowDesignSpansC);
  chbShowSpacing = AddOption(gbSchedule, QStringLiteral("Show spacing"), spans, chbShowSpacingC);
}

void TFormVeskCompMembersViewOptionsEditor::setVeskSystemData(VeskSystemDataClass* settings) {
  TFormVeskMembersViewOptionsEditor::setVeskSystemData(settings);
  // Stands after the base call so that the beam/column settings are what the field finally holds;
  // null settings leave it null.
  p_SystemCommonData = settings ? settings->compSystemData() : nullptr;
}

void TFormVeskCompMembersViewOptionsEditor::InitialiseControls() {
  TFormVeskMembersViewOptionsEditor::InitialiseControls();
  // Settings of another kind, or none, cast to null here, and the four boxes then keep the state
  // they have.
  auto* comp = dynamic_cast<VeskCompSystemDataClass*>(p_SystemCommonData);
  if (const VeskCompScheduleViewDataClass* view = comp ? comp->compScheduleViewData() : nullptr) {
    SetCheckSilently(chbShowFFInSchedule, view->showFFInSchedule());
    SetCheckSilently(chbShowBaseSpans, view->showBaseSpans());
    SetCheckSilently(chbShowDesignSpans, view->showDesignSpans());
    SetCheckSilently(chbShowSpacing, view->showSpacing());
  }
  EnableOptionControls();
}

void TFormVeskCompMembersViewOptionsEditor::EnableOptionControls() {
  TFormVeskMembersViewOptionsEditor::EnableOptionControls();
  EnableByChange(chbShowFFInSchedule, chbShowFFInScheduleC);
  EnableByChange(chbShowBaseSpans, chbShowBaseSpansC);
  EnableByChange(chbShowDesignSpans, chbShowDesignSpansC);
  EnableByChange(chbShowSpacing, chbShowSpacingC);
}

void TFormVeskCompMembersViewOptionsEditor::ApplyToMember(VeskMemberClass* member) {
  TFormVeskMembersViewOptionsEditor::ApplyToMember(member);
  auto* mark = dynamic_cast<VeskCompMemberClass*>(member);
  // A mark of another kind has already received the base options above and gets nothing more.
  if (!mark) return;
  // Being enabled means "change this option": a disabled box leaves each mark its own value, so
  // marks that differ stay different.
  if (chbShowFFInSchedule->isEnabled()) mark->setShowFFInSchedule(chbShowFFInSchedule->isChecked());
  if (chbShowBaseSpans->isEnabled()) mark->setShowBaseSpans(chbShowBaseSpans->isChecked());
  if (chbShowDesignSpans->isEnabled()) mark->setShowDesignSpans(chbShowDesignSpans->isChecked());
  if (chbShowSpacing->isEnabled()) mark->setShowSpacing(chbShowSpacing->isChecked());
}

void TFormVeskCompMembersViewOptionsEditor::SetChangeChecks(bool checked) {
  TFormVeskMembersViewOptionsEditor::SetChangeChecks(checked);
  for (QCheckBox* box : {chbShowFFInScheduleC, chbShowBaseSpansC, chbShowDesignSpansC, chbShowSpacingC})
    SetCheckSilently(box, checked);
}
