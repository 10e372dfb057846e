#include "VeskReportItemEditor.h"

#include <algorithm>
#include <QTreeWidgetItemIterator>
#include <QStyle>
#include <map>
#include <utility>

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "VeskWindowPlacement.h"
#include "BracingReportModel.h"
#include "VeskCommonBaseModel.h"
#include "VeskCommonModel.h"
#include "VeskMember.h"
#include "VeskModel.h"
#include "VeskReportSelection.h"
#include "VeskRevision.h"
#include "VeskSelectSTDFormsForReportsEditor.h"
#include "VeskSystemData.h"
#include "ViviDaviBay.h"
#include "ViviDaviBayReport.h"
#include "ViviDaviMember.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageEditor.h"

namespace {

constexpr int kItemObjectRole = Qt::UserRole + 1;
// The module model whose pages a front-page node lists.
constexpr int kItemModelRole = Qt::UserRole + 2;

bool ListedMemberType(MemberTypeSet t) {
  return t == mt_Comp || t == mt_CompFrame || t == mt_CompDraft || t == mt_Foot || t == mt_Wind || t == mt_Load ||
         t == mt_Didudi || t == mt_Connect;
}
bool IsBracingKind(ReportTypeSet t) { return t >= rt_BracingFloorLayout && t <= rt_BracingStudDetails; }
bool FollowingAlternative(MemberTypeSet t) {
  return t == mt_CompAltSize || t == mt_CompAltGeo || t == mt_CompFrameAltGeo || t == mt_FootAltSize ||
         t == mt_WindAltSize;
}

// The modules whose own forms the "Extra forms" row lists, as the report
// selection orders them.
constexpr std::pair<VeskJobModuleSet, const char*> kExtraFormModules[] = {
    {jm_Wind, "VIVIdavi"}, {jm_Load, "VESKload"},       {jm_Comp, "VESKcomp"},
    {jm_Foot, "DODEdizu"}, {jm_Bracing, "VESKbracing"}, {jm_Didudi, "ZUDOvevezo"}};

ZuviVeduvPageCollectionClass* PagesOf(VeskObjectClass* model) {
  if (auto* front = dynamic_cast<ZuviVeduvModelClass*>(model)) return front->commonDataCollection();
  auto* module = dynamic_cast<VeskCommonModelClass*>(model);
  return module ? dynamic_cast<ZuviVeduvPageCollectionClass*>(module->pageCollection()) : nullptr;
}

// A bay's name and the collection it stands in, which the bay editor's
// pages name.
QString WindBayNodeText(const ViviDaviMemberClass& mark, const ViviDaviBayClass& bay) {
  return bay.name() + (WindBayReportSelection(mark, &bay).IsVerticalBay ? QStringLiteral(" (vertical)")
                                                                          : QStringLiteral(" (horizontal)"));
}

}  // namespace

ReportTypeSet ReportItemEditorKind(ReportTypeSet type) {
  if (type == rt_CompCriticalCalculation || type == rt_CompAllCalculation) return rt_CompCalculation;
  if (type == rt_FootCriticalCalculation || type == rt_FootAllCalculation) return rt_FootCalculation;
  return type;
}

namespace {
std::map<ReportTypeSet, VeskScheduleConfigureRunner>& ScheduleConfigureRunners() {
  static std::map<ReportTypeSet, VeskScheduleConfigureRunner> runners;
  return runners;
}
}  // namespace

void SetReportScheduleConfigure(ReportTypeSet kind, VeskScheduleConfigureRunner runner) {
  ScheduleConfigureRunners()[kind] = std::move(runner);
}

namespace {
VeskRevisionSelectRunner& RevisionSelector() {
  static VeskRevisionSelectRunner runner;
  return runner;
}
}  // namespace

void SetReportRevisionSelector(VeskRevisionSelectRunner runner) { RevisionSelector() = std::move(runner); }

