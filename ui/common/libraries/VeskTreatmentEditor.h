#pragma once
// The treatments of one material family: name, description and four costs.
// Materials link to them by name. The editing rules are a plain class the
// dialog and the tests share.
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>

#include "VeskLibraryDialog.h"

class TVeskCellGrid;
class VeskTreatmentClass;

class VeskTreatmentListEditing {
 public:
  explicit VeskTreatmentListEditing(VeskLibraryOfFamily library) : p_Library(library) {}

  // "T " or the copied treatment's name, "_" and the first free number.
  VeskTreatmentClass* Add();
  VeskTreatmentClass* Copy(VeskTreatmentClass* source);
  void Delete(VeskTreatmentClass* treatment);
  // The refusal of a name (trimmed), empty when it is taken.
  QString Rename(VeskTreatmentClass* treatment, const QString& text);
  // Costs 0..3: $/m, $/m2, $/m3, $/tonne. A text that is no finite number
  // is refused and the stored cost stays.
  QString SetCost(VeskTreatmentClass* treatment, int cost, const QString& text);
  static double CostOf(const VeskTreatmentClass* treatment, int cost);
  static QString CostText(double value) { return QString::number(value, 'f', 2); }
  // A typed description as stored: line breaks marked, at most 255 characters.
  static QString EncodedDescription(const QString& text);
  bool canSort() const { return p_Library.numberOfTreatments() > 1; }

 private:
  VeskLibraryOfFamily p_Library;
};

// The spelling the grid uses: the checking dialog over texts (corrected
// texts back; an explicit check ends with its message) and the live check
// that marks a cell. Tests put fakes in place of the modal dialog.
struct VeskGridSpelling {
  std::function<QStringList(QWidget* owner, const QStringList& texts, bool explicitCheck)> CheckTexts;
  std::function<bool(const QString& text)> Misspelt;
  static VeskGridSpelling Live();
};

class TFormVeskTreatmentEditor : public TFormVeskLibraryDialog {
  Q_OBJECT
 public:
  explicit TFormVeskTreatmentEditor(QWidget* parent = nullptr);

  TVeskCellGrid* StringGrid = nullptr;
  QPushButton* btnAdd = nullptr;
  QPushButton* btnCopy = nullptr;
  QPushButton* btnDelete = nullptr;
  QPushButton* btnSortAsc = nullptr;
  QPushButton* btnSortDes = nullptr;
  QPushButton* btnSpellCheck = nullptr;
  VeskGridSpelling spelling = VeskGridSpelling::Live();

  void InitialiseControls() override;
  void FillGrid();
  VeskTreatmentClass* GetSelectedTreatment() const;
  void AddTreatment(bool copy);
  void DeleteTreatment();
  void SortTreatments(int order);
  void UpdateActions();
  // Names and descriptions through the spelling dialog; the corrections
  // are stored (a name another treatment holds stays as it was).
  void SpellCheckGrid(bool explicitCheck);
  // Red, underlined names and descriptions where a word is misspelt.
  void MarkMisspeltCells();
  bool CellMarkedMisspelt(int row, int column) const;

 protected:
  void ActionOKExecute() override;
  void DisableEdits() override;

 private:
  void FillTreatmentRow(int row, VeskTreatmentClass* treatment);
  VeskTreatmentListEditing editing() const { return VeskTreatmentListEditing(libraryOfFamily()); }
};
