/*
 * Keeps a list and a tree of the job's marks in step with the model's current member, and turns
 * edits of that member into undoable commands. Both views carry the member pointer in their items,
 * and a selection in either one is applied through the same handler. While code fills or reselects
 * the views, p_FillingViews is raised so that their signals are not taken for user actions. The
 * remaining methods prepare a report run, paint the results picture, and handle a mark's bitmap,
 * spelling and notes.
 */
#include "VeskModuleInputEditor.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPainter>
#include <QTextEdit>
#include <QVBoxLayout>

#include "VeskAddictSpellEdit.h"
#include "VeskColor.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCommonEditStringCommand.h"
#include "VeskEditControls.h"
#include "VeskCommonBaseModel.h"
#include "VeskFileUtils.h"
#include "VeskJob.h"
#include "VeskMarkStateHint.h"
#include "VeskMember.h"
#include "VeskMemberModel.h"
#include "VeskMemberModelPictures.h"
#include "VeskMessageDialogs.h"
#include "VeskNoteLineBreaks.h"
#include "VeskModel.h"
#include "VeskPaintBox.h"
#include "VeskPaintBoxView.h"
#include "VeskPrinters.h"
#include "VeskProgressWindow.h"
#include "VeskReportPage.h"
#include "VeskSystemData.h"
#include "VeskUndoRedoEditType.h"

namespace {
// Items hold the member as an untyped pointer, so it must have been stored from a VeskMemberClass
// pointer for this cast to be valid. An item without such data yields null, which callers check.
// The item does not own the member, so the views have to be refilled before a removed member's
// pointer is used again.
VeskMemberClass* ModuleMarkOf(const QVariant& data) { return static_cast<VeskMemberClass*>(data.value<void*>()); }
}  // namespace

// Builds both views into one column and hides the tree at first. The widgets are parented to the
// column and the column to the panel, so Qt deletes them with the panel.
QWidget* TFrameVeskModuleInputEditor::BuildMarkColumn(QWidget* panel) {
  auto* marks = new QWidget(panel);
  marks->setFixedWidth(135);
  auto* list = new QVBoxLayout(marks);
  list->setContentsMargins(0, 0, 0, 0);
  NumMarksLabel = new QLabel(marks);
  NumMarksLabel->setObjectName(QStringLiteral("NumMarksLabel"));
  QFont count(QStringLiteral("Arial"));
  count.setPixelSize(13);
  count.setBold(true);
  NumMarksLabel->setFont(count);
  NumMarksLabel->setAlignment(Qt::AlignCenter);
  NumMarksLabel->setWordWrap(true);
  list->addWidget(NumMarksLabel);
  lvAvaliableMarks = new QListWidget(marks);
  lvAvaliableMarks->setObjectName(QStringLiteral("lvAvaliableMarks"));
  tvAvaliableMarks = new QTreeWidget(marks);
  tvAvaliableMarks->setObjectName(QStringLiteral("tvAvaliableMarks"));
  tvAvaliableMarks->setHeaderHidden(true);
  tvAvaliableMarks->hide();
  QFont markFont(QStringLiteral("Arial"));
  markFont.setBold(true);
  for (QAbstractItemView* view :
       {static_cast<QAbstractItemView*>(lvAvaliableMarks), static_cast<QAbstractItemView*>(tvAvaliableMarks)}) {
    view->setFont(markFont);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // For scroll areas such as these views Qt reports the menu position in viewport coordinates,
    // so it is mapped from the viewport; mapping from the view itself would shift the menu by the
    // frame.
    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint& p) { ppmMarkList->popup(view->viewport()->mapToGlobal(p)); });
    // Both views get the same stretch, but a hidden widget takes no room, so the one on show fills
    // the height between the labels.
    list->addWidget(view, 1);
  }
  connect(lvAvaliableMarks, &QListWidget::itemSelectionChanged, this, [this] {
    if (!p_FillingViews) ApplyMarkSelection();
  });
  connect(tvAvaliableMarks, &QTreeWidget::itemSelectionChanged, this, [this] {
    if (!p_FillingViews) ApplyMarkSelection();
  });
  for (auto signal : {&QTreeWidget::itemExpanded, &QTreeWidget::itemCollapsed})
    connect(tvAvaliableMarks, signal, this, [this](QTreeWidgetItem* item) {
      // Restoring the tree also expands and collapses items. Without this check those signals
      // would write half-restored states back into the marks.
      if (p_FillingViews || FirstShow) return;
      if (auto* mark = ModuleMarkOf(item->data(0, Qt::UserRole))) mark->setExpanded(item->isExpanded());
      UpdateMarkListIcons();
    });
  auto* click = new QLabel(QStringLiteral("Click onto the mark you wish to view"), marks);
  click->setWordWrap(true);
  click->setStyleSheet(QStringLiteral("color: red"));
  list->addWidget(click);
  return marks;
}

