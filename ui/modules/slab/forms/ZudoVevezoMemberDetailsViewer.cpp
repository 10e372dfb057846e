/*
 * Shows a slab's values in two extra tabs of the mark details viewer. The constructor builds the
 * tabs and their fields once, and RefreshData later overwrites the texts from the viewer's current
 * member, so no value is held here. A factory registered under the module's name lets the viewer
 * be created without its class being known to the caller.
 */
#include "ZudoVevezoMemberDetailsViewer.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

#include "VeskDetailsValues.h"
#include "ZudoVevezoMember.h"
#include "ZudoVevezoTypes.h"

namespace slab_details {

// A group of read-only values at (row, column) of the page.
QFormLayout* Group(QGridLayout* page, QWidget* owner, const QString& caption, int row, int column) {
  // The box belongs to the owner and the form layout to the box, so callers keep only the returned
  // layout and add their rows to it.
  auto* group = new QGroupBox(caption, owner);
  auto* form = new QFormLayout(group);
  page->addWidget(group, row, column);
  return form;
}

}  // namespace slab_details

TFormZudoVevezoMemberDetailsViewer::TFormZudoVevezoMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  using namespace slab_details;
  setObjectName(QStringLiteral("FormZudoVevezoMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk didudi Mark details"));

  tsDataI = AddModuleTab(QStringLiteral("Data I"));
  // Two groups a row: the four fit the viewer's smallest size.
  auto* one = new QGridLayout(tsDataI);
  QFormLayout* material = Group(one, tsDataI, QStringLiteral(" Material properties "), 0, 0);
  // RefreshData writes to these fields without testing for null, so a field declared in the header
  // and filled there has to be created in this constructor too.
  ebDensity = AddShownValue(material, QStringLiteral("Density (kg/m3)"));
  ebFc = AddShownValue(material, QStringLiteral("f'c (MPa)"));
  ebFsy = AddShownValue(material, QStringLiteral("fsy (MPa)"));
  QFormLayout* loading = Group(one, tsDataI, QStringLiteral(" Loading parameters "), 0, 1);
  ebLambdaS = AddShownValue(loading, QStringLiteral("LambdaS"));
  ebLambdaL = AddShownValue(loading, QStringLiteral("LambdaL"));
  ebKcs = AddShownValue(loading, QStringLiteral("Kcs"));
  QFormLayout* limits = Group(one, tsDataI, QStringLiteral(" Deflection limits "), 1, 0);
  ebDLTotal = AddShownValue(limits, QStringLiteral("Total (mm)"));
  ebDLIncremental = AddShownValue(limits, QStringLiteral("Incremental (mm)"));
  QFormLayout* added = Group(one, tsDataI, QStringLiteral(" Additional loads applied "), 1, 1);
  ebDeadLoad = AddShownValue(added, QStringLiteral("Dead load (kPa)"));
  ebLiveLoad = AddShownValue(added, QStringLiteral("Live load (kPa)"));
  // The groups take rows 0 and 1; the empty row 2 absorbs spare height, so the groups stay at the
  // top instead of being pulled apart.
  one->setRowStretch(2, 1);

  tsDataII = AddModuleTab(QStringLiteral("Data II"));
  auto* two = new QVBoxLayout(tsDataII);
  auto* slab = new QFormLayout;
  two->addLayout(slab);
  ebThickness = AddShownValue(slab, QStringLiteral("Slab thickness"));
  ebSpanLength = AddShownValue(slab, QStringLiteral("Span length"));
  ebNumberOf = AddShownValue(slab, QStringLiteral("Number of spans"));
  ebTbm = AddShownValue(slab, QStringLiteral("Tbm"));
  ebEndBearing = AddShownValue(slab, QStringLiteral("End bearing length"));
  ebExposureType = AddShownValue(slab, QStringLiteral("Exposure classification"));
  ebCrackingType = AddShownValue(slab, QStringLiteral("Degree of cracking"));
  // The four fields sit in a widget of their own so that one setVisible call hides them together
  // with their captions. The zero margins below keep them from being indented against the slab
  // fields above.
  PanelInternal = new QWidget(tsDataII);
  auto* internal = new QFormLayout(PanelInternal);
  internal->setContentsMargins(0, 0, 0, 0);
  ebInternalBearing = AddShownValue(internal, QStringLiteral("Internal bearing length"));
  ebReoDiameter = AddShownValue(internal, QStringLiteral("Top reo diameter"));
  ebReoCenters = AddShownValue(internal, QStringLiteral("Top reo centres"));
  ebReoCover = AddShownValue(internal, QStringLiteral("Top reo cover"));
  two->addWidget(PanelInternal);
  two->addStretch(1);
}

// The base refresh runs first and for any member. With no member, or one that is no slab, the
// fields of the two tabs keep their texts.
void TFormZudoVevezoMemberDetailsViewer::RefreshData() {
  using namespace slab_details;
  TFormVeskMemberDetailsViewer::RefreshData();
  auto* s = dynamic_cast<ZudoVevezoMemberClass*>(veskMember());
  if (!s) return;
  // Integers are shown as they are and real numbers with two decimals, so 32 gives "32" and 2.5
  // gives "2.50". QString::number ignores the user's locale, so the decimal sign is a point.
  const auto whole = [](std::int32_t v) { return QString::number(v); };
  const auto two = [](double v) { return QString::number(v, 'f', 2); };
  ebDensity->setText(whole(s->density()));
  ebFc->setText(whole(s->fc()));
  ebFsy->setText(whole(s->fsy()));
  ebLambdaS->setText(two(s->lambdaS()));
  ebLambdaL->setText(two(s->lambdaL()));
  ebKcs->setText(two(s->Kcs()));
  ebDLTotal->setText(whole(s->DLTotal()));
  ebDLIncremental->setText(whole(s->DLIncremental()));
  ebDeadLoad->setText(two(s->deadLoad()));
  ebLiveLoad->setText(two(s->liveLoad()));
  ebThickness->setText(whole(s->thickness()));
  ebSpanLength->setText(whole(s->spanLength()));
  ebNumberOf->setText(whole(s->numberOf()));
  ebTbm->setText(two(s->Tbm()));
  ebEndBearing->setText(whole(s->endBearing()));
  ebExposureType->setText(ExposureText(s->exposureType()));
  ebCrackingType->setText(CrackingText(s->crackingType()));
  // One span has no internal support, so numberOf 1 hides the panel and 2 shows it. Its fields are
  // filled either way and are never out of date when it appears.
  PanelInternal->setVisible(s->numberOf() > 1);
  ebInternalBearing->setText(whole(s->internalBearing()));
  ebReoDiameter->setText(whole(s->reoDiameter()));
  ebReoCenters->setText(whole(s->reoCenters()));
  ebReoCover->setText(whole(s->reoCover()));
}

// Each call of the factory makes a new viewer, owned by the parent it is given.
void RegisterZudoVevezoMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("ZUDOvevezo"),
                              [](QWidget* parent) { return new TFormZudoVevezoMemberDetailsViewer(parent); });
}
