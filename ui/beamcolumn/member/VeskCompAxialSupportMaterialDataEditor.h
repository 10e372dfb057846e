#pragma once
// "Axial support base plate material data details editor": the base plate
// under the axial support of a column, a sawn timber piece or a flat steel
// plate of the job's libraries, and its length. The dialog snapshots the
// axial support that owns the plate, whoever opened it, so Cancel puts that
// plate back; OK is one member step on the module's stack.
#include <QComboBox>
#include <QList>
#include <QRadioButton>
#include <QStackedWidget>

#include "VeskCompSectionDataEditor.h"

class DepthDimensionClass;
class SteelMaterialClass;
class SteelMaterialGradeClass;
class SteelMaterialSizeClass;
class TimberGradeClass;
class TimberMaterialClass;
class VeskCompAxialSupportMaterialDataClass;
class VeskMaterialCollectionClass;
class WidthDimensionClass;

// How a library list item is drawn.
enum class CompBasePlateItemLook { Normal, NotPreferred, PreferredForDepth };

class TFormVeskCompAxialSupportMaterialDataEditor : public TFormVeskCompSectionDataEditor {
  Q_OBJECT
 public:
  explicit TFormVeskCompAxialSupportMaterialDataEditor(QWidget* parent = nullptr);

  // Set before InitialiseData; none takes the current mark's axial
  // support's plate.
  VeskCompAxialSupportMaterialDataClass* axialSupportMaterialData = nullptr;
  void InitialiseControls() override;

  // The lists without a window. preferredOnly is the settings'
  // ShowPreferredDimensions; the item in use is always listed.
  static QList<TimberMaterialClass*> TimberMaterials(const VeskMaterialCollectionClass* libraries);
  static QList<SteelMaterialClass*> SteelMaterials(const VeskMaterialCollectionClass* libraries);
  static QList<DepthDimensionClass*> Depths(const TimberMaterialClass* material, bool preferredOnly,
                                            const DepthDimensionClass* inUse);
  // pruned: after a width was chosen, widths whose own preference is off go
  // too (besides those not preferred for a depth that has preferred widths).
  static QList<WidthDimensionClass*> Widths(const TimberMaterialClass* material, const DepthDimensionClass* depth,
                                            bool preferredOnly, const WidthDimensionClass* inUse,
                                            bool pruned = false);
  static QList<TimberGradeClass*> Grades(const TimberMaterialClass* material, bool preferredOnly,
                                         const TimberGradeClass* inUse);
  static QList<SteelMaterialSizeClass*> Sizes(const SteelMaterialClass* material, bool preferredOnly,
                                              const SteelMaterialSizeClass* inUse);
  static QList<SteelMaterialGradeClass*> SteelGrades(const SteelMaterialSizeClass* size);
  static CompBasePlateItemLook WidthLook(const WidthDimensionClass* width, const DepthDimensionClass* depth);

  void rbClick();
  void cbMaterialListChange();
  void cbDepthChange();
  void cbWidthChange();
  void cbTimberGradeChange();
  void cbSizeChange();
  void cbSteelGradeChange();

  QRadioButton *rbTimber = nullptr, *rbSteel = nullptr;
  QComboBox* cbMaterialList = nullptr;
  QStackedWidget* pcMain = nullptr;
  QWidget *tsTimber = nullptr, *tsSteel = nullptr;
  QComboBox *cbDepth = nullptr, *cbWidth = nullptr, *cbTimberGrade = nullptr;
  QComboBox *cbSize = nullptr, *cbSteelGrade = nullptr;
  QLineEdit* ebLength = nullptr;

  // The material shown in the list: a timber or a steel one, or none.
  TimberMaterialClass* shownTimber() const { return p_ShownTimber; }
  SteelMaterialClass* shownSteel() const { return p_ShownSteel; }

 private:
  bool PreferredOnly() const;
  void FillMaterialList();
  void FillPageLists();
  void FillWidths(bool pruned);
  void ShowPage();

  TimberMaterialClass* p_ShownTimber = nullptr;
  SteelMaterialClass* p_ShownSteel = nullptr;
};

bool RunCompAxialSupportMaterialDataEditor(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);