TFrameVeskReportItemEditor::TFrameVeskReportItemEditor(QWidget* parent) : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameReportItemEditor"));
  auto* layout = new QVBoxLayout(this);
  lblTitle = new QLabel(this);
  layout->addWidget(lblTitle);
  auto* select = new QGroupBox(QStringLiteral(" Select to print "), this);
  auto* selectLayout = new QVBoxLayout(select);
  tvItemsToPrint = new QTreeWidget(select);
  tvItemsToPrint->setHeaderHidden(true);
  selectLayout->addWidget(tvItemsToPrint);
  auto* buttons = new QHBoxLayout();
  btnSelectAll = new QPushButton(QStringLiteral("Select all reports"), select);
  btnUnselectAll = new QPushButton(QStringLiteral("Unselect all reports"), select);
  buttons->addWidget(btnSelectAll);
  buttons->addWidget(btnUnselectAll);
  btnSelectForms = new QPushButton(QStringLiteral("Select forms"), select);
  buttons->addWidget(btnSelectForms);
  btnConfigureSchedule = new QPushButton(QStringLiteral("Configure schedule ..."), select);
  btnConfigureSchedule->hide();
  buttons->addWidget(btnConfigureSchedule);
  btnFormPrintPreview = new QPushButton(QStringLiteral("Form print preview..."), select);
  btnFormPrintPreview->setEnabled(false);
  btnFormPrintPreview->hide();
  buttons->addWidget(btnFormPrintPreview);
  btnSelectByRevision = new QPushButton(QStringLiteral("Select by revision ..."), select);
  btnSelectByRevision->hide();
  buttons->addWidget(btnSelectByRevision);
  selectLayout->addLayout(buttons);
  layout->addWidget(select, 1);
  auto* options = new QGroupBox(QStringLiteral(" Print options "), this);
  auto* form = new QFormLayout(options);
  chbResetPageNumber = new QCheckBox(QStringLiteral("Reset page number"), options);
  chbPrintBlankPages = new QCheckBox(QStringLiteral("Print blank pages"), options);
  lblBefore = new QLabel(options);
  lblAfter = new QLabel(options);
  lblStart = new QLabel(options);
  edBefore = new QLineEdit(options);
  edAfter = new QLineEdit(options);
  seStartPageNumber = new QSpinBox(options);
  seStartPageNumber->setRange(1, 1000);
  seBlankBefore = new QSpinBox(options);
  seBlankBefore->setRange(0, 1000);
  seBlankAfter = new QSpinBox(options);
  seBlankAfter->setRange(0, 1000);
  form->addRow(chbResetPageNumber, chbPrintBlankPages);
  form->addRow(lblBefore, edBefore);
  form->addRow(lblAfter, edAfter);
  form->addRow(lblStart, seStartPageNumber);
  form->addRow(new QLabel(QStringLiteral("Number of blank pages before"), options), seBlankBefore);
  form->addRow(new QLabel(QStringLiteral("Number of blank pages after"), options), seBlankAfter);
  layout->addWidget(options);

  connect(tvItemsToPrint, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* node, int) {
    if (!p_Filling) ApplyNodeState(node);
  });
  connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAllToPrint(true); });
  connect(btnUnselectAll, &QPushButton::clicked, this, [this] { SetAllToPrint(false); });
  connect(btnSelectForms, &QPushButton::clicked, this, [this] {
    if (!p_Item) return;
    TFormVeskSelectSTDFormsForReportsEditor dialog(this);
    dialog.setVeskCommonModel(ModuleModel());
    dialog.setReportSelectItem(p_Item);
    dialog.setFormSource(formSource);
    dialog.InitialiseData(veskJob(), veskModel(), veskSystemData());
    if (dialog.exec() == QDialog::Accepted) BuildItemTree();
  });
  connect(btnConfigureSchedule, &QPushButton::clicked, this, [this] {
    const auto runner = ScheduleConfigureRunners().find(p_Kind);
    if (runner == ScheduleConfigureRunners().end() || !runner->second) return;
    runner->second(this, veskJob(), veskModel(), veskSystemData());
    BuildItemTree();
  });
  connect(btnFormPrintPreview, &QPushButton::clicked, this, &TFrameVeskReportItemEditor::ActionFormPrintPreviewExecute);
  connect(tvItemsToPrint, &QTreeWidget::currentItemChanged, this, [this] { UpdateFormPrintPreview(); });
  connect(btnSelectByRevision, &QPushButton::clicked, this, &TFrameVeskReportItemEditor::ActionSelectByRevisionExecute);
  connect(chbPrintBlankPages, &QCheckBox::toggled, this, [this](bool on) {
    if (!p_Filling && veskSystemData()) veskSystemData()->systemData.PrintBlankPages = on;
  });
  connect(chbResetPageNumber, &QCheckBox::toggled, this, [this](bool on) {
    if (p_Filling || !veskSystemData()) return;
    veskSystemData()->systemData.ResetPageNumber = on;
    RefreshPageNumberFields();
  });
  connect(seBlankBefore, &QSpinBox::valueChanged, this, [this](int v) {
    if (!p_Filling && p_Item) p_Item->setBlankPagesBefore(v);
  });
  connect(seBlankAfter, &QSpinBox::valueChanged, this, [this](int v) {
    if (!p_Filling && p_Item) p_Item->setBlankPagesAfter(v);
  });
  connect(seStartPageNumber, &QSpinBox::valueChanged, this, [this](int v) {
    if (!p_Filling && veskSystemData() && !veskSystemData()->systemData.ResetPageNumber)
      veskSystemData()->systemData.StartPageNumber = v;
  });
}

