/*
 * Fills combo boxes with library objects and decides what happens to stored names that a library
 * lacks. AddListItem puts the object's pointer in each item, and SelectListItem and
 * ShowsStoredItem compare those pointers, not texts. The fill functions block the box's signals
 * while they rebuild it, so a caller has to refresh dependent lists itself, from material down to
 * size and grade, or from depth to width. The keep functions work down the same chain, each taking
 * the answer for the list above.
 */
#include "VeskCompMaterialLists.h"

#include "Dimension.h"
#include "ManufacturedCode.h"
#include "TimberGrade.h"
#include "TimberMaterial.h"
#include "VeskColor.h"
#include "VeskDimensionsCollection.h"
#include "VeskEditControls.h"
#include "VeskModelInterfaces.h"
#include "VeskJobModelServices.h"
#include "VeskMaterialCollection.h"
#include "VeskMaterialKinds.h"
#include "VeskSystemData.h"

namespace {
QString DimensionText(const DimensionClass* d) { return QString::number(d->size()); }

// Missing settings count as the option being off, so the lists then show all sizes.
bool PreferredOnly(const VeskSystemDataClass* settings) {
  return settings && settings->systemData.ShowPreferredDimensions;
}
}  // namespace

VeskMaterialCollectionClass* JobMaterialCollection(IVeskJobModel* model) {
  // A null model, or one without these services, gives null rather than an error.
  auto* services = dynamic_cast<IVeskJobModelServices*>(model);
  return services ? dynamic_cast<VeskMaterialCollectionClass*>(services->materialCollection()) : nullptr;
}

// The library editors' descriptions of the kinds.
QString TimberTypeLongName(TimberType type) { return TimberKindDescription(type); }
QString SteelTypeLongName(SteelType type) { return SteelKindDescription(type); }
QString ConcreteTypeLongName(ConcreteType type) { return ConcreteKindDescription(type); }

void AddListItem(QComboBox* box, const QString& text, const void* object) {
  // The item holds a bare pointer, so the library object has to outlive the list entry.
  // SelectedItem casts it straight back with static_cast, so it must be asked for the same type
  // that was added here.
  box->addItem(text, QVariant::fromValue(const_cast<void*>(object)));
}

void SelectListItem(QComboBox* box, const void* object) {
  int found = -1;
  // A null object skips the loop, and found stays -1, which clears the selection. With duplicates
  // the first match wins.
  for (int i = 0; object && i < box->count() && found < 0; ++i)
    if (box->itemData(i).value<void*>() == object) found = i;
  box->setCurrentIndex(found);
}

bool ShowsStoredItem(const QComboBox* box, const void* stored) {
  return stored && box->currentIndex() >= 0 && box->currentData().value<void*>() == stored;
}

// With above false the stored name is given up, since it belonged to another parent item.
bool KeepsStoredName(const QComboBox* box, bool above) { return above && box->currentIndex() < 0; }

bool HoldsStoredName(const QComboBox* box, const void* stored, bool above) {
  // This result serves as "above" for the next list down. If the stored size is missing from the
  // library but its material is shown, the size list keeps its name and the grade list below may
  // keep its own. Once the user picks another size, both parts are false and the grade is no
  // longer kept.
  return KeepsStoredName(box, above) || (above && ShowsStoredItem(box, stored));
}

QString NameToSave(const QComboBox* box, const QString& stored, bool keep) {
  return keep ? stored : box->currentText();
}

void ShowKeptName(QComboBox* box, bool keep, const QString& stored, const QString& library, bool missing) {
  // Setting the index below would otherwise signal a change that the user did not make.
  const QSignalBlocker block(box);
  const int index = box->currentIndex();
  const QString kept = keep ? stored : QString();
  // For a kept "X1" and library "steel", the text is "X1" is not in the steel library. With
  // missing false only the plain name appears, and with nothing kept the placeholder is emptied.
  box->setPlaceholderText(kept.isEmpty() || !missing
                              ? kept
                              : QStringLiteral("\"%1\" is not in the %2 library").arg(kept, library));
  // Clearing the text of a list without a selection selects its first item.
  box->setCurrentIndex(index);
}

void DrawAsLibraryList(QComboBox* box, const VeskSystemDataClass* settings) {
  // A box that already has this delegate is left as it is, so repeated calls do not stack up new
  // ones.
  if (!settings || dynamic_cast<TVeskComboItemDelegate*>(box->itemDelegate())) return;
  box->setItemDelegate(new TVeskComboItemDelegate(box, TColorToQColor(settings->systemData.NonPreferredSizeColor)));
}

