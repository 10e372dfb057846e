/*
 * Builds the widgets the frame editors have in common and holds the small model helpers they call.
 * BuildMemberPanel makes a splitter with the left panel, AddMemberList fills that panel's column,
 * and the caller adds its 3D view to the splitter. List entries keep a member pointer that
 * MemberOf reads back. PushMemberCommand only opens an undo step: the caller then changes the
 * model and sets the redo value.
 */
#include "FrameEditorParts.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "MemberRestraintData.h"
#include "VeskCommonEditObjectCommand.h"
#include "VeskCompDialogLaunchers.h"
#include "VeskCompInputEditor.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskInputEditorCore.h"
#include "VeskColor.h"
#include "VeskMemberSchedule.h"
#include "VeskModel.h"
#include "VeskOpenGLViewer.h"
#include "VeskSystemData.h"
#include "VeskWindowState.h"

namespace frame_ui {

QListWidgetItem* AddMemberItem(QListWidget* list, VeskCompMemberClass* member) {
  auto* item = new QListWidgetItem(member->markName(), list);
  // The entry neither owns the member nor learns of its deletion, so the list has to be refilled
  // when members go.
  item->setData(MemberRole, QVariant::fromValue<void*>(member));
  StyleMemberEntry(*item, *member, list->font());
  return item;
}

void StyleMemberEntry(QListWidgetItem& item, const VeskCompMemberClass& member, const QFont& base) {
  // Without a schedule the entry keeps the list's own look.
  const VeskMemberScheduleClass* schedule = member.memberSchedule();
  if (!schedule) return;
  // Built on the list's font, so family and size stay the same and only the two marks differ.
  QFont font(base);
  font.setStrikeOut(!member.printToSched());
  font.setUnderline(!member.printToComps());
  item.setFont(font);
  item.setForeground(TColorToQColor(schedule->color()));
}

void SetStateIcon(QListWidgetItem& item, int state) {
  // Stored beside the picture, since an index cannot be read back from an icon.
  item.setData(StateRole, state);
  item.setIcon(CompCalculationStateIcon(state));
}

void SelectMemberItem(QListWidget* list, const VeskCompMemberClass* member) {
  for (int i = 0; i < list->count(); ++i)
    if (MemberOf(list->item(i)) == member) {
      // This emits the list's current-item signals, so a caller that listens to them must guard
      // itself. The loop does not stop at a match: of two entries for one member the last stays
      // selected.
      list->setCurrentRow(i);
      list->scrollToItem(list->item(i));
    }
}

QPushButton* AddButton(const char* caption, const char* name, QWidget* parent, QLayout* layout) {
  auto* b = new QPushButton(QString::fromUtf8(caption), parent);
  b->setObjectName(QString::fromUtf8(name));
  layout->addWidget(b);
  return b;
}

MemberPanel BuildMemberPanel(QWidget* owner) {
  MemberPanel p;
  auto* layout = new QHBoxLayout(owner);
  layout->setContentsMargins(0, 0, 0, 0);
  p.split = new QSplitter(Qt::Horizontal, owner);
  layout->addWidget(p.split);
  // A widget created with the splitter as parent becomes its next pane, so the left panel must be
  // made before the view.
  p.left = new QWidget(p.split);
  p.left->setMinimumWidth(220);
  p.left->setMaximumWidth(280);
  p.column = new QVBoxLayout(p.left);
  auto* title = new QHBoxLayout;
  title->addWidget(new QLabel(QStringLiteral("Member :"), p.left));
  p.mark = new QLabel(QStringLiteral("No member"), p.left);
  p.mark->setObjectName(QStringLiteral("lbMarkName"));
  QFont bold = p.mark->font();
  bold.setBold(true);
  p.mark->setFont(bold);
  p.mark->setStyleSheet(QStringLiteral("color: red"));
  title->addWidget(p.mark, 1);
  p.column->addLayout(title);
  return p;
}

void SetSelectedRed(QListWidget* list) {
  QPalette p = list->palette();
  p.setColor(QPalette::HighlightedText, Qt::red);
  list->setPalette(p);
}

QListWidget* AddMemberList(const MemberPanel& panel) {
  auto* list = new QListWidget(panel.left);
  list->setObjectName(QStringLiteral("lvAvaliableMarks"));
  SetSelectedRed(list);
  panel.column->addWidget(list, 1);
  return list;
}

QTableWidget* MakeTickGrid(QWidget* parent, const QString& objectName, const QString& textHeader, int numberWidth) {
  auto* grid = new QTableWidget(1, 3, parent);
  grid->setObjectName(objectName);
  grid->setHorizontalHeaderLabels({QString(), textHeader, QStringLiteral("Select")});
  grid->verticalHeader()->hide();
  grid->setColumnWidth(0, numberWidth);
  grid->setColumnWidth(2, 50);
  grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  return grid;
}

void ResizeTickGrid(QTableWidget* grid, int rows) {
  // Deletes the cell items but keeps the header captions.
  grid->clearContents();
  // With 0 rows one blank row remains. Its cells have no items, so item() returns null there until
  // FillTickRow has run.
  grid->setRowCount(std::max(1, rows));
}

void FillTickRow(QTableWidget* grid, int row, const QString& text, bool ticked) {
  // Rows count from 0 but are shown from 1. The grid owns the new items and deletes those they
  // replace.
  auto* number = new QTableWidgetItem(QString::number(row + 1));
  // Enabled alone leaves out the editable and selectable flags, so the cell is not greyed but
  // cannot be changed.
  number->setFlags(Qt::ItemIsEnabled);
  auto* name = new QTableWidgetItem(text);
  name->setFlags(Qt::ItemIsEnabled);
  auto* tick = new QTableWidgetItem;
  tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  tick->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
  grid->setItem(row, 0, number);
  grid->setItem(row, 1, name);
  grid->setItem(row, 2, tick);
}

VeskCompModelClass* CompModelOfJob(IVeskJobModel* jobModel) {
  auto* job = dynamic_cast<VeskModelClass*>(jobModel);
  return job ? dynamic_cast<VeskCompModelClass*>(job->compModel()) : nullptr;
}

void SortCompMembers(VeskCompModelClass* model, VeskSystemDataClass* settings) {
  // If any link in this chain is missing, the members keep their present order.
  if (model && settings && settings->compSystemData() && settings->compSystemData()->applicationSettings())
    model->SortMemberList(settings->compSystemData()->applicationSettings()->displayInOrder());
}

VeskCommonEditObjectCommand* PushMemberCommand(bool updateUndoRedo, IVeskJobModel* jobModel,
                                               VeskSystemDataClass* settings, VeskUndoRedoEditTypeSet kind) {
  // Callers must test for null before they set a redo value.
  if (!updateUndoRedo) return nullptr;
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<VeskCommonEditObjectCommand>(jobModel, kind),
                                                       UndoRedoCopiesOf(settings));
  // Records the job as it is now, so the call has to come before the change it is to undo.
  command->SetUndoValue(jobModel);
  return command;
}