void TFrameVeskReportItemEditor::setReportSelectItem(VeskReportSelectItemClass* item) {
  p_Item = item;
  p_Kind = item ? ReportItemEditorKind(item->reportType()) : rt_None;
  const auto runner = ScheduleConfigureRunners().find(p_Kind);
  btnConfigureSchedule->setVisible(runner != ScheduleConfigureRunners().end() && runner->second);
  btnFormPrintPreview->setVisible(p_Kind == rt_STDStandard || p_Kind == rt_STDExtra);
  btnSelectByRevision->setVisible(RevisionSelector() && CalculationKind());
}

bool TFrameVeskReportItemEditor::CalculationKind() const {
  return p_Kind == rt_WindCalculation || p_Kind == rt_WindBayReport || p_Kind == rt_CompCalculation ||
         p_Kind == rt_DidudiCalculation || p_Kind == rt_FootCalculation || p_Kind == rt_ConnectCalculation;
}

VeskCommonBaseModelClass* TFrameVeskReportItemEditor::ModuleModel() const {
  const auto* model = dynamic_cast<VeskModelClass*>(veskModel());
  if (!model) return nullptr;
  switch (p_Kind) {
    case rt_WindCalculation:
    case rt_WindBayReport: return model->windModel();
    case rt_LoadCalculation: return model->loadModel();
    case rt_DidudiCalculation: return model->didudiModel();
    case rt_ConnectCalculation: return model->connectModel();
    default: break;
  }
  if (p_Kind == rt_STDStandard) return model->frontModel();
  if (p_Kind >= rt_FootSchedule && p_Kind <= rt_FootAllCalculation) return model->footModel();
  if (p_Kind >= rt_BracingFloorLayout && p_Kind <= rt_BracingStudDetails) return model->bracingModel();
  return model->compModel();
}

void TFrameVeskReportItemEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  p_Filling = true;
  lblTitle->setText(p_Item ? p_Item->applicationName() + QStringLiteral(" - ") + p_Item->name() : QString());
  if (VeskSystemDataClass* settings = veskSystemData()) {
    chbPrintBlankPages->setChecked(settings->systemData.PrintBlankPages);
    chbResetPageNumber->setChecked(settings->systemData.ResetPageNumber);
  }
  seBlankBefore->setValue(p_Item ? p_Item->blankPagesBefore() : 0);
  seBlankAfter->setValue(p_Item ? p_Item->blankPagesAfter() : 0);
  p_Filling = false;
  RefreshPageNumberFields();
  BuildItemTree();
}

void TFrameVeskReportItemEditor::RefreshPageNumberFields() {
  const VeskSystemDataClass* settings = veskSystemData();
  const bool reset = settings && settings->systemData.ResetPageNumber;
  const QString common = reset ? QString() : QStringLiteral("Common ");
  lblBefore->setText(common + (reset ? QStringLiteral("Letters") : QStringLiteral("letters")) +
                     QStringLiteral(" before page number"));
  lblAfter->setText(common + (reset ? QStringLiteral("Letters") : QStringLiteral("letters")) +
                    QStringLiteral(" after page number"));
  lblStart->setText(common + (reset ? QStringLiteral("Start") : QStringLiteral("start")) +
                    QStringLiteral(" page number"));
  if (!settings) return;
  p_Filling = true;
  // The module's own numbering with the reset; the common one otherwise.
  edBefore->setText(reset ? QString() : settings->beforePageNumber());
  edAfter->setText(reset ? QString() : settings->afterPageNumber());
  seStartPageNumber->setValue(reset ? 1 : settings->systemData.StartPageNumber);
  edBefore->setEnabled(!reset);
  edAfter->setEnabled(!reset);
  seStartPageNumber->setEnabled(!reset);
  p_Filling = false;
}

VeskObjectClass* TFrameVeskReportItemEditor::ObjectOf(const QTreeWidgetItem* node) const {
  return node ? reinterpret_cast<VeskObjectClass*>(node->data(0, kItemObjectRole).value<quintptr>()) : nullptr;
}

