/*
 * Lets the user pick a timber material, its grade or code, and a depth and width, and writes each
 * pick straight into commonTimberData. The combo items carry raw pointers to the library's
 * objects, so the boxes own nothing and are usable only while those objects live. Control runs
 * downwards: a new material refills the other three boxes, and a new depth may refill the widths.
 * Filling is done with signals blocked, so it never writes back into the data. p_Material holds
 * the material that all the fills and handlers work from.
 */
#include "VeskCommonTimberDataEditor.h"

#include <QFormLayout>
#include <QSignalBlocker>

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "TimberWebbedBeamCode.h"
#include "VeskColor.h"
#include "VeskCommonTimberData.h"
#include "VeskDimensionsCollection.h"
#include "VeskSystemData.h"
#include "VeskTimberMaterialCollection.h"

namespace {

// Up to 12 significant digits without trailing zeros: 90.0 reads "90" and 42.5 reads "42.5".
QString TimberSizeText(double size) { return QString::number(size, 'g', 12); }

template <class T>
T* ItemObject(const QComboBox* box, int index) {
  // An index of -1, meaning no selection, gives null. The item holds a bare void*, so T must be
  // the class it was added as; nothing checks this at run time.
  return index < 0 ? nullptr : static_cast<T*>(box->itemData(index).value<void*>());
}

template <class T>
void SelectObject(QComboBox* box, const T* object) {
  const QSignalBlocker block(box);
  // The search compares pointers, not names. An object that is null or not in the list leaves the
  // box with no selection.
  box->setCurrentIndex(object ? box->findData(QVariant::fromValue(static_cast<void*>(const_cast<T*>(object)))) : -1);
}

// Removes every entry but the chosen one for which keep answers false.
void RemoveEntries(QComboBox* box, const std::function<bool(int)>& keep) {
  // Removing an entry above the chosen one changes the current index, which would otherwise run
  // the change handler again.
  const QSignalBlocker block(box);
  // Going backwards keeps the entries still to be visited in place. The current index is read
  // afresh each time because it moves: with entry 3 chosen, removing entry 1 makes it entry 2.
  for (int i = box->count() - 1; i >= 0; --i)
    if (i != box->currentIndex() && !keep(i)) box->removeItem(i);
}

}  // namespace