void FillTimberGradeList(QComboBox* box, const TimberMaterialClass* material, const QString& selected) {
  const QSignalBlocker block(box);
  box->clear();
  if (!material) return;
  const TimberGradeClass* chosen = nullptr;
  for (int i = 1; i <= material->numberOfGrades(); ++i) {
    TimberGradeClass* g = material->GetGrade(i);
    // The match is looked for among the listed grades only, so a stored name belonging to a grade
    // of the other in-grade kind selects nothing.
    if (!g || g->useInGrade() != material->useInGrade()) continue;
    AddListItem(box, g->name(), g);
    if (!chosen && !selected.isEmpty() && g->name().compare(selected, Qt::CaseInsensitive) == 0) chosen = g;
  }
  SelectListItem(box, chosen);
}

void FillTimberCodeList(QComboBox* box, const TimberMaterialClass* material, const QString& selected) {
  const QSignalBlocker block(box);
  box->clear();
  if (!material) return;
  for (int i = 1; i <= material->numberOfCodes(); ++i)
    if (ManufacturedCodeClass* c = material->GetCode(i)) AddListItem(box, c->name(), c);
  SelectListItem(box, selected.isEmpty() ? nullptr : material->GetCodeByName(selected));
}

void FillTimberDepthList(QComboBox* box, const TimberMaterialClass* material, const QString& stored,
                         const VeskSystemDataClass* settings) {
  const QSignalBlocker block(box);
  box->clear();
  const VeskDimensionsCollectionClass* sizes = material ? material->dimensionsCollection() : nullptr;
  if (!sizes) return;
  // Found before the loop, because the filter below has to let this depth through even when it is
  // not preferred.
  const DepthDimensionClass* current = stored.isEmpty() ? nullptr : material->GetClosestDepth(stored);
  const bool preferredOnly = PreferredOnly(settings);
  for (int i = 1; i <= sizes->numberOfDepths(); ++i) {
    const DepthDimensionClass* d = sizes->GetDepth(i);
    // With preferred sizes only, depths 90 (preferred), 100 and 120 (both not preferred) and a
    // stored "120", the list shows 90 and 120.
    if (!d || (preferredOnly && !d->preference() && d != current)) continue;
    AddListItem(box, DimensionText(d), d);
    if (!d->preference() && settings)
      box->setItemData(box->count() - 1, TColorToQColor(settings->systemData.NonPreferredSizeColor),
                       Qt::BackgroundRole);
  }
  SelectListItem(box, current);
}

void FillTimberWidthList(QComboBox* box, const TimberMaterialClass* material, const QComboBox* depths,
                         const QString& stored, const VeskSystemDataClass* settings) {
  const QSignalBlocker block(box);
  box->clear();
  const VeskDimensionsCollectionClass* sizes = material ? material->dimensionsCollection() : nullptr;
  if (!sizes) return;
  const WidthDimensionClass* current = stored.isEmpty() ? nullptr : material->GetClosestWidth(stored);
  // Reads the current selection of the depth list, so that list has to be filled first.
  const auto* depth = depths ? SelectedItem<DepthDimensionClass>(depths) : nullptr;
  // At most one of the two filters is active. A depth with preferred widths of its own admits
  // exactly those, whatever their general preference; a depth without any, or no depth, falls back
  // to the generally preferred widths.
  const bool followDepth = PreferredOnly(settings) && depth && depth->numberOfPreferredWidths() > 0;
  const bool preferredOnly = PreferredOnly(settings) && !followDepth;
  for (int i = 1; i <= sizes->numberOfWidths(); ++i) {
    const WidthDimensionClass* w = sizes->GetWidth(i);
    if (!w) continue;
    const bool forDepth = depth && depth->IsPreferredWidth(w);
    // The width matching the stored text passes both filters, so it can always be selected below.
    if (w != current && ((followDepth && !forDepth) || (preferredOnly && !w->preference()))) continue;
    AddListItem(box, DimensionText(w), w);
    if (!settings) continue;
    // The general preference is tested first: a width preferred for the depth but not in general
    // gets the non-preferred colour.
    if (!w->preference())
      box->setItemData(box->count() - 1, TColorToQColor(settings->systemData.NonPreferredSizeColor),
                       Qt::BackgroundRole);
    else if (forDepth)
      box->setItemData(box->count() - 1, TColorToQColor(settings->systemData.PreferredWidthSizeColor),
                       Qt::BackgroundRole);
  }
  SelectListItem(box, current);
}
