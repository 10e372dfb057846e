#pragma once
// The steel data frames of a joint without their windows: which section a
// frame edits (the member's column, the joint's rafter, cleat or one of its
// haunches), the steel families it lists, whether the section can be
// chosen here at all, the library lists, one command for each choice, the
// haunch's own entries and the steel library editor's run.
#include <QList>
#include <QString>
#include <vector>

#include "ConnectPartEdits.h"
#include "VeskCommonTypes.h"

class HaunchSteelDataClass;
class SteelDataClass;
class SteelMaterialClass;
class SteelMaterialGradeClass;
class SteelMaterialSizeClass;
class VeskSystemDataClass;

class TConnectSteelDataEdits : public TConnectPartEdits {
 public:
  enum class Kind { Column, Rafter, Cleat, ColumnHaunch, RafterHaunch };
  void setKind(Kind kind) { p_Kind = kind; }
  Kind kind() const { return p_Kind; }
  // 0 for the column, 1 for the rafter and cleat, 2 for a haunch: which
  // other frames refresh after the library editor.
  int steelDataKind() const;

  // The section edited, none without its member or joint. The column and
  // rafter may be sections taken from beam/column members.
  SteelDataClass* steelData() const;
  HaunchSteelDataClass* haunch() const;
  // The families the frame lists.
  const std::vector<SteelType>& Families() const;
  // The section is the member's or joint's own, not one taken from a
  // beam/column member; a haunch can always be chosen.
  bool CanEditSteelData() const;
  // Material, size and grade lists take entries.
  bool listsEnabled() const;

  // The job's steel materials of the frame's families, in the library's
  // order; the sizes of the section's material (only the preferred ones
  // and the current one when asked); the grades of its size.
  QList<SteelMaterialClass*> Materials() const;
  QList<SteelMaterialSizeClass*> Sizes(bool preferredOnly) const;
  QList<SteelMaterialGradeClass*> Grades() const;

  // ---- choices: one command each, then the event ----
  // A material undoes together with the size and grade it brought.
  void ChooseMaterial(SteelMaterialClass* material);
  // A size undoes with its grade.
  void ChooseSize(SteelMaterialSizeClass* size);
  void ChooseGrade(SteelMaterialGradeClass* grade);

  // ---- a haunch's own entries ----
  enum Field { EndDepth, HaunchLength };
  static TVeskNumberRule RuleOf(Field field);
  std::int32_t Shown(Field field) const;
  // In range one command and the event; out of range the message and the
  // stored value to be shown again, no command and no event.
  TVeskNumberRule::Exit LeaveEntry(Field field, const QString& text);
  void SetApplyBottom(bool on);

  // ---- the steel library editor ("Properties") ----
  bool propertiesEnabled() const;
  // Before it opens: the settings' pop-up and message switches are kept
  // and the model keeps its links by name.
  void BeforeSteelEditor(VeskSystemDataClass* settings);
  // After it closed. OK: the links are found again by name, the members
  // check their sections again and take the changed library; an own
  // section takes the material and size left in the editor as one command.
  // Any other close: the links are found again by name. The pop-up stays
  // off, and the messages too where the library's checks failed, while the
  // frames refresh.
  void AfterSteelEditor(bool ok, SteelMaterialClass* material, SteelMaterialSizeClass* size);
  // After the refresh: both switches as they were before the editor.
  void EndSteelEditor();

 private:
  struct Kinds {
    VeskUndoRedoEditTypeSet material, size, grade;
  };
  Kinds kinds() const;
  Kind p_Kind = Kind::Column;
  VeskSystemDataClass* p_Settings = nullptr;
  bool p_AutoPopUpEditor = true, p_ShowValidationError = true;
  QString p_NamesBeforeEditor;
};