TFrameVeskCommonTimberDataEditor::TFrameVeskCommonTimberDataEditor(QWidget* parent)
    : TFrameVeskBaseEmptyEditor(parent) {
  setObjectName(QStringLiteral("FrameVeskCommonTimberDataEditor"));
  auto* form = new QFormLayout(this);
  auto combo = [this](const char* name) {
    auto* box = new QComboBox(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
  };
  cbTimberMaterials = combo("cbTimberMaterials");
  cbTimberGrade = combo("cbTimberGrade");
  cbTimberDepth = combo("cbTimberDepth");
  cbTimberWidth = combo("cbTimberWidth");
  cbTimberDepth->setToolTip(QStringLiteral("Select a depth"));
  cbTimberWidth->setToolTip(QStringLiteral("Select a width"));
  // Kept as a member because its text switches between Grade and Code with the material.
  lbTimberGrade = new QLabel(QStringLiteral("Grade"), this);
  form->addRow(QStringLiteral("Material"), cbTimberMaterials);
  form->addRow(lbTimberGrade, cbTimberGrade);
  // This row and the next are rows 2 and 3, counted from 0, and UpdateLabelsAndVisibility
  // addresses them by these numbers. A row added above them means changing the numbers there.
  form->addRow(QStringLiteral("Depth"), cbTimberDepth);
  form->addRow(QStringLiteral(" Width "), cbTimberWidth);
  connect(cbTimberMaterials, &QComboBox::currentIndexChanged, this, [this] { cbTimberMaterialsChange(); });
  connect(cbTimberGrade, &QComboBox::currentIndexChanged, this, [this] { cbTimberGradeChange(); });
  connect(cbTimberDepth, &QComboBox::currentIndexChanged, this, [this] { cbTimberDepthChange(); });
  connect(cbTimberWidth, &QComboBox::currentIndexChanged, this, [this] { cbTimberWidthChange(); });
}

bool TFrameVeskCommonTimberDataEditor::showPreferred() const {
  // Without system data the filter is off and all sizes are listed.
  return veskSystemData() && veskSystemData()->systemData.ShowPreferredDimensions;
}

QList<TimberMaterialClass*> TFrameVeskCommonTimberDataEditor::OfferedMaterials() const {
  QList<TimberMaterialClass*> list;
  if (!timberCollection) return list;
  // A web may be a cross-laminated panel; flanges and blocking are solid.
  const bool web = dynamic_cast<const TimberWebbedBeamWebClass*>(commonTimberData) != nullptr;
  for (int i = 1; i <= timberCollection->numberOfMaterials(); ++i) {
    TimberMaterialClass* m = timberCollection->GetMaterial(i);
    const TimberType kind = m->typeOfTimber();
    // LVL and SST suit every member, while MCL is offered for a web only. With no data set the
    // cast above gives null, so MCL is left out.
    if (kind == LVL || kind == SST || (web && kind == MCL)) list << m;
  }
  return list;
}

void TFrameVeskCommonTimberDataEditor::RefreshControls() {
  TFrameVeskBaseEmptyEditor::RefreshControls();
  // Sorting comes before the fill, since the box lists the materials in the order of the
  // collection.
  if (timberCollection && veskSystemData())
    timberCollection->SortMaterials(veskSystemData()->systemData.DisplayMaterialInOrder);
  p_Material = commonTimberData ? commonTimberData->material() : nullptr;
  FillTimberMaterialList();
}

void TFrameVeskCommonTimberDataEditor::FillTimberMaterialList() {
  {
    // Clearing the box and adding its first item both change the current index; unblocked, that
    // would store null and then the first material in the data.
    const QSignalBlocker block(cbTimberMaterials);
    cbTimberMaterials->clear();
    for (TimberMaterialClass* m : OfferedMaterials())
      cbTimberMaterials->addItem(m->name(), QVariant::fromValue(static_cast<void*>(m)));
  }
  if (cbTimberMaterials->count() > 0) {
    // Replaces the first entry, which the box selects by itself. If the material is not among
    // those offered, nothing is selected, p_Material becomes null and the boxes below stay empty.
    SelectObject(cbTimberMaterials, commonTimberData ? commonTimberData->material() : nullptr);
    p_Material = ItemObject<TimberMaterialClass>(cbTimberMaterials, cbTimberMaterials->currentIndex());
  }
  // The calls below read p_Material, so they must follow its update.
  UpdateLabelsAndVisibility();
  FillGradeList();
  FillDepthList();
  FillWidthList();
}

void TFrameVeskCommonTimberDataEditor::UpdateLabelsAndVisibility() {
  // A manufactured material is chosen by its code, so its size rows are hidden. With no material
  // they are hidden too, and the label reads Grade.
  const bool manufactured = p_Material && p_Material->manufactured();
  lbTimberGrade->setText(manufactured ? QStringLiteral("Code") : QStringLiteral("Grade"));
  cbTimberGrade->setToolTip(lbTimberGrade->text());
  const bool sizes = p_Material && !manufactured;
  cbTimberDepth->setVisible(sizes);
  cbTimberWidth->setVisible(sizes);
  if (auto* form = qobject_cast<QFormLayout*>(layout())) {
    // Hiding the whole row also takes away its label, which hiding the box alone would leave to
    // the form.
    form->setRowVisible(2, sizes);
    form->setRowVisible(3, sizes);
  }
}

void TFrameVeskCommonTimberDataEditor::FillGradeList() {
  const QSignalBlocker block(cbTimberGrade);
  cbTimberGrade->clear();
  if (!p_Material) return;
  const QColor nonPreferred =
      veskSystemData() ? TColorToQColor(veskSystemData()->systemData.NonPreferredSizeColor) : QColor(Qt::gray);
  auto add = [&](const QString& name, void* object, bool preferred) {
    // The box holds codes or grades as bare pointers, so cbTimberGradeChange has to make the same
    // manufactured() test before it casts them back.
    cbTimberGrade->addItem(name, QVariant::fromValue(object));
    if (!preferred) cbTimberGrade->setItemData(cbTimberGrade->count() - 1, nonPreferred, Qt::ForegroundRole);
  };
  if (p_Material->manufactured()) {
    for (int i = 1; i <= p_Material->numberOfCodes(); ++i)
      add(p_Material->GetCode(i)->name(), p_Material->GetCode(i), p_Material->GetCode(i)->preference());
    SelectObject(cbTimberGrade, commonTimberData ? commonTimberData->materialCode() : nullptr);
  } else {
    for (int i = 1; i <= p_Material->numberOfGrades(); ++i) {
      TimberGradeClass* g = p_Material->GetGrade(i);
      // Grades made for another use than the material's are left out altogether; those that are
      // merely not preferred stay, in their own colour.
      if (g->useInGrade() == p_Material->useInGrade()) add(g->name(), g, g->preference());
    }
    SelectObject(cbTimberGrade, commonTimberData ? commonTimberData->materialGrade() : nullptr);
  }
}

void TFrameVeskCommonTimberDataEditor::FillDepthList() {
  const QSignalBlocker block(cbTimberDepth);
  cbTimberDepth->clear();
  VeskDimensionsCollectionClass* dims = p_Material ? p_Material->dimensionsCollection() : nullptr;
  if (!dims || p_Material->manufactured()) return;
  DepthDimensionClass* chosen = commonTimberData ? commonTimberData->materialDepth() : nullptr;
  for (int i = 1; i <= dims->numberOfDepths(); ++i) {
    DepthDimensionClass* d = dims->GetDepth(i);
    // The chosen depth is listed even when it is not preferred, or the selection would come up
    // blank. With the filter on, 90 preferred, 120 not, and 140 not but chosen, the list is 90 and
    // 140.
    if (!showPreferred() || d->preference() || d == chosen)
      cbTimberDepth->addItem(TimberSizeText(d->size()), QVariant::fromValue(static_cast<void*>(d)));
  }
  SelectObject(cbTimberDepth, chosen);
  ColourSizes();
}

void TFrameVeskCommonTimberDataEditor::FillWidthList() {
  const QSignalBlocker block(cbTimberWidth);
  cbTimberWidth->clear();
  VeskDimensionsCollectionClass* dims = p_Material ? p_Material->dimensionsCollection() : nullptr;
  if (!dims || p_Material->manufactured()) return;
  DepthDimensionClass* depth = commonTimberData ? commonTimberData->materialDepth() : nullptr;
  WidthDimensionClass* chosen = commonTimberData ? commonTimberData->materialWidth() : nullptr;
  // The filter applies only if the depth names preferred widths, as otherwise next to nothing
  // would be left. When it is true depth is not null, which the loop below relies on.
  const bool onlyPreferred = showPreferred() && depth && depth->numberOfPreferredWidths() > 0;
  for (int i = 1; i <= dims->numberOfWidths(); ++i) {
    WidthDimensionClass* w = dims->GetWidth(i);
    if (!onlyPreferred || depth->IsPreferredWidth(w) || w == chosen)
      cbTimberWidth->addItem(TimberSizeText(w->size()), QVariant::fromValue(static_cast<void*>(w)));
  }
  SelectObject(cbTimberWidth, chosen);
  ColourSizes();
}

void TFrameVeskCommonTimberDataEditor::ColourSizes() {
  const VeskSystemDataClass* s = veskSystemData();
  if (!s) return;
  const QColor nonPreferred = TColorToQColor(s->systemData.NonPreferredSizeColor);
  const QColor preferredWidth = TColorToQColor(s->systemData.PreferredWidthSizeColor);
  DepthDimensionClass* depth = commonTimberData ? commonTimberData->materialDepth() : nullptr;
  for (int i = 0; i < cbTimberDepth->count(); ++i)
    if (!ItemObject<DepthDimensionClass>(cbTimberDepth, i)->preference())
      cbTimberDepth->setItemData(i, nonPreferred, Qt::ForegroundRole);
  for (int i = 0; i < cbTimberWidth->count(); ++i) {
    WidthDimensionClass* w = ItemObject<WidthDimensionClass>(cbTimberWidth, i);
    // Being non-preferred counts first: a width gets the preferred-width colour only if it is
    // preferred itself and also suits the chosen depth.
    if (!w->preference())
      cbTimberWidth->setItemData(i, nonPreferred, Qt::ForegroundRole);
    else if (depth && depth->IsPreferredWidth(w))
      cbTimberWidth->setItemData(i, preferredWidth, Qt::ForegroundRole);
  }
}

void TFrameVeskCommonTimberDataEditor::cbTimberMaterialsChange() {
  p_Material = ItemObject<TimberMaterialClass>(cbTimberMaterials, cbTimberMaterials->currentIndex());
  // The data must have the new material before the lists are filled, because the fills take their
  // selections from the data.
  if (commonTimberData) commonTimberData->setMaterial(p_Material);
  UpdateLabelsAndVisibility();
  FillGradeList();
  FillDepthList();
  FillWidthList();
}

void TFrameVeskCommonTimberDataEditor::cbTimberGradeChange() {
  if (!commonTimberData || !p_Material) return;
  const int index = cbTimberGrade->currentIndex();
  // Tells which class the item pointer has. Codes return here, so the trimming below concerns
  // grades only.
  if (p_Material->manufactured()) {
    commonTimberData->setMaterialCode(ItemObject<ManufacturedCodeClass>(cbTimberGrade, index));
    return;
  }
  commonTimberData->setMaterialGrade(ItemObject<TimberGradeClass>(cbTimberGrade, index));
  // Once a grade is chosen the non-preferred ones go from the list, except the chosen one, which
  // RemoveEntries keeps.
  if (showPreferred())
    RemoveEntries(cbTimberGrade,
                  [this](int i) { return ItemObject<TimberGradeClass>(cbTimberGrade, i)->preference(); });
}

void TFrameVeskCommonTimberDataEditor::cbTimberDepthChange() {
  if (!commonTimberData) return;
  DepthDimensionClass* depth = ItemObject<DepthDimensionClass>(cbTimberDepth, cbTimberDepth->currentIndex());
  // Stored first, since FillWidthList and ColourSizes read the depth back from the data.
  commonTimberData->setMaterialDepth(depth);
  // The same condition under which FillWidthList filters, so the widths are rebuilt only when this
  // depth narrows them.
  if (showPreferred() && depth && depth->numberOfPreferredWidths() > 0) {
    FillWidthList();
    RemoveEntries(cbTimberDepth,
                  [this](int i) { return ItemObject<DepthDimensionClass>(cbTimberDepth, i)->preference(); });
  }
  // The preferred widths depend on the depth, so colours are set again even when no list was
  // rebuilt.
  ColourSizes();
}

void TFrameVeskCommonTimberDataEditor::cbTimberWidthChange() {
  if (!commonTimberData) return;
  commonTimberData->setMaterialWidth(ItemObject<WidthDimensionClass>(cbTimberWidth, cbTimberWidth->currentIndex()));
  DepthDimensionClass* depth = commonTimberData->materialDepth();
  if (showPreferred() && depth && depth->numberOfPreferredWidths() > 0)
    RemoveEntries(cbTimberWidth, [this, depth](int i) {
      WidthDimensionClass* w = ItemObject<WidthDimensionClass>(cbTimberWidth, i);
      // Stricter than FillWidthList, which asks only whether the depth prefers the width. A width
      // that is not preferred itself therefore leaves the list once another is picked.
      return w->preference() && depth->IsPreferredWidth(w);
    });
}
