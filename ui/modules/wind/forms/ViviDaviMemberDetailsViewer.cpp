/*
 * Builds the details window of one wind mark and fills it from that mark in RefreshData. The
 * constructor lays out the Geometry and Loads tabs and files most value fields in p_Values under
 * the editor's control names. RefreshData then walks that hash and finds each text by its key, in
 * the number rows or else in the choice lists, so a field added through AddValue needs no code of
 * its own there. Fields outside the hash, such as the roof area and the return periods, are
 * written one by one. The same pass switches the stacked page and sets which fields are enabled or
 * visible.
 */
#include "ViviDaviMemberDetailsViewer.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "VeskDetailsValues.h"
#include "ViviDaviBuildingData.h"
#include "ViviDaviEntryRules.h"
#include "ViviDaviFreeRoofData.h"
#include "ViviDaviMember.h"
#include "ViviDaviRoofData.h"

namespace wind_details {

using namespace wind_entries;

// The control name picks the choice list, the list's get reads the stored value from the mark, and
// the item holding that value gives the text. An unknown control or a value with no item gives an
// empty string. The index has to be tested before the cast, because -1 as a size_t would be a huge
// subscript.
QString ChoiceText(const QString& control, const ViviDaviMemberClass& mark) {
  const WindChoiceList* list = FindWindChoiceList(control);
  if (!list) return {};
  const int index = IndexOfValue(list->items, list->get(mark));
  return index < 0 ? QString() : list->items[std::size_t(index)].text;
}

// The roof page's captions name the wall in the row, not the value: the
// viewer shows each with the name its range message gives it.
QString CaptionOf(const WindNumberRow& row) {
  // The two prefix tests pick rows by control name whatever their page: ebElevatedHeightAB takes
  // its label and not its caption, although it is shown on the building page.
  if (row.page == wep_Roof || QLatin1String(row.control).startsWith(QLatin1String("ebFreeRoofCantilever")) ||
      QLatin1String(row.control).startsWith(QLatin1String("ebElevatedHeight")))
    return QString::fromLatin1(row.label);
  return QString::fromLatin1(row.caption).trimmed();
}

}  // namespace wind_details