// Refills the views and makes the given mark current; null selects the first undeleted member. The
// filling flag covers the refill and the list selection, since a selection signal at that point
// would apply a mark from a half-built view. The tree follows after the flag is lowered, because
// ShowMarksAsTree raises it for itself. Icons and hint come last, as they depend on the new
// current member.
void TFrameVeskModuleInputEditor::SelectMarkInList(VeskMemberClass* mark) {
  VeskCommonBaseModelClass* model = moduleModel();
  p_FillingViews = true;
  FillViews();
  if (model) model->setCurrentMember(mark ? mark : model->GetFirstUndeletedMember());
  ShowMarksAsList();
  const VeskMemberClass* current = currentMember();
  lblMarkName->setText(current ? current->markName() : QStringLiteral("No mark"));
  p_FillingViews = false;
  ShowMarksAsTree();
  ColourMarkViews();
  UpdateMarkListIcons();
  RefreshMarkHint();
}

void TFrameVeskModuleInputEditor::RefreshMarkList() {
  TFrameVeskInputEditor::RefreshMarkList();
  SelectMarkInList(currentMember());
}

void TFrameVeskModuleInputEditor::ShowMarksAsList() {
  // The earlier value is put back at the end instead of false: when SelectMarkInList calls this
  // with the flag already raised, it has to stay raised.
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  lvAvaliableMarks->clearSelection();
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (ModuleMarkOf(item->data(Qt::UserRole)) != currentMember()) continue;
    lvAvaliableMarks->setCurrentItem(item);
    item->setSelected(true);
  }
  p_FillingViews = filling;
}

void TFrameVeskModuleInputEditor::ShowMarksAsTree() {
  if (!currentMember()) return;
  const bool filling = p_FillingViews;
  p_FillingViews = true;
  RestoreMarkTree(tvAvaliableMarks);
  p_FillingViews = filling;
  UpdateMarkListIcons();
  RefreshMarkHint();
}

void TFrameVeskModuleInputEditor::ColourMarkViews() {
  const VeskCommonBaseModelClass* model = moduleModel();
  // The user's colour applies only when there are settings and at least one mark; an empty job
  // shows the palette's button colour.
  const QString colour = model && model->numberOfMembers() > 0 && settings()
                             ? TColorToQColor(settings()->systemData.MarkListBackgroundColour).name()
                             : palette().color(QPalette::Button).name();
  for (QWidget* view : {static_cast<QWidget*>(lvAvaliableMarks), static_cast<QWidget*>(tvAvaliableMarks)})
    view->setStyleSheet(QStringLiteral("background-color: %1").arg(colour));
}

bool TFrameVeskModuleInputEditor::CanPrintToPDF() const {
  const VeskSystemDataClass* s = settings();
  return s && s->canPrintToPDFPrinter();
}

// Fills the run only after the printer has given its device mode, so a false return leaves it
// untouched. The run keeps the address of the measuring canvas, which the caller must keep alive
// as long as the run is used.
bool TFrameVeskModuleInputEditor::PrepareReportRun(TReportRun& run, TVeskCanvas& measure) {
  VeskSystemDataClass* s = settings();
  TPrinter& printer = Printer();
  TDevMode* devMode = nullptr;
  if (!printer.GetDevMode(devMode)) {
    ShowMessageDialog(this, nullptr, QStringLiteral("Cannot set printer \"%1\"").arg(GetCurrentPrinterName(printer)),
                      helpKeyword);
    return false;
  }
  SetDevModeA4Portrait(devMode, s->systemData.PrintDuplex, printer);
  measure.setPixelsPerInch(printer.PixelsPerInchY());
  run.printer = &printer;
  run.measureCanvas = &measure;
  run.devMode = devMode;
  run.settings = s;
  // A job or model of another type becomes null here, so users of the run have to allow for null
  // in both.
  run.job = dynamic_cast<const VeskJobClass*>(veskJob());
  run.model = dynamic_cast<VeskModelClass*>(jobModel());
  return true;
}

void TFrameVeskModuleInputEditor::ShowBlankResults() {
  ScreenBitMap = QImage(10, 10, QImage::Format_RGB32);
  ScreenBitMap.fill(palette().color(QPalette::Window));
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
}