QTreeWidgetItem* TFrameVeskReportItemEditor::NodeOf(const VeskObjectClass* object) const {
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
    if (ObjectOf(*it) == object) return *it;
  return nullptr;
}

void TFrameVeskReportItemEditor::AddFormNodes(QTreeWidgetItem* parent, VeskObjectClass* owner, bool before) {
  VeskReportSTDSelectionCollectionClass* forms = nullptr;
  if (auto* m = dynamic_cast<VeskMemberClass*>(owner)) forms = m->STDSelection();
  if (auto* r = dynamic_cast<VeskReportSelectItemClass*>(owner)) forms = r->STDSelection();
  for (int i = 1; forms && i <= forms->numberOfReportSTDSelections(); ++i) {
    VeskReportSTDSelectionClass* s = forms->GetReportSTDSelection(i);
    if (s->reportType() != p_Kind || s->printBefore() != before) continue;
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvItemsToPrint);
    node->setText(0, s->STDFormName());
    node->setData(0, kItemObjectRole, QVariant::fromValue(quintptr(static_cast<VeskObjectClass*>(s))));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
  }
}

void TFrameVeskReportItemEditor::BuildItemTree() {
  p_Filling = true;
  tvItemsToPrint->clear();
  auto add = [this](QTreeWidgetItem* parent, VeskObjectClass* object, const QString& text) {
    AddFormNodes(parent, object, true);
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvItemsToPrint);
    node->setText(0, text);
    node->setData(0, kItemObjectRole, QVariant::fromValue(quintptr(object)));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    AddFormNodes(parent, object, false);
    return node;
  };
  if (p_Kind == rt_CompReactions && p_Item) {
    for (int i = 1; i <= p_Item->numberOfSelectItems(); ++i) add(nullptr, p_Item->GetSelectItem(i), p_Item->GetSelectItem(i)->name());
  } else if (p_Kind == rt_STDStandard || p_Kind == rt_STDExtra) {
    AddFormPageNodes();
  } else if (IsBracingKind(p_Kind)) {
    for (VeskObjectClass* object : BracingReportObjects(dynamic_cast<VeskModelClass*>(veskModel()), p_Kind))
      add(nullptr, object, object->name());
  } else if (CalculationKind()) {
    if (VeskCommonBaseModelClass* model = ModuleModel()) {
      for (int i = 1; i <= model->numberOfMembers(); ++i) {
        VeskMemberClass* m = model->GetMember(i);
        if (!m || !ListedMemberType(m->memberType()) || !m->printToComps()) continue;
        QTreeWidgetItem* node = add(nullptr, m, m->markName());
        for (int k = 1; k <= model->numberOfMembers(); ++k) {
          VeskMemberClass* alt = model->GetMember(k);
          if (alt && alt != m && alt->sourceMember() == m && alt->isAlternative()) add(node, alt, alt->markName());
        }
        // The bay report prints the bays ticked here, a page each.
        if (auto* w = dynamic_cast<ViviDaviMemberClass*>(m); w && p_Kind == rt_WindBayReport)
          for (ViviDaviBayClass* bay : WindBaysOf(*w)) add(node, bay, WindBayNodeText(*w, *bay));
      }
    }
  }
  tvItemsToPrint->expandAll();
  p_Filling = false;
  RefreshCheckStates();
  FitTreeToRows();
}

void TFrameVeskReportItemEditor::FitTreeToRows() {
  // The tree asks for the height of all its rows (a mark and its bays), as
  // far as its window, grown for it, stays inside the work area; past that
  // it scrolls.
  int rows = 0;
  for (QTreeWidgetItemIterator it(tvItemsToPrint, QTreeWidgetItemIterator::NotHidden); *it; ++it) ++rows;
  const int row = std::max(tvItemsToPrint->sizeHintForRow(0), tvItemsToPrint->fontMetrics().height());
  const int need = rows * row + 2 * tvItemsToPrint->frameWidth();
  QWidget* top = window();
  const QRect work = VeskWorkAreaFor(top);
  const int frame = top->isVisible() ? std::max(0, top->frameGeometry().height() - top->height())
                                     : style()->pixelMetric(QStyle::PM_TitleBarHeight);
  const int others = std::max(0, top->minimumSizeHint().height() - std::max(tvItemsToPrint->minimumHeight(),
                                                                             tvItemsToPrint->minimumSizeHint().height()));
  const int room = work.isValid() ? work.height() - frame - others : need;
  tvItemsToPrint->setMinimumHeight(std::clamp(std::min(need, room), 0, QWIDGETSIZE_MAX));
  if (top->isVisible() && work.isValid()) {
    if (QLayout* l = top->layout()) l->activate();
    top->setGeometry(VeskFitIntoWorkArea(top->geometry(), work));
  }
}

