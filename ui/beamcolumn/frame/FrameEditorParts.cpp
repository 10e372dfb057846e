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
  item->setData(MemberRole, QVariant::fromValue<void*>(member));
  StyleMemberEntry(*item, *member, list->font());
  return item;
}

void StyleMemberEntry(QListWidgetItem& item, const VeskCompMemberClass& member, const QFont& base) {
  // Without a schedule the entry keeps the list's own look.
  const VeskMemberScheduleClass* schedule = member.memberSchedule();
  if (!schedule) return;
  QFont font(base);
  font.setStrikeOut(!member.printToSched());
  font.setUnderline(!member.printToComps());
  item.setFont(font);
  item.setForeground(TColorToQColor(schedule->color()));
}

void SetStateIcon(QListWidgetItem& item, int state) {
  item.setData(StateRole, state);
  item.setIcon(CompCalculationStateIcon(state));
}

void SelectMemberItem(QListWidget* list, const VeskCompMemberClass* member) {
  for (int i = 0; i < list->count(); ++i)
    if (MemberOf(list->item(i)) == member) {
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
  grid->clearContents();
  grid->setRowCount(std::max(1, rows));
}

void FillTickRow(QTableWidget* grid, int row, const QString& text, bool ticked) {
  auto* number = new QTableWidgetItem(QString::number(row + 1));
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
  if (model && settings && settings->compSystemData() && settings->compSystemData()->applicationSettings())
    model->SortMemberList(settings->compSystemData()->applicationSettings()->displayInOrder());
}

VeskCommonEditObjectCommand* PushMemberCommand(bool updateUndoRedo, IVeskJobModel* jobModel,
                                               VeskSystemDataClass* settings, VeskUndoRedoEditTypeSet kind) {
  if (!updateUndoRedo) return nullptr;
  auto* command = VeskModuleUndoController().DoCommand(std::make_unique<VeskCommonEditObjectCommand>(jobModel, kind),
                                                       UndoRedoCopiesOf(settings));
  command->SetUndoValue(jobModel);
  return command;
}

bool EditMemberRestraints(TFrameVeskCompInputEditor* editor, VeskCompMemberClass* member) {
  if (!editor || !member || !RunCompDialog(VeskCompDialogSet::MemberRestraints, *editor, member)) return false;
  editor->ConfirmMemberRestraints(*member);
  return true;
}

double SystemDataScales::scaleValue(ScaleType scale) const {
  if (!p_Settings) return 0;
  switch (scale) {
    case sct_SpanDepth: return p_Settings->spanDepthCoefficient();
    case sct_LoadDepth: return p_Settings->loadDepthCoefficient();
    case sct_ArrowDepth: return p_Settings->arrowDepthCoefficient();
    case sct_ArrowWidth: return p_Settings->arrowWidthCoefficient();
    case sct_NodeSize: return p_Settings->nodeSize();
    case sct_PictureSizeScr: return p_Settings->pictureSizeScr();
    case sct_PictureSizeRep: return p_Settings->pictureSizeRep();
    case sct_LabelSize: return p_Settings->labelSize();
    case sct_FastenerLogoSize: return p_Settings->fastenerLogoSize();
    case sct_LineDiameter: return p_Settings->lineDiameter();
    case sct_DeflectionRatio: return deflectionDiagramScale();
  }
  return 0;
}

void SystemDataScales::setScaleValue(ScaleType scale, double value) {
  if (!p_Settings) return;
  switch (scale) {
    case sct_SpanDepth: p_Settings->setSpanDepthCoefficient(value); break;
    case sct_LoadDepth: p_Settings->setLoadDepthCoefficient(value); break;
    case sct_ArrowDepth: p_Settings->setArrowDepthCoefficient(value); break;
    case sct_ArrowWidth: p_Settings->setArrowWidthCoefficient(value); break;
    case sct_NodeSize: p_Settings->setNodeSize(value); break;
    case sct_PictureSizeScr: p_Settings->setPictureSizeScr(value); break;
    case sct_PictureSizeRep: p_Settings->setPictureSizeRep(value); break;
    case sct_LabelSize: p_Settings->setLabelSize(value); break;
    case sct_FastenerLogoSize: p_Settings->setFastenerLogoSize(value); break;
    case sct_LineDiameter: p_Settings->setLineDiameter(value); break;
    case sct_DeflectionRatio: setDeflectionDiagramScale(std::int32_t(value)); break;
  }
}

std::int32_t SystemDataScales::deflectionDiagramScale() const {
  return p_Settings && p_Settings->compSystemData() ? p_Settings->compSystemData()->compData.DeflectionDiagramScale
                                                    : 0;
}

void SystemDataScales::setDeflectionDiagramScale(std::int32_t value) {
  if (p_Settings && p_Settings->compSystemData()) p_Settings->compSystemData()->compData.DeflectionDiagramScale = value;
}

void SystemDataScales::ResetScale(ScaleType scale) {
  if (p_Settings) p_Settings->ResetScale(scale);
}

void SystemDataScales::ResetAllScales(ListedScaleTypes scales) {
  if (p_Settings) p_Settings->ResetAllScales(scales);
}

void SetUpFrameScales(TFrameScaleSettings* panel, SystemDataScales& scales, VeskSystemDataClass* settings) {
  scales.setSettings(settings);
  panel->setVeskSystemData(settings ? &scales : nullptr);
  panel->setListedScales(ScaleBit(sct_NodeSize) | ScaleBit(sct_LabelSize) | ScaleBit(sct_LineDiameter));
  panel->setControlScale(sct_NodeSize);
}

namespace {
class ScalePanelPin : public QObject {
 public:
  ScalePanelPin(TFrameVeskOpenGLViewer* view, TFrameScaleSettings* panel) : QObject(panel), p_View(view), p_Panel(panel) {
    view->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == p_View && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) Place();
    return false;
  }
  void Place() {
    p_Panel->resize(p_Panel->sizeHint());
    const int left = p_View->width() - p_Panel->width() - p_View->PanelSavePicture()->width() - 8;
    p_Panel->move(std::max(0, left), 6);
    p_Panel->raise();
  }

 private:
  TFrameVeskOpenGLViewer* p_View;
  TFrameScaleSettings* p_Panel;
};
}  // namespace

void PinScalePanel(TFrameVeskOpenGLViewer* view, TFrameScaleSettings* panel) { (new ScalePanelPin(view, panel))->Place(); }

}  // namespace frame_ui
