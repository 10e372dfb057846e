#pragma once
// The span material frame's buttons and preview-menu entries that open the
// dialogs on a span's section, without the frame's window: when each is
// enabled, what it hands to its dialog, what follows OK and Cancel, and the
// dialog the data validation codes open after a calculation. The dialogs
// come through the beam/column launcher table; a row not plugged in leaves
// its button disabled and its code opens nothing. In a form opened from
// another window (the framing plan's marks) the dialogs plugged in for any
// host open over the form and belong to its one step. The library editors,
// the material list order and automatic selection are among them; their OK
// writes the library file, a save of its own that the form's Cancel and
// Undo keep, over the plan as in the module window (the mark goes back to
// its choice by name, or to its size before the search).
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "VeskCommonTypes.h"
#include "VeskCompDialogLaunchers.h"

class IVeskJobModel;
class ConcreteMaterialClass;
class ConcreteMaterialSizeClass;
class ManufacturedCodeClass;
class MemberSpanSteelDataClass;
class MemberSpanTimberDataClass;
class QObject;
class QWidget;
class SteelMaterialClass;
class SteelMaterialSizeClass;
class TFrameVeskCompInputEditor;
class TimberGradeClass;
class TimberMaterialClass;
class VeskCompMaterialDataClass;
class VeskMaterialClass;
class VeskMaterialDataClass;
class VeskCompMemberClass;
class VeskCompMemberSpanClass;
class VeskCompModelClass;
class VeskInputCheckSet;
class VeskObjectClass;
class VeskSystemDataClass;
class VeskTimberLaminationClass;

enum class CompSectionButton {
  Lamination,
  CrossingData,
  FaciaData,
  Holes,
  MemberNotch,
  CurvedBeam,
  TimberReinforcement,
  Haunch,
  Taper,         // the timber pages
  SteelCope,
  ConcreteCope,
  ConcreteReinforcement,
  Dynamics,
  ConcreteData,
  DesignFactors,
  TimberTreatment,
  SteelTreatment,
  ConcreteTreatment,
  BuildUpSection,  // preview menu
  SelectCADFile,   // preview menu
  ClearCADFile,    // preview menu
  AutoSelectSingle,
  AutoSelectMulti,
  TimberProperties,
  SteelProperties,
  ConcreteProperties,
  MaterialListOrder,  // material list menu
};

// What the frame hands to the section dialog it opens, and what a library
// or lamination dialog hands back. Set afresh before every opening; the
// dialog's launcher reads it.
struct VeskCompSectionHandOver {
  bool isCrossing = true;     // crossing data (true) or facia data
  int materialType = 0;       // cope and taper: 0 timber, 1 steel, 2 concrete; list order
  int spanMaterialType = 0;   // treatments: 0 timber, 1 steel, 2 concrete
  VeskTimberLaminationClass* lamination = nullptr;  // in and out
  MemberSpanSteelDataClass* steelData = nullptr;    // built-up sections
  MemberSpanTimberDataClass* timberData = nullptr;
  // Library entry editors (in: the span's choice; out: the choice after).
  VeskObjectClass* materialCollection = nullptr;
  TimberMaterialClass* timberMaterial = nullptr;
  TimberGradeClass* timberGrade = nullptr;
  ManufacturedCodeClass* timberCode = nullptr;
  int markDesignMethod = 0;
  SteelMaterialClass* steelMaterial = nullptr;
  SteelMaterialSizeClass* steelSize = nullptr;
  ConcreteMaterialClass* concreteMaterial = nullptr;
  ConcreteMaterialSizeClass* concreteSize = nullptr;
};
VeskCompSectionHandOver& CompSectionHandOver();

// The member kinds whose section dialogs edit the current span's data
// (a frame member edits its own, which comes first).
bool CompSpanKind(MemberTypeSet kind);
// The material data's choice of a family (0 timber, 1 steel, 2 concrete)
// and the library material that choice names.
VeskMaterialDataClass* FamilyData(const VeskCompMaterialDataClass& d, int family);
const VeskMaterialClass* FamilyMaterial(const VeskCompMaterialDataClass& d, int family);