TFormViviDaviMemberDetailsViewer::TFormViviDaviMemberDetailsViewer(QWidget* parent)
    : TFormVeskMemberDetailsViewer(parent) {
  using namespace wind_details;
  setObjectName(QStringLiteral("FormViviDaviMemberDetailsViewer"));
  setWindowTitle(QStringLiteral("Vesk wind Mark details"));

  tsGeometry = AddModuleTab(QStringLiteral("Geometry"));
  auto* geometry = new QVBoxLayout(tsGeometry);
  auto* head = new QFormLayout;
  ebBuildingType = ShownValue(tsGeometry);
  head->addRow(QStringLiteral("Building type"), ebBuildingType);
  geometry->addLayout(head);
  // The pages are addressed by index, with BuildingTypePage giving the number for setCurrentIndex.
  // The order of the addWidget calls below is therefore fixed: enclosed 0, canopy 1, free roof 2,
  // free wall 3, pole 4.
  pcBuildingType = new QStackedWidget(tsGeometry);
  geometry->addWidget(pcBuildingType, 1);

  // A page of the rows of one entry page, in the editor's order.
  const auto fill = [this](QFormLayout* form, QWidget* page, WindEntryPage which,
                           std::initializer_list<const char*> skipped = {}) {
    for (const WindNumberRow& row : WindNumberRows()) {
      if (row.page != which) continue;
      bool skip = false;
      // The names are compared as text, since two pointers to equal text need not be equal.
      for (const char* s : skipped) skip |= QLatin1String(row.control) == QLatin1String(s);
      if (!skip) AddValue(form, page, QLatin1String(row.control), CaptionOf(row));
    }
  };

  pcEnclosed = new QTabWidget(pcBuildingType);
  auto* building = new QWidget(pcEnclosed);
  auto* bf = new QFormLayout(building);
  // The four elevated heights are held back here so that they can follow the tick that governs
  // them.
  fill(bf, building, wep_Building, {"ebElevatedHeightAB", "ebElevatedHeightBC", "ebElevatedHeightCD",
                                    "ebElevatedHeightDA"});
  chbElevated = ShownTick(building, QStringLiteral("Elevated building"));
  bf->addRow(chbElevated);
  // The row found is dereferenced at once, so these four names must stay in the number row table.
  for (const char* c : {"ebElevatedHeightAB", "ebElevatedHeightBC", "ebElevatedHeightCD", "ebElevatedHeightDA"})
    AddValue(bf, building, QLatin1String(c), CaptionOf(*FindWindNumberRow(QLatin1String(c))));
  pcEnclosed->addTab(building, QStringLiteral("Building"));
  auto* roof = new QWidget(pcEnclosed);
  auto* rf = new QFormLayout(roof);
  AddValue(rf, roof, QStringLiteral("cbRoofTypeB"), QStringLiteral("Roof type wall B"));
  AddValue(rf, roof, QStringLiteral("cbRoofTypeD"), QStringLiteral("Roof type wall D"));
  lblFromWall = new QLabel(QStringLiteral("From wall"), roof);
  // This row is built by hand instead of by AddValue, because its label has to be kept in
  // lblFromWall for RefreshData to hide it with the field. The insert under cbFromWall still lets
  // the common loop fill it.
  auto* fromWall = ShownValue(roof);
  p_Values.insert(QStringLiteral("cbFromWall"), fromWall);
  rf->addRow(lblFromWall, fromWall);
  fill(rf, roof, wep_Roof);
  pcEnclosed->addTab(roof, QStringLiteral("Roof"));
  pcBuildingType->addWidget(pcEnclosed);

  auto* canopy = new QWidget(pcBuildingType);
  auto* cf = new QFormLayout(canopy);
  fill(cf, canopy, wep_Canopy);
  pcBuildingType->addWidget(canopy);

  pcFreeRoof = new QTabWidget(pcBuildingType);
  auto* freeRoof = new QWidget(pcFreeRoof);
  auto* ff = new QFormLayout(freeRoof);
  AddValue(ff, freeRoof, QStringLiteral("cbFreeRoofType"), QStringLiteral("Roof type"));
  AddValue(ff, freeRoof, QStringLiteral("ebFreeRoofPitch"), QStringLiteral("Pitch"));
  // The area has no entry in p_Values, so RefreshData writes it separately.
  ebFreeRoofArea = ShownValue(freeRoof);
  ff->addRow(QStringLiteral("Plan roof area m2"), ebFreeRoofArea);
  AddValue(ff, freeRoof, QStringLiteral("cbFreeRoofCladding"), QStringLiteral("Cladding profile"));
  chbBlockedUnder = ShownTick(freeRoof, QStringLiteral("Blocked under"));
  ff->addRow(chbBlockedUnder);
  // The pitch already stands right after the roof type. If it were filled again here it would
  // appear twice, and the second field would replace the first in p_Values.
  fill(ff, freeRoof, wep_FreeRoof, {"ebFreeRoofPitch"});
  pcFreeRoof->addTab(freeRoof, QStringLiteral("Roof"));
  auto* post = new QWidget(pcFreeRoof);
  auto* pf = new QFormLayout(post);
  fill(pf, post, wep_FreeRoofPost);
  pcFreeRoof->addTab(post, QStringLiteral("Post"));
  pcBuildingType->addWidget(pcFreeRoof);

  auto* freeWall = new QWidget(pcBuildingType);
  auto* wf = new QFormLayout(freeWall);
  AddValue(wf, freeWall, QStringLiteral("ebFreeWallHeight"), QStringLiteral("Wall height"));
  AddValue(wf, freeWall, QStringLiteral("ebFreeWallLength"), QStringLiteral("Wall length"));
  pcBuildingType->addWidget(freeWall);
  // A pole has no values of its own.
  pcBuildingType->addWidget(new QWidget(pcBuildingType));

  tsLoads = AddModuleTab(QStringLiteral("Loads"));
  auto* lf = new QFormLayout(tsLoads);
  AddValue(lf, tsLoads, QStringLiteral("cbRegion2002"), QStringLiteral("Region"));
  ebARIStrength = ShownValue(tsLoads);
  lf->addRow(QStringLiteral("ARI, strength"), ebARIStrength);
  ebARIServiceability = ShownValue(tsLoads);
  lf->addRow(QStringLiteral("ARI, serviceability"), ebARIServiceability);
  // The label starts empty because its caption depends on the building type and is set in
  // RefreshData.
  lblDominantOpenings = new QLabel(tsLoads);
  ebDominantOpenings = ShownValue(tsLoads);
  lf->addRow(lblDominantOpenings, ebDominantOpenings);
  lblPermeable = new QLabel(QStringLiteral("Permeable walls are selected on the plan"), tsLoads);
  lblPermeable->setStyleSheet(QStringLiteral("color: red"));
  lf->addRow(lblPermeable);
  // Both opening lists sit in one panel, so a single setVisible hides or shows them with their
  // captions.
  PanelOpening = new QWidget(tsLoads);
  auto* of = new QFormLayout(PanelOpening);
  of->setContentsMargins(0, 0, 0, 0);
  AddValue(of, PanelOpening, QStringLiteral("cbOpeningPosition2002"), QStringLiteral("Where is opening"));
  AddValue(of, PanelOpening, QStringLiteral("cbAreaRatio2002"), QStringLiteral("Area ratio"));
  lf->addRow(PanelOpening);
}