// The front-page library's pages by name, or each module with forms of its
// own and its pages under it.
void TFrameVeskReportItemEditor::AddFormPageNodes() {
  const auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (!job) return;
  auto add = [this](QTreeWidgetItem* parent, VeskObjectClass* object, VeskObjectClass* model, const QString& text) {
    auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tvItemsToPrint);
    node->setText(0, text);
    node->setData(0, kItemObjectRole, QVariant::fromValue(quintptr(object)));
    node->setData(0, kItemModelRole, QVariant::fromValue(quintptr(model)));
    node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
    return node;
  };
  auto addPages = [&](QTreeWidgetItem* parent, VeskObjectClass* model, ZuviVeduvPageCollectionClass& pages) {
    for (int i = 1; i <= pages.numberOfPages(); ++i)
      if (ZuviVeduvPageClass* page = pages.GetPage(i)) add(parent, page, model, page->name());
  };
  if (p_Kind == rt_STDStandard) {
    if (ZuviVeduvPageCollectionClass* pages = PagesOf(job->frontModel())) addPages(nullptr, job->frontModel(), *pages);
    return;
  }
  for (const auto& [module, name] : kExtraFormModules) {
    VeskCommonBaseModelClass* model = job->moduleModel(module);
    ZuviVeduvPageCollectionClass* pages = PagesOf(model);
    if (!pages || pages->numberOfPages() == 0) continue;
    addPages(add(nullptr, pages, model, QLatin1String(name)), model, *pages);
  }
}

VeskCommonBaseModelClass* TFrameVeskReportItemEditor::PreviewModelOf(const QTreeWidgetItem* node) const {
  if (!node || (p_Kind != rt_STDStandard && p_Kind != rt_STDExtra)) return nullptr;
  auto* model = dynamic_cast<VeskCommonBaseModelClass*>(
      reinterpret_cast<VeskObjectClass*>(node->data(0, kItemModelRole).value<quintptr>()));
  const ZuviVeduvPageCollectionClass* pages = PagesOf(model);
  return pages && pages->numberOfPagesToPrint() > 0 ? model : nullptr;
}

void TFrameVeskReportItemEditor::UpdateFormPrintPreview() {
  btnFormPrintPreview->setEnabled(PreviewModelOf(tvItemsToPrint->currentItem()) != nullptr);
}

void TFrameVeskReportItemEditor::ActionFormPrintPreviewExecute() {
  VeskCommonBaseModelClass* model = PreviewModelOf(tvItemsToPrint->currentItem());
  auto* job = dynamic_cast<VeskModelClass*>(veskModel());
  if (!model || !job) return;
  // The pages the reports print, one at a time, of the node's module; the
  // job's current module is its own again afterwards.
  struct Keep {
    VeskModelClass& job;
    VeskCommonBaseModelClass* current = job.currentModel();
    ~Keep() { job.setCurrentModel(current); }
  } keep{*job};
  job->FixUpImages();
  job->setCurrentModel(model);
  TFormZuviVeduvPageEditor editor(this);
  editor.printPreview = true;
  editor.printReports = true;
  editor.printer = printer;
  editor.applicationName = p_Item ? p_Item->applicationName() : QString();
  editor.InitialiseData(veskJob(), veskModel(), veskSystemData());
  editor.exec();
}

void TFrameVeskReportItemEditor::RefreshCheckStates() {
  p_Filling = true;
  for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it) {
    VeskObjectClass* o = ObjectOf(*it);
    bool on = IsBracingKind(p_Kind) && BracingObjectPrints(o, p_Kind);
    if (auto* m = dynamic_cast<VeskMemberClass*>(o)) on = m->currPrintToComps();
    if (auto* r = dynamic_cast<VeskReportSelectItemClass*>(o)) on = r->printToReport();
    if (auto* s = dynamic_cast<VeskReportSTDSelectionClass*>(o)) on = s->printToReport();
    if (auto* page = dynamic_cast<ZuviVeduvPageClass*>(o)) on = page->currPrintToComps();
    if (auto* bay = dynamic_cast<ViviDaviBayClass*>(o)) on = bay->printToReport();
    if (auto* pages = dynamic_cast<ZuviVeduvPageCollectionClass*>(o))
      on = pages->numberOfPages() > 0 && pages->numberOfPagesToPrint() == pages->numberOfPages();
    (*it)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
  p_Filling = false;
  UpdateFormPrintPreview();
}

