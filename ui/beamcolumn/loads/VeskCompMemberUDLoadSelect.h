#pragma once
// The Load Selector: the UD load list one load of the load grid takes its
// values from, and the values of the mark's own lists and of the load's
// "USER" list. One snapshot of the whole mark covers both (Cancel puts it
// back as it opened); OK leaves one mark command on the window's stack.
#include "VeskCellGrid.h"
#include "VeskCompSectionDataEditor.h"

class VeskCompMemberLoadClass;
class VeskCompMemberUDLoadClass;

class TFormVeskCompMemberUDLoadSelect : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompMemberUDLoadSelect(QWidget* parent = nullptr);

  // Set before InitialiseData.
  VeskCompMemberClass* veskCompMember = nullptr;
  VeskCompMemberLoadClass* currentLoad = nullptr;

  void InitialiseControls() override;
  // The 1-based list rows: the mark's lists, then the load's "USER".
  int numberOfLists() const;
  VeskCompMemberUDLoadClass* ListOfRow(int row) const;
  VeskCompMemberUDLoadClass* selectedList() const;
  void SelectList(int row);

  // ---- the rules of the cells, without a window ----
  static bool IsUserList(const VeskCompMemberUDLoadClass* list);
  // List grid: the type only of "USER", the description of lists not
  // imported; values grid: magnitudes of lists not imported. Locations and
  // "Apply loc." are shown only.
  static bool ListCellEditable(const VeskCompMemberUDLoadClass* list, int column);
  static bool ValueCellEditable(const VeskCompMemberUDLoadClass* list, int column);
  static QString MagnitudeHeading(const VeskCompMemberUDLoadClass* list);
  static QStringList LoadTypes() { return {QStringLiteral("U"), QStringLiteral("P"), QStringLiteral("M")}; }
  static QString MagnitudeMessage() { return QStringLiteral("Value entered is not valid Load magnitude."); }

  // The values grid's popup entries: "RLL" or "WIND" into the current
  // magnitude of the load's own list.
  void PlaceVariable(const QString& variable);
  // Shown only on a magnitude of the "USER" list.
  bool PlaceEntriesShown() const;

  TVeskCellGrid* ListGrid = nullptr;
  TVeskCellGrid* ValuesGrid = nullptr;
  QAction *ActionPlaceRLL = nullptr, *ActionPlaceWind = nullptr;

 protected:
  void ActionOKExecute() override;

 private:
  void FillLists();
  void FillValues();
  TVeskCellVerdict ListCellChanged(const TVeskCellEdit& edit);
  TVeskCellVerdict ValueCellChanged(const TVeskCellEdit& edit);
  bool p_Filling = false;
};

// The selector on the load over the screen; true after OK.
bool RunCompMemberUDLoadSelect(QWidget* parent, IVeskJobModel* model, VeskObjectClass* job,
                               VeskSystemDataClass* settings, VeskCompMemberClass* mark, VeskCompMemberLoadClass* load);
