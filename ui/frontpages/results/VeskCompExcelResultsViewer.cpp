#include "VeskCompExcelResultsViewer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "VeskColor.h"
#include "VeskCompMember.h"
#include "VeskCompModel.h"
#include "VeskCompSystemData.h"
#include "VeskModel.h"
#include "VeskSystemData.h"

namespace {

QPointer<TFormVeskCompExcelResultsViewer>& TheCompExcelResultsViewer() {
  static QPointer<TFormVeskCompExcelResultsViewer> viewer;
  return viewer;
}
QPointer<QObject>& TheCompExcelResultsViewerOwner() {
  static QPointer<QObject> owner;
  return owner;
}

bool IsCompTreeRoot(const VeskMemberClass& m) {
  const MemberTypeSet t = m.memberType();
  return t == mt_Comp || t == mt_CompFrame || t == mt_CompDraft;
}

}  // namespace

TFormVeskCompExcelResultsViewer::TFormVeskCompExcelResultsViewer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormVeskCompExcelResultsViewer"));
  setWindowTitle(QStringLiteral("Vesk Comp excel results viewer"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  setModal(false);
  setMinimumSize(600, 370);
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  lblMarkCount = new QLabel(this);
  lblMarkCount->setObjectName(QStringLiteral("lblMarkCount"));
  tvMarks = new QTreeWidget(this);
  tvMarks->setHeaderHidden(true);
  tvMarks->setObjectName(QStringLiteral("tvMarks"));
  lbMarks = new QListWidget(this);
  lbMarks->setObjectName(QStringLiteral("lbMarks"));
  lblMark = new QLabel(this);
  lblMark->setObjectName(QStringLiteral("lblMark"));
  auto* note = new QLabel(QStringLiteral("Double click onto the mark that you wish to view"), this);
  note->setWordWrap(true);
  for (QWidget* w : {static_cast<QWidget*>(lblMarkCount), static_cast<QWidget*>(tvMarks),
                     static_cast<QWidget*>(lbMarks), static_cast<QWidget*>(lblMark), static_cast<QWidget*>(note)})
    left->addWidget(w);
  auto* leftBox = new QWidget(this);
  leftBox->setLayout(left);
  leftBox->setFixedWidth(150);
  layout->addWidget(leftBox);

  auto* right = new QVBoxLayout;
  gbAxis = new QGroupBox(QStringLiteral(" View results about "), this);
  gbAxis->setToolTip(QStringLiteral("Select the axis about which the results are applicable"));
  auto* axes = new QHBoxLayout(gbAxis);
  rbXAxis = new QRadioButton(QStringLiteral("X Axis"), gbAxis);
  rbYAxis = new QRadioButton(QStringLiteral("Y Axis"), gbAxis);
  axes->addWidget(rbXAxis);
  axes->addWidget(rbYAxis);
  right->addWidget(gbAxis);
  lblAxis = new QLabel(this);
  lblAxis->setObjectName(QStringLiteral("lblAxis"));
  right->addWidget(lblAxis);
  sgResults = new QTableWidget(this);
  sgResults->setObjectName(QStringLiteral("sgResults"));
  sgResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgResults->verticalHeader()->setDefaultSectionSize(20);
  sgResults->verticalHeader()->hide();
  sgResults->horizontalHeader()->hide();
  sgResults->setSelectionMode(QAbstractItemView::ContiguousSelection);
  sgResults->installEventFilter(this);
  right->addWidget(sgResults, 1);
  layout->addLayout(right, 1);

  connect(rbXAxis, &QRadioButton::clicked, this, [this] { SelectAxis(lat_XAxis); });
  connect(rbYAxis, &QRadioButton::clicked, this, [this] { SelectAxis(lat_YAxis); });
  auto choose = [this](VeskObjectClass* object) { TakeChoice(dynamic_cast<VeskCompMemberClass*>(object)); };
  connect(lbMarks, &QListWidget::currentRowChanged, this, [this, choose](int row) {
    if (p_Filling || !p_CompModel || row < 0) return;
    choose(p_CompModel->GetMember(row + 1));
  });
  connect(tvMarks, &QTreeWidget::currentItemChanged, this, [this, choose](QTreeWidgetItem* item) {
    if (p_Filling || !item) return;
    choose(static_cast<VeskObjectClass*>(item->data(0, Qt::UserRole).value<void*>()));
  });
  auto expand = [this](QTreeWidgetItem* item, bool open) {
    if (p_Filling || !item) return;
    if (auto* m = static_cast<VeskMemberClass*>(item->data(0, Qt::UserRole).value<void*>())) m->setExpanded(open);
  };
  connect(tvMarks, &QTreeWidget::itemExpanded, this, [expand](QTreeWidgetItem* i) { expand(i, true); });
  connect(tvMarks, &QTreeWidget::itemCollapsed, this, [expand](QTreeWidgetItem* i) { expand(i, false); });
}

TFormVeskCompExcelResultsViewer::~TFormVeskCompExcelResultsViewer() = default;

void TFormVeskCompExcelResultsViewer::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                     VeskSystemDataClass* settings) {
  p_Job = job;
  p_Model = model;
  p_Settings = settings;
  auto* jobModel = dynamic_cast<VeskModelClass*>(model);
  p_CompModel = jobModel ? dynamic_cast<VeskCompModelClass*>(jobModel->moduleModel(jm_Comp)) : nullptr;
  p_CurrentMember = p_CompModel ? dynamic_cast<VeskCompMemberClass*>(p_CompModel->currentMember()) : nullptr;
  InitialiseControls();
}