// The frame's own steps a dialog's result leads to; each may stay empty.
struct VeskCompSpanFrameSteps {
  std::function<void()> validateAndRefresh;
  std::function<void()> setControlsDisplay;
  std::function<void()> applyNumberOfLimits;
  std::function<void()> fillMaterialPage;  // ends with validateAndRefresh
  std::function<void()> showSpan;
  std::function<void()> refreshPreviewPanels;  // panels and menu captions
  std::function<void()> redraw;
  std::function<void()> refreshSortMenu;
  std::function<void()> refillMaterialList;  // the data's material kept selected
  std::function<void(bool on)> dimmer;
  // The drawing-file chooser (file in and out, mark name); nothing is
  // chosen without one.
  std::function<bool(QString& fileName, const QString& markName)> chooseCADFile;
};

class VeskCompSpanSectionDialogs {
 public:
  // The editor the launchers open over; without one only the host rows
  // open, over `over` (its model and settings are the ones below), and
  // without either nothing opens.
  TFrameVeskCompInputEditor* editor = nullptr;
  std::optional<VeskCompDialogHost> over;
  IVeskJobModel* jobModel = nullptr;
  VeskSystemDataClass* settings = nullptr;
  QObject* owner = nullptr;  // of the messages
  VeskCompSpanFrameSteps steps;

  // The objects the frame edits, found anew from the job model each time.
  VeskCompModelClass* compModel() const;
  VeskCompMemberClass* currentMember() const;
  // The member itself for a frame member, its source for a frame-geometry
  // alternative; none otherwise.
  VeskCompMemberClass* frameMember() const;
  VeskCompMemberSpanClass* currentSpan() const;
  VeskCompMaterialDataClass* currentMaterialData() const;

  // The launcher row a button opens; none for the drawing-file entries.
  static std::optional<VeskCompDialogSet> DialogOf(CompSectionButton button);
  // The validation code a guarded button watches; -1 for the others.
  static int GuardCode(CompSectionButton button);
  // The data validation codes of a library entry editor.
  static QList<int> LibraryCodes(CompSectionButton button);
  // The button the first matching code opens, in the pop-up's order; the
  // cope or taper follows the material type. None when no code matches.
  static std::optional<CompSectionButton> PopUpButton(const VeskInputCheckSet& codes, SpanMaterialTypeSet type);
  // The message refusing a cope or taper on too shallow a section; empty
  // when the dialog may open.
  static QString CopeDepthMessage(const VeskCompMaterialDataClass& data);

  bool Enabled(CompSectionButton button) const;
  // Opens the button's dialog (or chooser) and follows up its result; true
  // after OK. Nothing opens while the button is disabled.
  bool Run(CompSectionButton button);
  // After each calculation of the current member: while AutoPopUpEditor is
  // on, the dialog of the first recorded code opens, as its button does.
  void UpdateOnMaterialValidation();

 private:
  bool RowEnabled(CompSectionButton button) const;
  bool Plugged(VeskCompDialogSet dialog) const;
  bool Open(VeskCompDialogSet dialog);
  bool RunGuarded(CompSectionButton button, const std::function<void()>& afterOK);
  bool RunLibraryEditor(CompSectionButton button);
  bool RunMaterialListOrder();
  bool RunSelectCADFile();
  void ClearCADFile();
  bool RunBuildUp();
  void PrepareHandOver(CompSectionButton button);
  void UpdateAlternativeMaterial() const;
  void MarkValidateMaterials() const;
  void Step(const std::function<void()>& step) const;
};

// The chosen drawing file onto the material: its folder with the separator
// and its name. False, changing nothing, when the file is not there.
bool ApplyCrossSectionFile(VeskCompMaterialDataClass& data, const QString& fileName);

// The drawing-file chooser over the owner, captioned with the mark: true
// with the file name taken when the user accepts, else the name is kept.
bool ChooseCompCADFile(QWidget* owner, VeskObjectClass* job, IVeskJobModel* model, VeskSystemDataClass* settings,
                       QString& fileName, const QString& markName);