// The control name becomes both the object name and the key in p_Values, and RefreshData looks the
// value up by it. A name found in neither table gives a field that stays empty, and a name used
// twice leaves the earlier field unfilled.
QLineEdit* TFormViviDaviMemberDetailsViewer::AddValue(QFormLayout* form, QWidget* page, const QString& control,
                                                      const QString& caption) {
  using namespace wind_details;
  QLineEdit* edit = ShownValue(page);
  edit->setObjectName(control);
  form->addRow(caption, edit);
  p_Values.insert(control, edit);
  return edit;
}

void TFormViviDaviMemberDetailsViewer::RefreshData() {
  using namespace wind_details;
  TFormVeskMemberDetailsViewer::RefreshData();
  auto* m = dynamic_cast<ViviDaviMemberClass*>(veskMember());
  // With no member, or one that is not a wind mark, the wind fields keep what they showed before.
  if (!m) return;
  const BuildingTypeSet type = m->buildingType();
  ebBuildingType->setText(ChoiceText(QStringLiteral("cbBuildingType"), *m));
  pcBuildingType->setCurrentIndex(BuildingTypePage(type));
  // The number rows are asked first and any other key is taken as a choice list:
  // ebElevatedHeightAB is found as a number row, while a list such as cbRoofTypeB falls through to
  // ChoiceText.
  for (auto it = p_Values.cbegin(); it != p_Values.cend(); ++it) {
    if (const WindNumberRow* row = FindWindNumberRow(it.key()))
      it.value()->setText(WindNumberText(*row, *m));
    else
      it.value()->setText(ChoiceText(it.key(), *m));
  }

  // Enabled as the editor enables them for the mark's own values.
  const bool elevated = m->buildingData()->elevated();
  chbElevated->setChecked(elevated);
  // Value gives null for a key that is not in p_Values and the result is used directly, so the
  // names here and below must have been added in the constructor.
  for (const char* c : {"ebElevatedHeightAB", "ebElevatedHeightBC", "ebElevatedHeightCD", "ebElevatedHeightDA"})
    Value(QLatin1String(c))->setEnabled(elevated);
  const RoofTypeSet b = m->roofData()->roofBType(), d = m->roofData()->roofDType();
  // A pitch belongs to a hip end and a setback to a D_Gable end; for other types the field still
  // shows its value but is disabled. With B a hip and D a skillion, ebPitchB is enabled and the
  // other three are not.
  Value(QStringLiteral("ebPitchB"))->setEnabled(b == rt_Hip);
  Value(QStringLiteral("ebPitchD"))->setEnabled(d == rt_Hip);
  Value(QStringLiteral("ebSetbackB"))->setEnabled(b == rt_D_Gable);
  Value(QStringLiteral("ebSetbackD"))->setEnabled(d == rt_D_Gable);
  // Wall B alone decides this. Label and field are switched together so that neither is left
  // standing alone.
  lblFromWall->setVisible(b == rt_Skillion);
  Value(QStringLiteral("cbFromWall"))->setVisible(b == rt_Skillion);

  chbBlockedUnder->setChecked(m->freeRoofData()->blockedUnder());
  // Two fixed decimals, so an area of 12.5 reads 12.50.
  ebFreeRoofArea->setText(QString::number(m->freeRoofData()->area(), 'f', 2));

  ebARIStrength->setText(QString::number(m->ARIStrength()));
  ebARIServiceability->setText(QString::number(m->ARIServiceability()));
  // An empty caption stands for a building type without this entry, and then both label and field
  // are hidden.
  const QString openings = DominantOpeningCaption(type);
  lblDominantOpenings->setText(openings);
  lblDominantOpenings->setVisible(!openings.isEmpty());
  ebDominantOpenings->setVisible(!openings.isEmpty());
  const std::vector<WindChoice> choices = DominantOpeningChoices(type);
  // The choices depend on the building type, so a stored opening type that the present list does
  // not hold gives a negative index and an empty field.
  const int index = IndexOfValue(choices, int(m->dominantOpeningType()));
  ebDominantOpenings->setText(index < 0 ? QString() : choices[std::size_t(index)].text);
  const WindOpeningPanels panels = OpeningPanelsOf(m);
  lblPermeable->setVisible(panels.permeableWalls);
  PanelOpening->setVisible(panels.openingLists);
}

// A factory is registered here: the viewer is built when the lambda is called, and the parent
// passed in owns it like any Qt child widget. The key is the same text as the main window's
// ApplicationName.
void RegisterWindMemberDetailsViewer() {
  RegisterMemberDetailsViewer(QStringLiteral("VIVIdavi"),
                              [](QWidget* parent) { return new TFormViviDaviMemberDetailsViewer(parent); });
}
