#include "DodeDizuDurationFactorsEditor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "DodeDizuFootingSnapshot.h"
#include "DodeDizuMember.h"
#include "DodeDizuModel.h"
#include "VeskCellGrid.h"
#include "VeskNumberEntry.h"

namespace {

constexpr int kNameColumn = 1;
constexpr int kMultiplierColumn = 2;
constexpr int kFirstLoadColumn = 3;

const QColor kDeadLoadColour{255, 255, 0};     // yellow
const QColor kMaximumColour{166, 202, 240};    // sky blue
const QColor kEmptyColour{128, 128, 128};      // grey

QLabel* Legend(const QString& name, const QString& caption, const QColor& towards, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  label->setContentsMargins(6, 2, 6, 2);
  label->setStyleSheet(QStringLiteral("QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                      "stop:0 palette(window), stop:1 %1); }")
                           .arg(towards.name()));
  return label;
}

}  // namespace

TFrameDodeDizuDurationFactorsEditor::TFrameDodeDizuDurationFactorsEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameDodeDizuDurationFactorsEditor"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  sgFactors = new TVeskCellGrid(this);
  sgFactors->setObjectName(QStringLiteral("sgFactors"));
  layout->addWidget(sgFactors);
  sgFactors->SetCellCheck([this](const TVeskCellEdit& edit) { return CheckCell(edit); });
}

DodeDizuMemberClass* TFrameDodeDizuDurationFactorsEditor::footing() const {
  DodeDizuModelClass* model = FootModelOf(veskModel());
  return model ? dynamic_cast<DodeDizuMemberClass*>(model->currentMember()) : nullptr;
}

DodeDizuLoadCollectionClass* TFrameDodeDizuDurationFactorsEditor::loadSet() const {
  DodeDizuMemberClass* f = footing();
  return f ? f->currentLoadCollection() : nullptr;
}

double TFrameDodeDizuDurationFactorsEditor::ValueOf(const DodeDizuMemberLoadCombinationDataClass& data) const {
  switch (loadType) {
    case alt_GravityForce:
      return data.combinationData.GravityForce;
    case alt_LateralForce:
      return data.lateralForce();
    case alt_GravityMoment:
      return data.combinationData.GravityMoment;
    case alt_LateralMoment:
      return data.lateralMoment();
  }
  return 0;
}

bool TFrameDodeDizuDurationFactorsEditor::IsMaximum(const DodeDizuMemberLoadCombinationDataClass& data) const {
  switch (loadType) {
    case alt_GravityForce:
      return data.combinationData.IsMaxGForce;
    case alt_LateralForce:
      return data.combinationData.IsMaxLForce;
    case alt_GravityMoment:
      return data.combinationData.IsMaxGMoment;
    case alt_LateralMoment:
      return data.combinationData.IsMaxLMoment;
  }
  return false;
}

void TFrameDodeDizuDurationFactorsEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  FillGrid();
  MuteChangeEvents = false;
}

void TFrameDodeDizuDurationFactorsEditor::ShowFrame() { FillGrid(); }

void TFrameDodeDizuDurationFactorsEditor::FillGrid() {
  DodeDizuLoadCollectionClass* set = loadSet();
  const int loads = set ? set->numberOfMemberLoads() : 0;
  TVeskCellGrid& g = *sgFactors;
  g.SetColumns(kFirstLoadColumn + loads);
  g.SetHeading(kNameColumn, QStringLiteral("Combination"));
  g.SetHeading(kMultiplierColumn, QStringLiteral("Multiplier"));
  g.SetColumnWidthPx(0, 20);
  g.SetColumnWidthPx(kNameColumn, 100);
  g.SetColumnWidthPx(kMultiplierColumn, 80);
  g.SetDataRowCount(0);
  QStringList names;  // the rows' combinations, in order of first appearance
  for (int i = 1; i <= loads; ++i) {
    const DodeDizuMemberLoadClass* load = set->GetMemberLoad(i);
    const int column = kFirstLoadColumn + i - 1;
    g.SetHeading(column, load->markName());
    g.SetColumnWidthPx(column, 100);
    for (int c = 1; c <= load->numberOfCombinationData(); ++c) {
      const DodeDizuMemberLoadCombinationDataClass* data = load->GetCombinationData(c);
      int row = -1;
      for (int r = 0; r < names.size(); ++r)
        if (names[r].compare(data->name(), Qt::CaseInsensitive) == 0) row = r;
      if (row < 0) {
        row = g.AppendDataRow();
        names.append(data->name());
        g.SetReadOnlyCell(row, kNameColumn, data->name());
        for (int k = kFirstLoadColumn; k < kFirstLoadColumn + loads; ++k) g.SetReadOnlyCell(row, k, QString());
        if (const DodeDizuDurationFactorsClass* factor = set->GetDurationFactorByName(data->name()))
          g.SetTextCell(row, kMultiplierColumn, QString::asprintf("%.2f", factor->multiplier()));
        else
          g.SetReadOnlyCell(row, kMultiplierColumn, QString());
      }
      g.SetReadOnlyCell(row, column, QString::asprintf("%.2f", ValueOf(*data)));
      if (IsMaximum(*data))
        g.SetCellColors(row, column, kMaximumColour);
      else if (data->combinationData.IsDeadLoad)
        g.SetCellColors(row, column, kDeadLoadColour);
      else
        g.SetCellColors(row, column, QColor());
    }
  }
  // A load without a combination leaves its cell grey.
  for (int r = 0; r < g.DataRowCount(); ++r)
    for (int k = kFirstLoadColumn; k < kFirstLoadColumn + loads; ++k)
      if (g.CellText(r, k).trimmed().isEmpty()) g.SetCellColors(r, k, kEmptyColour);
}