void TFormVeskCompExcelResultsViewer::RefreshData() {
  auto* jobModel = dynamic_cast<VeskModelClass*>(p_Model);
  p_CompModel = jobModel ? dynamic_cast<VeskCompModelClass*>(jobModel->moduleModel(jm_Comp)) : nullptr;
  p_CurrentMember = p_CompModel ? dynamic_cast<VeskCompMemberClass*>(p_CompModel->currentMember()) : nullptr;
  InitialiseControls();
}

void TFormVeskCompExcelResultsViewer::InitialiseControls() {
  if (p_CompModel && p_Settings) {
    bool pending = false;
    for (int i = 1; i <= p_CompModel->numberOfMembers(); ++i)
      if (const VeskMemberClass* m = p_CompModel->GetMember(i); m && !m->calculated()) pending = true;
    if (pending) {
      p_CompModel->CalculateAllMembers(false, false, false, p_Settings, nullptr);
      for (int i = 1; i <= p_CompModel->numberOfMembers(); ++i)
        if (VeskMemberClass* m = p_CompModel->GetMember(i)) m->setCalculationStatusSave(m->calculationStatus());
    }
  }
  const bool tree = !p_Settings || p_Settings->systemData.ShowMarksInTreeView;
  tvMarks->setVisible(tree);
  lbMarks->setVisible(!tree);
  ShowAxisSelection();
  FillMarkLists();
  FillResultsGrid();
}

void TFormVeskCompExcelResultsViewer::ShowAxisSelection() {
  if (p_CurrentMember) p_LoadAxis = p_CurrentMember->currentAxis();
  gbAxis->setVisible(p_CurrentMember && CompResultsShowsAxisChoice(*p_CurrentMember));
  const QSignalBlocker bx(rbXAxis), by(rbYAxis);
  rbXAxis->setChecked(p_LoadAxis == lat_XAxis);
  rbYAxis->setChecked(p_LoadAxis == lat_YAxis);
  for (auto [button, axis] : {std::pair{rbXAxis, lat_XAxis}, std::pair{rbYAxis, lat_YAxis}}) {
    const VeskCompCalculationDataClass* data =
        p_CurrentMember ? (axis == lat_YAxis ? p_CurrentMember->calculationDataY() : p_CurrentMember->calculationDataX())
                        : nullptr;
    QPalette p = button->palette();
    p.setColor(QPalette::WindowText, data && data->calculatedOk() ? Qt::darkGreen : Qt::red);
    button->setPalette(p);
  }
}

void TFormVeskCompExcelResultsViewer::FillMarkLists() {
  p_Filling = true;
  lblMarkCount->setText(CompResultsMarkCountText(p_CompModel));
  tvMarks->clear();
  lbMarks->clear();
  QTreeWidgetItem* selected = nullptr;
  if (p_CompModel) {
    if (!p_CurrentMember)
      p_CurrentMember = dynamic_cast<VeskCompMemberClass*>(p_CompModel->GetLastEditedMember());
    for (int i = 1; i <= p_CompModel->numberOfMembers(); ++i) {
      VeskMemberClass* m = p_CompModel->GetMember(i);
      if (!m) continue;
      lbMarks->addItem(m->markName());
      if (m == p_CurrentMember) lbMarks->setCurrentRow(i - 1);
      if (!IsCompTreeRoot(*m)) continue;
      auto* root = new QTreeWidgetItem(tvMarks, {m->markName()});
      root->setData(0, Qt::UserRole, QVariant::fromValue<void*>(m));
      if (m == p_CurrentMember) selected = root;
      for (int j = 1; j <= p_CompModel->numberOfMembers(); ++j) {
        VeskMemberClass* child = p_CompModel->GetMember(j);
        if (!child || child == m || child->sourceMember() != m) continue;
        auto* node = new QTreeWidgetItem(root, {child->markName()});
        node->setData(0, Qt::UserRole, QVariant::fromValue<void*>(child));
        if (child == p_CurrentMember) selected = node;
      }
      root->setExpanded(m->expanded());
    }
    if (p_CurrentMember) p_CompModel->setCurrentMember(p_CurrentMember);
  }
  if (selected) tvMarks->setCurrentItem(selected);
  const QColor background = p_CompModel && p_CompModel->numberOfMembers() > 0 && p_Settings
                                ? TColorToQColor(p_Settings->systemData.MarkListBackgroundColour)
                                : palette().color(QPalette::Button);
  for (QWidget* w : {static_cast<QWidget*>(tvMarks), static_cast<QWidget*>(lbMarks)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, background);
    w->setPalette(p);
  }
  lblMark->setText(QStringLiteral("Mark : ") +
                   (p_CurrentMember ? p_CurrentMember->markName() : QStringLiteral("No mark")));
  p_Filling = false;
}

