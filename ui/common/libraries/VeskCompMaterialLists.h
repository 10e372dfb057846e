#pragma once
// The material drop-down lists of the module settings editors and their
// default-material frames: the job's libraries, the long names of the
// material types, and lists of materials, sizes, grades, codes and timber
// dimensions. Each item carries its library object; a stored name the
// library lacks leaves the list without a selection.
#include <QComboBox>

#include <utility>

#include "ConcreteMaterialSize.h"  // ConcreteType
#include "TimberTypes.h"
#include "VeskCommonTypes.h"       // SteelType

class IVeskJobModel;
class TimberMaterialClass;
class VeskMaterialCollectionClass;
class VeskSystemDataClass;

VeskMaterialCollectionClass* JobMaterialCollection(IVeskJobModel* model);

QString TimberTypeLongName(TimberType type);
QString SteelTypeLongName(SteelType type);
QString ConcreteTypeLongName(ConcreteType type);

// The library object of the selected item; none without a selection.
template <class T>
T* SelectedItem(const QComboBox* box) {
  return box->currentIndex() < 0 ? nullptr : static_cast<T*>(box->currentData().value<void*>());
}
// Adds an item for Object with Text.
void AddListItem(QComboBox* box, const QString& text, const void* object);
// Selects the item of Object; none when it is not listed.
void SelectListItem(QComboBox* box, const void* object);

// Lists the materials of a library that Offer accepts, in library order or
// sorted by name, and selects the one named Selected.
template <class Library, class Offer>
void FillMaterialList(QComboBox* box, const Library* library, const QString& selected, Offer offer,
                      bool sorted = false) {
  const QSignalBlocker block(box);
  box->clear();
  if (!library) return;
  for (int i = 1; i <= library->numberOfMaterials(); ++i)
    if (auto* m = library->GetMaterial(i); m && offer(*m)) AddListItem(box, m->name(), m);
  if (sorted) box->model()->sort(0);
  SelectListItem(box, selected.isEmpty() ? nullptr : library->GetMaterialByName(selected));
}

// The sizes of a steel or concrete material, Selected chosen.
template <class Material>
void FillSizeList(QComboBox* box, const Material* material, const QString& selected) {
  const QSignalBlocker block(box);
  box->clear();
  if (!material) return;
  for (int i = 1; i <= material->numberOfSizes(); ++i)
    if (auto* s = material->GetSize(i)) AddListItem(box, s->name(), s);
  SelectListItem(box, selected.isEmpty() ? nullptr : material->GetSizeByName(selected));
}

// The grades of a steel or concrete size whose name is not blank.
template <class Size>
void FillGradeList(QComboBox* box, const Size* size, const QString& selected) {
  const QSignalBlocker block(box);
  box->clear();
  if (!size) return;
  for (int i = 1; i <= size->numberOfGrades(); ++i)
    if (auto* g = size->GetGrade(i); g && !g->name().trimmed().isEmpty()) AddListItem(box, g->name(), g);
  SelectListItem(box, selected.isEmpty() ? nullptr : size->GetGradeByName(selected));
}

// A stored name the library lacks leaves its list without a selection. The
// list keeps that name while every list above it (material, then size)
// shows its own stored item or keeps its name: an OK for another change must
// not empty a stored default. A name the user chooses is written as before.

// Whether the list shows Stored, the library's item of its stored name.
bool ShowsStoredItem(const QComboBox* box, const void* stored);
// Whether the list keeps its stored name: nothing is selected while Above
// holds (the list above shows or keeps its stored one).
bool KeepsStoredName(const QComboBox* box, bool above);
// Whether the list shows Stored or keeps its stored name, Above holding.
bool HoldsStoredName(const QComboBox* box, const void* stored, bool above);
// The name a save writes: the stored one the list keeps, else its text.
QString NameToSave(const QComboBox* box, const QString& stored, bool keep);
// Shows a kept name as the list's text while nothing is selected (none when
// not kept); Missing says it is not in the library named ("steel").
void ShowKeptName(QComboBox* box, bool keep, const QString& stored, const QString& library, bool missing = true);
// Whether a size and grade list keep their stored names: the stored
// material is shown, and for the grade the stored size too (or kept).
template <class Library>
std::pair<bool, bool> KeptSizeAndGrade(const Library* library, const QComboBox* material, const QComboBox* size,
                                       const QComboBox* grade, const QString& materialName,
                                       const QString& sizeName) {
  const auto* stored = library ? library->GetMaterialByName(materialName) : nullptr;
  const bool shown = ShowsStoredItem(material, stored);
  return {KeepsStoredName(size, shown),
          KeepsStoredName(grade, shown && HoldsStoredName(size, stored->GetSizeByName(sizeName), true))};
}
// The grades of the size selected in Sizes with Stored chosen, then the
// stored grade shown when Keep() says the list keeps it (plain under a size
// that is not shown: it cannot be looked up).
template <class Size, class Keep>
void FillKeptGradeList(QComboBox* grades, const QComboBox* sizes, const QString& stored, Keep keep,
                       const QString& library) {
  const auto* size = SelectedItem<Size>(sizes);
  FillGradeList(grades, size, stored);
  ShowKeptName(grades, keep(), stored, library, size != nullptr);
}

// Has the items of a library list drawn by the common library-combo drawing
// (items that are not preferred on the settings' NonPreferredSizeColor).
void DrawAsLibraryList(QComboBox* box, const VeskSystemDataClass* settings);

// A timber material's grades of its own in-grade kind, or the codes of a
// manufactured material.
void FillTimberGradeList(QComboBox* box, const TimberMaterialClass* material, const QString& selected);
void FillTimberCodeList(QComboBox* box, const TimberMaterialClass* material, const QString& selected);

// A timber material's depths and widths as plain numbers, the ones closest
// to the stored texts selected. With PreferredOnly only preferred sizes and
// the selected one are listed, and widths follow the preferred widths of the
// selected depth when it has any. Sizes that are not preferred are drawn on
// NonPreferredSizeColor, widths preferred for the depth on
// PreferredWidthSizeColor.
void FillTimberDepthList(QComboBox* box, const TimberMaterialClass* material, const QString& stored,
                         const VeskSystemDataClass* settings);
void FillTimberWidthList(QComboBox* box, const TimberMaterialClass* material, const QComboBox* depths,
                         const QString& stored, const VeskSystemDataClass* settings);
