#include "VeskLoadMemberDetailsViewer.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include "DeadLoad.h"
#include "LiveLoad.h"
#include "VeskCellGrid.h"
#include "VeskDetailsValues.h"
#include "VeskLoadEntryRules.h"
#include "VeskLoadMember.h"

namespace load_details {

constexpr int kShownDescription = 1, kShownMagnitude = 2, kShownButton = 3, kShownByPitch = 4;
constexpr int kShownBaseCase = 0, kShownLiveMagnitude = 1, kShownLocation = 2, kShownApply = 3;

TVeskCellGrid* ShownGrid(QWidget* parent) {
  auto* grid = new TVeskCellGrid(parent);
  // Shown, never edited.
  grid->SetCellCheck([](const TVeskCellEdit&) { return TVeskCellVerdict::Refuse(); });
  return grid;
}

}  // namespace load_details

TFormVeskLoadMemberDetailsViewer::TFormVeskLoadMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  using namespace load_details;
  setObjectName(QStringLiteral("FormVeskLoadMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk load Mark details"));

  tsDeadLoad = AddModuleTab(QStringLiteral("Dead load"));
  auto* dead = new QVBoxLayout(tsDeadLoad);
  StringGrid = ShownGrid(tsDeadLoad);
  StringGrid->setObjectName(QStringLiteral("StringGrid"));
  dead->addWidget(StringGrid);

  tsLiveLoad = AddModuleTab(QStringLiteral("Live load"));
  auto* live = new QVBoxLayout(tsLiveLoad);
  auto* baseCase = new QGroupBox(QStringLiteral(" Base case 2 "), tsLiveLoad);
  auto* form = new QFormLayout(baseCase);
  lblLiveLoadAdd = new QLabel(baseCase);
  ebLiveLoadAdd = ShownValue(baseCase);
  form->addRow(lblLiveLoadAdd, ebLiveLoadAdd);
  live->addWidget(baseCase);
  StringGridLiveLoad = ShownGrid(tsLiveLoad);
  StringGridLiveLoad->setObjectName(QStringLiteral("StringGridLiveLoad"));
  live->addWidget(StringGridLiveLoad, 1);
}

void TFormVeskLoadMemberDetailsViewer::RefreshData() {
  using namespace load_details;
  TFormVeskMemberDetailsViewer::RefreshData();
  auto* m = dynamic_cast<VeskLoadMemberClass*>(veskMember());
  if (!m) return;
  const int columns = load_entry::DeadLoadColumnCount(m);
  StringGrid->SetColumns(columns);
  StringGrid->SetHeading(kShownDescription, QStringLiteral("Description"));
  StringGrid->SetHeading(kShownMagnitude, load_entry::MagnitudeHeading(m));
  StringGrid->SetHeading(kShownButton, QString());
  StringGrid->SetColumnWidthPx(0, 25);
  StringGrid->SetColumnWidthPx(kShownMagnitude, 70);
  StringGrid->SetColumnWidthPx(kShownButton, 25);
  if (columns > kShownByPitch) {
    StringGrid->SetHeading(kShownByPitch, QStringLiteral("Modify by pitch"));
    StringGrid->SetColumnWidthPx(kShownByPitch, 100);  // as the editor, so the heading is read whole
  }
  StringGrid->SetStretchColumn(kShownDescription);
  StringGrid->SetDataRowCount(m->numberOfDeadLoads());
  for (int i = 1; i <= m->numberOfDeadLoads(); ++i) {
    const DeadLoadClass& load = *m->GetDeadLoad(i);
    StringGrid->SetReadOnlyCell(i - 1, kShownDescription, load.description());
    StringGrid->SetReadOnlyCell(i - 1, kShownMagnitude, QString::number(load.magnitude(), 'g', 10));
    StringGrid->SetButtonCell(i - 1, kShownButton);
    StringGrid->SetCellEditable(i - 1, kShownButton, false);
    if (columns > kShownByPitch) {
      StringGrid->SetCheckCell(i - 1, kShownByPitch, load.modifyByPitch());
      StringGrid->SetCellEditable(i - 1, kShownByPitch, false);
    }
  }

  switch (load_entry::KindOf(m)) {
    case load_entry::LoadKind::Point: lblLiveLoadAdd->setText(QStringLiteral("Point  load (kN)")); break;
    case load_entry::LoadKind::Moment: lblLiveLoadAdd->setText(QStringLiteral("Moment  load (kNm)")); break;
    case load_entry::LoadKind::Uniform: lblLiveLoadAdd->setText(QStringLiteral("Uniform  load (kPa)")); break;
  }
  ebLiveLoadAdd->setText(m->liveLoadAdd());
  StringGridLiveLoad->SetColumns(4);
  StringGridLiveLoad->SetHeading(kShownBaseCase, QStringLiteral("Base case"));
  StringGridLiveLoad->SetHeading(kShownLiveMagnitude, load_entry::LiveMagnitudeHeading(m));
  StringGridLiveLoad->SetHeading(kShownLocation, QStringLiteral("Location (mm)"));
  StringGridLiveLoad->SetHeading(kShownApply, QStringLiteral("Apply loc."));
  StringGridLiveLoad->SetColumnWidthPx(kShownBaseCase, 60);
  StringGridLiveLoad->SetColumnWidthPx(kShownLocation, 135);
  StringGridLiveLoad->SetColumnWidthPx(kShownApply, 60);
  StringGridLiveLoad->SetStretchColumn(kShownLiveMagnitude);
  StringGridLiveLoad->SetDataRowCount(m->numberOfLiveLoads());
  for (int i = 1; i <= m->numberOfLiveLoads(); ++i) {
    const LiveLoadClass& load = *m->GetLiveLoad(i);
    StringGridLiveLoad->SetReadOnlyCell(i - 1, kShownBaseCase, QString::number(load_entry::BaseCaseOfRow(i)));
    StringGridLiveLoad->SetCellAlignment(i - 1, kShownBaseCase, Qt::AlignCenter);
    StringGridLiveLoad->SetReadOnlyCell(i - 1, kShownLiveMagnitude, load.magnitude());
    StringGridLiveLoad->SetReadOnlyCell(i - 1, kShownLocation, load.location());
    StringGridLiveLoad->SetCheckCell(i - 1, kShownApply, load.applyLocation());
    StringGridLiveLoad->SetCellEditable(i - 1, kShownApply, false);
  }
}

void RegisterLoadMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("VESKload"),
                              [](QWidget* parent) { return new TFormVeskLoadMemberDetailsViewer(parent); });
}
