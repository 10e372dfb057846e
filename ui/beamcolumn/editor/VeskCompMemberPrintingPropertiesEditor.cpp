/*
 * Shows the current mark's schedule and description in two combo boxes and turns a change in
 * either into one undoable edit. RefreshControls fills the boxes from the model and remembers the
 * mark. A pick in the schedule box then runs ScheduleChanged, while focus leaving the description
 * box reaches DescriptionLeft through the event filter. Both look the current mark up again, and
 * both take the undo value before the setter runs and the redo value after it.
 */
#include "VeskCompMemberPrintingPropertiesEditor.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

#include "VeskAddictSpellEdit.h"
#include "VeskCommonDataCollection.h"
#include "VeskCommonEditIntegerCommand.h"
#include "VeskCommonEditStringCommand.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskInputEditorCore.h"
#include "VeskMessageDialogs.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {
// What the boxes leave of the frame's width: their labels.
constexpr int kPrintingLabelsWidth = 74;
}  // namespace

TFrameVeskCompMemberPrintingPropertiesEditor::TFrameVeskCompMemberPrintingPropertiesEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCompMemberPrintingPropertiesEditor"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  cbSchedule = new QComboBox(this);
  cbSchedule->setObjectName(QStringLiteral("cbSchedule"));
  cbDescription = new QComboBox(this);
  cbDescription->setObjectName(QStringLiteral("cbDescription"));
  cbDescription->setEditable(true);
  // Without this, Enter would add the typed text to the drop-down list, which is to hold the
  // library's descriptions alone.
  cbDescription->setInsertPolicy(QComboBox::NoInsert);
  cbDescription->setMaxVisibleItems(12);
  cbDescription->lineEdit()->setMaxLength(80);
  grid->addWidget(new QLabel(QStringLiteral("Schedule"), this), 0, 0);
  grid->addWidget(cbSchedule, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Description"), this), 1, 0);
  grid->addWidget(cbDescription, 1, 1);
  grid->setColumnStretch(1, 1);
  // The activated signal comes from a user's pick and not from setCurrentIndex, so refilling the
  // box creates no command.
  connect(cbSchedule, &QComboBox::activated, this, [this] { ScheduleChanged(); });
  // An editable combo box is the focus proxy of its line edit, so the focus events arrive at the
  // box itself.
  cbDescription->installEventFilter(this);
}

VeskCompMemberClass* TFrameVeskCompMemberPrintingPropertiesEditor::CurrentMember() const {
  // A dynamic_cast of null gives null, so a missing job, model or member each ends in a null
  // result.
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  auto* model = job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
  return model ? dynamic_cast<VeskCompMemberClass*>(model->currentMember()) : nullptr;
}

void TFrameVeskCompMemberPrintingPropertiesEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  VeskCompMemberClass* mark = CurrentMember();
  p_CurrentMember = mark;
  cbSchedule->setEnabled(mark != nullptr);
  cbDescription->setEnabled(mark != nullptr);
  if (!mark) return;
  const QSignalBlocker silentSchedule(cbSchedule), silentDescription(cbDescription);
  const VeskCommonBaseModelClass* model = mark->model();
  cbSchedule->clear();
  // Schedules count from 1 and combo rows from 0, so schedule 3 sits in row 2.
  for (int i = 1; model && i <= model->numberOfMemberSchedules(); ++i) {
    VeskMemberScheduleClass* s = model->GetMemberSchedule(i);
    cbSchedule->addItem(s->name(), QVariant::fromValue(static_cast<void*>(s)));
    if (s == mark->memberSchedule()) cbSchedule->setCurrentIndex(i - 1);
  }
  // Adding to an empty combo box selects its first row, which would show a schedule the mark does
  // not have.
  if (!mark->memberSchedule()) cbSchedule->setCurrentIndex(-1);
  QStringList texts;
  if (const VeskCommonDataCollectionClass* library = model ? model->commonDataCollection() : nullptr)
    for (int i = 1; i <= library->numberOfDescriptions(); ++i) texts << library->GetDescription(i)->description();
  texts.sort(Qt::CaseInsensitive);
  cbDescription->clear();
  cbDescription->addItems(texts);
  // Filling the box put the first library text into the edit line. Clearing the index empties that
  // line, so the mark's own text has to be set after it.
  cbDescription->setCurrentIndex(-1);
  cbDescription->setEditText(mark->description());
  MuteChangeEvents = false;
}

void TFrameVeskCompMemberPrintingPropertiesEditor::ScheduleChanged() {
  VeskCompMemberClass* mark = CurrentMember();
  if (!mark || cbSchedule->currentIndex() < 0) return;
  p_VeskCompMemberSchedule = static_cast<VeskMemberScheduleClass*>(cbSchedule->currentData().value<void*>());
  if (p_VeskCompMemberSchedule == mark->memberSchedule()) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditIntegerCommand>(veskModel(), uret_MemberSchedule),
      UndoRedoCopiesOf(veskSystemData()));
  // The command keeps the schedule's index, not its pointer, and it must be read before the setter
  // changes it.
  command->SetUndoValue(mark->memberScheduleIndex());
  mark->setMemberSchedule(p_VeskCompMemberSchedule);
  command->SetRedoValue(mark->memberScheduleIndex());
  emit onScheduleChange(this);
}

void TFrameVeskCompMemberPrintingPropertiesEditor::DescriptionLeft() {
  VeskCompMemberClass* mark = CurrentMember();
  // When another mark became current while the box had the focus, the text belongs to the former
  // one and must not be written to the new one.
  if (!mark || mark != p_CurrentMember.get()) return;
  QString text = cbDescription->currentText();
  // Trimming serves this test only; a text with outer blanks is stored with them.
  if (text.trimmed().isEmpty()) {
    ShowMessageDialog(this, nullptr, QStringLiteral("No description has been entered"), helpKeyword);
    cbDescription->setEditText(mark->description());
    return;
  }
  if (text == mark->description()) return;
  auto* command = VeskModuleUndoController().DoCommand(
      std::make_unique<VeskCommonEditStringCommand>(veskModel(), uret_Description), UndoRedoCopiesOf(veskSystemData()));
  command->SetUndoValue(mark->description());
  if (veskSystemData() && veskSystemData()->systemData.DoSpellCheck) {
    // An empty result list falls back on the typed text.
    text = SpellCheckTexts(this, {text}, false).value(0, text);
    cbDescription->setEditText(text);
  }
  mark->setDescription(text);
  // Read back from the mark, so redo restores the text as it stands after the spelling check.
  command->SetRedoValue(mark->description());
  emit onDescriptionChange(this);
}

bool TFrameVeskCompMemberPrintingPropertiesEditor::eventFilter(QObject* watched, QEvent* event) {
  // Leaving for the box's own list is no leaving.
  if (watched == cbDescription && event->type() == QEvent::FocusOut &&
      static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
    DescriptionLeft();
  return TFrameVeskBaseEmptyEditor::eventFilter(watched, event);
}

void TFrameVeskCompMemberPrintingPropertiesEditor::resizeEvent(QResizeEvent* event) {
  TFrameVeskBaseEmptyEditor::resizeEvent(event);
  if (!alignComponents) return;
  // A frame 300 wide gives boxes of 226; one 100 wide would leave 26, so the minimum of 40
  // applies.
  const int width = std::max(40, event->size().width() - kPrintingLabelsWidth);
  cbSchedule->setFixedWidth(width);
  cbDescription->setFixedWidth(width);
}