void TFrameVeskModuleInputEditor::ShowFittedResults(
    const std::function<void(TVeskCanvas& canvas, TVeskRect& extent)>& draw) {
  // Each call gets a new painter and canvas, so the drawing function must not count on canvas
  // state from an earlier call. The canvas is detached while the painter still exists.
  auto onImage = [&](QImage& image, TVeskRect& extent) {
    QPainter painter(&image);
    TVeskCanvas canvas;
    canvas.setFont(font());
    canvas.Attach(&painter);
    draw(canvas, extent);
    canvas.Detach();
  };
  ScreenBitMap = FittedResultsBitmap(onImage, palette().color(QPalette::Window));
  pbResults->setPixmap(QPixmap::fromImage(ScreenBitMap));
  pbResults->resize(ScreenBitMap.size());
}

// Without a model the count is 0. Only 1 takes the singular: "1 Mark In Current Job", but "0 Marks
// In Current Job".
QString TFrameVeskModuleInputEditor::MarksCountText() const {
  const int count = moduleModel() ? moduleModel()->numberOfMembers() : 0;
  return QString::number(count) +
         (count == 1 ? QStringLiteral(" Mark In Current Job") : QStringLiteral(" Marks In Current Job"));
}

VeskMemberClass* TFrameVeskModuleInputEditor::SelectedListedMark() const {
  if (treeShown()) {
    const QTreeWidgetItem* item = tvAvaliableMarks->currentItem();
    // Qt can keep a current item after its selection has been cleared, so being current is not
    // enough to count as selected.
    return item && item->isSelected() ? ModuleMarkOf(item->data(0, Qt::UserRole)) : nullptr;
  }
  const QListWidgetItem* item = lvAvaliableMarks->currentItem();
  return item && item->isSelected() ? ModuleMarkOf(item->data(Qt::UserRole)) : nullptr;
}

void TFrameVeskModuleInputEditor::ShowMarkStateIcons() {
  VeskMemberClass* current = currentMember();
  // The default brush removes the red from the mark that was current before and returns its item
  // to the view's normal text colour.
  const auto colourOf = [current](VeskMemberClass* mark) { return mark == current ? QBrush(Qt::red) : QBrush(); };
  for (QTreeWidgetItemIterator it(tvAvaliableMarks); *it; ++it)
    if (VeskMemberClass* mark = ModuleMarkOf((*it)->data(0, Qt::UserRole))) {
      (*it)->setIcon(0, MarkStateIcon(mark->GetStateIndex(current, (*it)->isExpanded())));
      (*it)->setForeground(0, colourOf(mark));
    }
  for (int i = 0; i < lvAvaliableMarks->count(); ++i) {
    QListWidgetItem* item = lvAvaliableMarks->item(i);
    if (VeskMemberClass* mark = ModuleMarkOf(item->data(Qt::UserRole))) {
      // List items cannot be expanded, so the state is always asked for as collapsed.
      item->setIcon(MarkStateIcon(mark->GetStateIndex(current, false)));
      item->setForeground(colourOf(mark));
    }
  }
  tvAvaliableMarks->viewport()->update();
}

// Describes the selected mark, which need not be the current one; the current one only goes into
// the state text. With no selection the hint is emptied, which also clears the old tooltip from
// the frame and both views.
void TFrameVeskModuleInputEditor::ShowMarkHint(const QString& more) {
  VeskMemberClass* mark = selectedMember();
  if (!mark) {
    p_MarkHint.clear();
  } else {
    bool expanded = false;
    if (treeShown())
      if (const QTreeWidgetItem* item = tvAvaliableMarks->currentItem()) expanded = item->isExpanded();
    p_MarkHint = mark->markName() + QStringLiteral(", ") + mark->description() +
                 MarkStateHintText(*mark, currentMember(), expanded) + more;
  }
  setToolTip(p_MarkHint);
  lvAvaliableMarks->setToolTip(p_MarkHint);
  tvAvaliableMarks->setToolTip(p_MarkHint);
}

// Returns false without adding an undo step when there is nothing to change: no mark, no model, or
// the mark is already current.
bool TFrameVeskModuleInputEditor::ChooseMarkAsCommand(VeskMemberClass* chosen) {
  VeskCommonBaseModelClass* model = moduleModel();
  if (!chosen || !model || chosen == currentMember()) return false;
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditObjectCommand>(jobModel(), uret_SelectMember), undoLimit());
  // The undo value must be captured before the member changes and the redo value after it. In the
  // other order both would hold the same member and undoing would do nothing.
  command->SetUndoValue(jobModel());
  model->setCurrentMember(chosen);
  command->SetRedoValue(jobModel());
  ShowCurrentMember(0);
  return true;
}

