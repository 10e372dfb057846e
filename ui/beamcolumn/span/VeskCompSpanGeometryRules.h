#pragma once
// What the span geometry frame does to the current beam/column mark, with no
// widget: the checks of typed span texts, spacing and pitch, the commands on
// the module's undo controller, the first-entry materials, the control an
// input-check code points to and the guarded opening of a frame model's
// source file. The frame and its tests drive it alike.
#include <QString>

class IVeskJobModel;
class TController;
class VeskCompFrameModelClass;
class VeskCompMemberClass;
class VeskCompModelClass;
class VeskInputCheckSet;
class VeskSystemDataClass;

class VeskCompSpanGeometryRules {
 public:
  // The longest span either way, mm; longer texts would lay out without end.
  static constexpr double MaximumSpan = 200000;
  static constexpr int MaximumSpanTextLength = 80;
  static constexpr double MaximumPitch = 60;  // degrees either way

  VeskCompSpanGeometryRules(IVeskJobModel* jobModel, VeskSystemDataClass* settings, TController& undo);

  VeskCompModelClass* compModel() const;
  VeskCompMemberClass* member() const;  // the current mark; none without
  static bool IsFrameMember(const VeskCompMemberClass* m);
  static bool IsDraftMember(const VeskCompMemberClass* m);

  // ---- span texts ----
  // While typing: a text other than the stored one must be a span text
  // whose spans all stay within MaximumSpan.
  bool ValidEntry(bool xAxis, const QString& entry) const;
  enum class Exit { Unchanged, Applied, Refused };
  // Leaving a span box: a valid text that differs (not only in case) is
  // applied; any other text that differs is refused with its message
  // (SpanTextMessage, or SpanLimitMessage beyond the limit).
  Exit LeaveSpanBox(bool xAxis, const QString& entry, QString* message);
  static QString SpanTextMessage(bool xAxis, const QString& entry);
  // One command of the axis's text, then the spans' first materials,
  // current span, restraints and rigid data.
  void ApplySpanText(bool xAxis, const QString& text);
  // "Apply same span" clicked; yText is the Y box, filled with the X text
  // when it was empty and applied.
  void SetApplySameSpan(bool on, QString& yText);
  void SetIsColumn(bool column);

  // ---- spacing: one command per visit of the box ----
  void EnterSpacing();
  // A spin click: the member follows at once, with no command.
  void StepSpacing(int mm);
  // Leaving: a value other than the one on entry is one command from it.
  bool LeaveSpacing(int mm);

  // ---- pitch ----
  // A finite value within MaximumPitch that differs by more than 1e-6 is
  // set through one command; anything else is refused with the message.
  Exit LeavePitch(const QString& text, QString* message);
  static QString PitchMessage();
  static QString SpanLimitMessage();

  void SetCrossSectionSize(const QString& text);

  // ---- focus after a failed input check ----
  enum class Focus { None, XAxis, YAxis, Spacing };
  Focus FocusFor(const VeskInputCheckSet& codes) const;

  // ---- frame models ----
  // The frame member's frame model (its source member's for a geometry
  // alternative); none for other marks.
  VeskCompFrameModelClass* memberFrameModel() const;
  // The file is handed to the desktop only when it is an existing regular
  // file of the kind the model's reader takes; else false and why.
  static bool CanViewSourceFile(const VeskCompFrameModelClass& frame, QString* message);
  // Hands it to the desktop's open verb after the check.
  bool ViewSourceFile(QString* message) const;

 private:
  void GiveFirstMaterials(bool xAxis, bool xWasEmpty, bool yWasEmpty);
  // The base plate of a steel column whose materials were copied from Last.
  void GiveCopiedBasePlate(VeskCompMemberClass& m, VeskCompMemberClass& last);
  void FixUpAxisMaterial(bool xAxis);

  IVeskJobModel* p_JobModel;
  VeskSystemDataClass* p_Settings;
  TController& p_Undo;
  int p_SpacingOnEntry = 0;
  bool p_SpacingEntered = false;
};