TVeskCellVerdict TFrameDodeDizuDurationFactorsEditor::CheckCell(const TVeskCellEdit& edit) {
  DodeDizuLoadCollectionClass* set = loadSet();
  if (!set || edit.Column != kMultiplierColumn) return TVeskCellVerdict::Refuse();
  // Any finite number is a multiplier, 0 and below too.
  double value = 0;
  if (!ReadVeskNumber(edit.Text.trimmed(), value)) return TVeskCellVerdict::Refuse();
  DodeDizuDurationFactorsClass* factor = set->GetDurationFactorByName(sgFactors->CellText(edit.Row, kNameColumn));
  if (!factor) return TVeskCellVerdict::Refuse();
  factor->setMultiplier(value);
  // Without a beam/column model there is nothing to recompute from, and the
  // update would drop every factor the headings no longer name.
  if (DodeDizuMemberClass* f = footing(); f && CompModelOf(veskModel())) f->UpdateReactionData(CompModelOf(veskModel()));
  // The rows are built again once the grid has closed the editor of this
  // commit.
  QMetaObject::invokeMethod(this, [this] { FillGrid(); }, Qt::QueuedConnection);
  return TVeskCellVerdict::Accept();
}

TFormDodeDizuDurationFactorsEditor::TFormDodeDizuDurationFactorsEditor(QWidget* parent)
    : TFormVeskBaseEditor(parent) {
  setObjectName(QStringLiteral("FormDodeDizuDurationFactorsEditor"));
  setWindowTitle(QStringLiteral("Duration factors editor"));
  helpKeyword = QStringLiteral("Load_Duration_Factors");
  btnHelp->setEnabled(helpAvailable());
  resize(640, 420);
  auto* layout = new QVBoxLayout(PanelMain);
  pcActions = new QTabWidget(PanelMain);
  pcActions->setObjectName(QStringLiteral("pcActions"));
  const struct {
    TFrameDodeDizuDurationFactorsEditor** frame;
    const char* caption;
    AppliedLoadTypeSet type;
  } tabs[] = {
      {&FrameGravityForce, "Gravity force", alt_GravityForce},
      {&FrameGravityMoment, "Gravity moment", alt_GravityMoment},
      {&FrameLateralForce, "Lateral force", alt_LateralForce},
      {&FrameLateralMoment, "Lateral moment", alt_LateralMoment},
  };
  for (const auto& tab : tabs) {
    *tab.frame = new TFrameDodeDizuDurationFactorsEditor(pcActions);
    (*tab.frame)->loadType = tab.type;
    pcActions->addTab(*tab.frame, QLatin1String(tab.caption));
  }
  layout->addWidget(pcActions, 1);
  auto* legend = new QHBoxLayout;
  lbDeadLoad = Legend(QStringLiteral("lbDeadLoad"), QStringLiteral("Force from Dead Load"), kDeadLoadColour, PanelMain);
  lbMaximum = Legend(QStringLiteral("lbMaximum"), QStringLiteral("Maximum force for reaction"), kMaximumColour,
                     PanelMain);
  legend->addWidget(lbDeadLoad);
  legend->addWidget(lbMaximum);
  legend->addStretch(1);
  layout->addLayout(legend);
  connect(pcActions, &QTabWidget::currentChanged, this, [this](int index) {
    if (auto* frame = qobject_cast<TFrameDodeDizuDurationFactorsEditor*>(pcActions->widget(index))) frame->ShowFrame();
  });
}

void TFormDodeDizuDurationFactorsEditor::InitialiseData(VeskObjectClass* job, IVeskJobModel* model,
                                                        VeskSystemDataClass* settings) {
  for (TFrameDodeDizuDurationFactorsEditor* f : {FrameGravityForce, FrameGravityMoment, FrameLateralForce,
                                                 FrameLateralMoment})
    f->InitialiseData(job, model, settings);
  TFormVeskBaseEditor::InitialiseData(job, model, settings);
}

void TFormDodeDizuDurationFactorsEditor::InitialiseControls() {
  TFormVeskBaseEditor::InitialiseControls();
  TakeFootingSnapshot(*this, FootingSnapshotKind::CurrentLoadSet);
  const QSignalBlocker block(pcActions);
  pcActions->setCurrentWidget(FrameGravityForce);
}

void TFormDodeDizuDurationFactorsEditor::showEvent(QShowEvent* event) {
  TFormVeskBaseEditor::showEvent(event);
  if (auto* frame = qobject_cast<TFrameDodeDizuDurationFactorsEditor*>(pcActions->currentWidget())) frame->FillGrid();
}