void TFrameVeskReportItemEditor::ApplyNodeState(QTreeWidgetItem* node) {
  VeskObjectClass* o = ObjectOf(node);
  const bool on = node->checkState(0) == Qt::Checked;
  if (auto* m = dynamic_cast<VeskMemberClass*>(o)) {
    SetMarkToPrint(m, on);
  } else if (auto* r = dynamic_cast<VeskReportSelectItemClass*>(o)) {
    r->setPrintToReport(on);
    if (r->STDSelection()) r->STDSelection()->SelectReportSTDSelections(r->reportType(), on);
  } else if (auto* s = dynamic_cast<VeskReportSTDSelectionClass*>(o)) {
    s->setPrintToReport(on);
  } else if (auto* page = dynamic_cast<ZuviVeduvPageClass*>(o)) {
    page->setCurrPrintToComps(on);
  } else if (auto* pages = dynamic_cast<ZuviVeduvPageCollectionClass*>(o)) {
    pages->SelectAllPagesToPrint(on);
  } else if (auto* bay = dynamic_cast<ViviDaviBayClass*>(o)) {
    bay->setPrintToReport(on);
  } else if (IsBracingKind(p_Kind)) {
    SetBracingObjectPrints(o, p_Kind, on);
  }
  RefreshCheckStates();
}

void TFrameVeskReportItemEditor::SetMarkToPrint(VeskMemberClass* m, bool on) {
  m->setCurrPrintToComps(on);
  if (m->STDSelection()) m->STDSelection()->SelectReportSTDSelections(p_Kind, on);
  // Its alternatives print with it.
  if (VeskCommonBaseModelClass* model = ModuleModel())
    for (int k = 1; k <= model->numberOfMembers(); ++k) {
      VeskMemberClass* alt = model->GetMember(k);
      if (alt && alt != m && alt->sourceMember() == m && FollowingAlternative(alt->memberType())) {
        alt->setCurrPrintToComps(on);
        if (alt->STDSelection()) alt->STDSelection()->SelectReportSTDSelections(p_Kind, on);
      }
    }
}

void TFrameVeskReportItemEditor::ActionSelectByRevisionExecute() {
  if (!RevisionSelector() || !CalculationKind()) return;
  if (!RevisionSelector()(this, veskJob(), veskModel(), veskSystemData())) return;
  SetAllToPrint(false);
  if (VeskCommonBaseModelClass* model = ModuleModel())
    for (int i = 1; i <= model->numberOfMembers(); ++i) {
      VeskMemberClass* m = model->GetMember(i);
      if (m && ListedMemberType(m->memberType()) && m->printToComps() && m->revision() && m->revision()->selected())
        SetMarkToPrint(m, true);
    }
  RefreshCheckStates();
}

void TFrameVeskReportItemEditor::SetAllToPrint(bool state) {
  if (p_Kind == rt_CompReactions && p_Item) {
    p_Item->SelectAllItemsSelections(state);
  } else if (p_Kind == rt_STDStandard || p_Kind == rt_STDExtra) {
    for (QTreeWidgetItemIterator it(tvItemsToPrint); *it; ++it)
      if (auto* page = dynamic_cast<ZuviVeduvPageClass*>(ObjectOf(*it))) page->setCurrPrintToComps(state);
  } else if (IsBracingKind(p_Kind)) {
    for (VeskObjectClass* object : BracingReportObjects(dynamic_cast<VeskModelClass*>(veskModel()), p_Kind))
      SetBracingObjectPrints(object, p_Kind, state);
  } else if (CalculationKind()) {
    if (VeskCommonBaseModelClass* model = ModuleModel())
      for (int i = 1; i <= model->numberOfMembers(); ++i)
        if (VeskMemberClass* m = model->GetMember(i); m && m->printToComps()) {
          m->setCurrPrintToComps(state);
          if (m->STDSelection()) m->STDSelection()->SelectReportSTDSelections(p_Kind, state);
          if (auto* w = dynamic_cast<ViviDaviMemberClass*>(m); w && p_Kind == rt_WindBayReport)
            for (ViviDaviBayClass* bay : WindBaysOf(*w)) bay->setPrintToReport(state);
        }
  }
  RefreshCheckStates();
}