bool TFrameVeskModuleInputEditor::LeaveDescription(const QString& text) {
  VeskMemberClass* m = currentMember();
  if (!m || text == m->description()) return false;
  auto* command = undoController().DoCommand(
      std::make_unique<VeskCommonEditStringCommand>(jobModel(), uret_Description), undoLimit());
  command->SetUndoValue(m->description());
  m->setDescription(text);
  // Read back from the mark rather than taken from the argument, so redo restores what the setter
  // actually stored.
  command->SetRedoValue(m->description());
  RefreshFloatingMarkViewerData();
  RefreshMarkHint();
  return true;
}

// The text must already be in the encoded form that the mark stores. Plain line breaks would make
// an unchanged note look different and add a needless undo step.
bool TFrameVeskModuleInputEditor::LeaveNotes(const QString& encodedNotes) {
  VeskMemberClass* m = currentMember();
  if (!m || encodedNotes == m->note()) return false;
  auto* command =
      undoController().DoCommand(std::make_unique<VeskCommonEditStringCommand>(jobModel(), uret_Note), undoLimit());
  command->SetUndoValue(m->note());
  m->setNote(encodedNotes);
  command->SetRedoValue(m->note());
  return true;
}

// Returns 1 when the calculation succeeds and 0 when it fails; 0 also stands for a missing model
// or missing settings, in which case no progress window appears.
int TFrameVeskModuleInputEditor::CalculateAllMarksWithProgress() {
  VeskCommonBaseModelClass* model = moduleModel();
  if (!model || !settings()) return 0;
  std::unique_ptr<VeskProgressWindow> window = CreateProgressWindow(this);
  window->WriteStatusLabel(QStringLiteral("Status"), 1);
  window->Show();
  const bool ok = model->CalculateAllMembers(true, true, false, settings(), window.get());
  window->Close();
  return ok ? 1 : 0;
}

// Chooses between three results: no picture when the path is empty or is not an existing file, the
// shared picture itself when no copy is wanted or there are no settings, and otherwise a copy. For
// mark "B1" and picture "beam.bmp" the copy is named from "B1" and ".bmp".
void TFrameVeskModuleInputEditor::ApplyModelPicture(VeskMemberClass& mark, const VeskMemberModelClass& memberModel) {
  const QString picture = memberModel.memberBitmap();
  const VeskSystemDataClass* s = settings();
  if (picture.isEmpty() || !QFileInfo(picture).isFile()) {
    mark.setMemberBitmap(QString());
  } else if (!memberModel.saveBitmap() || !s) {
    mark.setMemberBitmap(picture);
  } else {
    // The mark's own copy in the job's folder, named after the mark.
    const QString target = FileInFolder(s->lastDataPath(), mark.markName(), u'.' + QFileInfo(picture).suffix());
    // If no target name could be formed or the copy fails, the mark falls back to the shared
    // picture and is not left without one.
    mark.setMemberBitmap(!target.isEmpty() && CopyFileWithMessage(picture, target, true) ? target : picture);
  }
}

// True means that there was a mark to check, not that anything was corrected. Corrections go into
// the two controls; this method does not write them to the mark.
bool TFrameVeskModuleInputEditor::CheckDescriptionAndNotesSpelling(QComboBox* description, QTextEdit* notes) {
  if (!currentMember()) return false;
  const QString text = description->currentText();
  const QString note = GetRichEditText(notes);
  const QStringList checked = SpellCheckTexts(this, {text, note}, true);
  // An entry absent from the result falls back to the original text and so counts as unchanged.
  // The controls are written only on a real change, because setPlainText resets the caret and the
  // editor's own undo history.
  if (checked.value(0, text) != text) description->setEditText(checked.value(0));
  if (checked.value(1, note) != note) notes->setPlainText(checked.value(1));
  return true;
}

void TFrameVeskModuleInputEditor::InsertNoteAtCaret(QTextEdit* notes, const QString& line) {
  VeskMemberClass* m = currentMember();
  if (!m) return;
  // The caret is passed as column and paragraph, both counted from zero: after three characters of
  // the second paragraph it is (3, 1).
  InsertTextAtCaret(line, notes, QPoint(notes->textCursor().positionInBlock(), notes->textCursor().blockNumber()));
  const QString text = EncodeNoteLineBreaks(GetRichEditText(notes));
  // Stores the encoded text straight in the mark, without an undo command. A later LeaveNotes with
  // the same text finds no difference and returns false.
  if (text != m->note()) m->setNote(text);
}