bool EditMemberRestraints(TFrameVeskCompInputEditor* editor, VeskCompMemberClass* member) {
  // The tests run in order, so the dialog opens only with both an editor and a member. A cancel
  // and a missing editor give the same false.
  if (!editor || !member || !RunCompDialog(VeskCompDialogSet::MemberRestraints, *editor, member)) return false;
  editor->ConfirmMemberRestraints(*member);
  return true;
}

void SetUpFrameScales(TFrameScaleSettings* panel, SystemDataScales& scales, VeskSystemDataClass* settings) {
  scales.setSettings(settings);
  // Without settings the panel gets null rather than scales with nothing behind them.
  panel->setVeskSystemData(settings ? &scales : nullptr);
  panel->setListedScales(ScaleBit(sct_NodeSize) | ScaleBit(sct_LabelSize) | ScaleBit(sct_LineDiameter));
  panel->setControlScale(sct_NodeSize);
}

namespace {
// Watches the view and puts the panel back in its corner. As a child of the panel it is deleted
// with it, which also removes the event filter.
class ScalePanelPin : public QObject {
 public:
  ScalePanelPin(TFrameVeskOpenGLViewer* view, TFrameScaleSettings* panel) : QObject(panel), p_View(view), p_Panel(panel) {
    view->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == p_View && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Place();
    // False lets the view go on to handle the event itself.
    return false;
  }
  void Place() {
    // Sized first, because the position below depends on the panel's width.
    p_Panel->resize(p_Panel->sizeHint());
    // A view 800 wide with a panel of 200 and a button of 40 gives 800 - 200 - 40 - 8 = 552; a
    // view 200 wide gives -48, which is held at 0.
    const int left = p_View->width() - p_Panel->width() - p_View->PanelSavePicture()->width() - 8;
    p_Panel->move(std::max(0, left), 6);
    // Keeps the panel above its sibling widgets, which could otherwise cover it.
    p_Panel->raise();
  }

 private:
  TFrameVeskOpenGLViewer* p_View;
  TFrameScaleSettings* p_Panel;
};
}  // namespace

// The panel takes ownership of the new object, so nothing here deletes it. The direct Place call
// sets the position before the first resize or show event.
void PinScalePanel(TFrameVeskOpenGLViewer* view, TFrameScaleSettings* panel) { (new ScalePanelPin(view, panel))->Place(); }

}  // namespace frame_ui