void TFormVeskCompExcelResultsViewer::FillResultsGrid() {
  p_Grid = p_CurrentMember ? BuildCompResultsGrid(GatherCompResults(*p_CurrentMember, p_LoadAxis), p_Settings)
                           : EmptyCompResultsGrid(p_LoadAxis);
  lblAxis->setText(p_Grid.axisLabel);
  sgResults->clear();
  sgResults->setRowCount(int(p_Grid.cells.size()));
  sgResults->setColumnCount(p_Grid.columns());
  for (int r = 0; r < p_Grid.cells.size(); ++r)
    for (int c = 0; c < p_Grid.cells[r].size(); ++c) {
      auto* item = new QTableWidgetItem(p_Grid.cells[r][c]);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (r == 0 || c == 0) item->setBackground(palette().color(QPalette::Button));
      sgResults->setItem(r, c, item);
    }
  sgResults->setColumnWidth(0, 150);
}

void TFormVeskCompExcelResultsViewer::TakeChoice(VeskCompMemberClass* member) {
  if (!member || member == (p_CompModel ? p_CompModel->currentMember() : nullptr)) return;
  p_CompModel->setCurrentMember(member);
  p_CurrentMember = member;
  lblMark->setText(QStringLiteral("Mark : ") + member->markName());
  ShowAxisSelection();
  FillResultsGrid();
  emit onSelectMember(this);
}

void TFormVeskCompExcelResultsViewer::SelectMember(VeskCompMemberClass* member) {
  if (!p_CompModel || !member) return;
  for (int i = 1; i <= p_CompModel->numberOfMembers(); ++i)
    if (p_CompModel->GetMember(i) == member) lbMarks->setCurrentRow(i - 1);
  TakeChoice(member);
}

void TFormVeskCompExcelResultsViewer::SelectAxis(LoadAxisTypeSet axis) {
  if (p_CurrentMember) p_CurrentMember->setCurrentAxis(axis);
  p_LoadAxis = axis;
  FillResultsGrid();
}

void TFormVeskCompExcelResultsViewer::CopySelection() {
  const QList<QTableWidgetSelectionRange> ranges = sgResults->selectedRanges();
  if (ranges.isEmpty()) return;
  const QTableWidgetSelectionRange& r = ranges.first();
  QApplication::clipboard()->setText(
      CompResultsCopyText(p_Grid, r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()));
}

bool TFormVeskCompExcelResultsViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sgResults && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    // The grid is read only and not steered by keys; Ctrl+C copies.
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::KeyRelease && key->key() == Qt::Key_C && (key->modifiers() & Qt::ControlModifier))
      CopySelection();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}


void TFormVeskCompExcelResultsViewer::SaveFormProperties() {
  VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr;
  if (!comp) return;
  comp->compData.ExcelViewerLeft = x();
  comp->compData.ExcelViewerTop = y();
  comp->compData.ExcelViewerWidth = width();
  comp->compData.ExcelViewerHeight = height();
}

void TFormVeskCompExcelResultsViewer::showEvent(QShowEvent* event) {
  if (const VeskCompSystemDataClass* comp = p_Settings ? p_Settings->compSystemData() : nullptr)
    setGeometry(comp->compData.ExcelViewerLeft, comp->compData.ExcelViewerTop,
                std::max(600, int(comp->compData.ExcelViewerWidth)), std::max(370, int(comp->compData.ExcelViewerHeight)));
  QDialog::showEvent(event);
}

void TFormVeskCompExcelResultsViewer::closeEvent(QCloseEvent* event) {
  SaveFormProperties();
  QDialog::closeEvent(event);
  emit onFormClose(this);
  // Without an owner left nobody else releases it.
  if (!TheCompExcelResultsViewerOwner() && TheCompExcelResultsViewer() == this) deleteLater();
}

TFormVeskCompExcelResultsViewer* VeskCompExcelResultsViewer() { return TheCompExcelResultsViewer().data(); }

TFormVeskCompExcelResultsViewer* OpenVeskCompExcelResultsViewer(QObject* user, VeskObjectClass* job,
                                                                IVeskJobModel* model, VeskSystemDataClass* settings) {
  QPointer<TFormVeskCompExcelResultsViewer>& viewer = TheCompExcelResultsViewer();
  if (!viewer) {
    viewer = new TFormVeskCompExcelResultsViewer(nullptr);
    TheCompExcelResultsViewerOwner() = user;
    viewer->InitialiseData(job, model, settings);
  }
  viewer->show();
  viewer->raise();
  return viewer.data();
}

void ReleaseVeskCompExcelResultsViewer(QObject* user) {
  QPointer<TFormVeskCompExcelResultsViewer>& viewer = TheCompExcelResultsViewer();
  if (!viewer || !user) return;
  QObject::disconnect(viewer.data(), nullptr, user, nullptr);
  if (TheCompExcelResultsViewerOwner() != user) return;
  TheCompExcelResultsViewerOwner() = nullptr;
  viewer->SaveFormProperties();
  delete viewer.data();
  viewer = nullptr;
}
