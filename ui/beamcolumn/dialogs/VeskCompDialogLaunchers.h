#pragma once
// The one table through which the beam/column editor reaches the member
// dialogs of the member-dialog and span-editor subsystems. A dialog plugs in
// by registering its launcher; until then its commands stay present but
// disabled and the automatic pop-up of the calculation road opens nothing.
#include <functional>

class TFrameVeskCompInputEditor;
class VeskCompMemberClass;

enum class VeskCompDialogSet {
  MemberRestraints,
  MemberSupports,
  LoadCombinationFactors,
  MemberRigidData,
  MemberSpanCuttingPlane,
  FrameModels,
  FrameModelEditor,
  NaturalFrequency,
  WebStiffnerDimensions,
  NewMember,
  CopyMember,
  MultiAlternativeSize,
  MemberDrawing,
  SpanMaterial,
  SupportMaterial,
  AxialSupportBasePlate,
  // The library of load combination headings ("Set headings").
  LoadHeadings,
  // The simplified screen's steps.
  ScheduleNotes,
  SpanGeometry,
  MemberLoads,
  SteelSectionBuildUp,
  // The section dialogs of the span material frame (SteelSectionBuildUp
  // and NaturalFrequency above serve it too).
  TimberLamination,
  CrossingData,  // crossing members and facias alike
  MemberHoles,
  MemberNotches,
  CurvedBeam,
  TimberReinforcement,
  Haunch,
  CopeTaper,
  ConcreteReinforcement,
  SpanConcreteData,
  SteelDesignFactors,
  MaterialTreatment,
  TimberSectionBuildUp,
  AutoSelect,
  AutoMultiSelect,
  TimberMaterialEditor,
  SteelMaterialEditor,
  ConcreteMaterialEditor,
  MaterialListOrder,
};
inline constexpr int VeskCompDialogCount = int(VeskCompDialogSet::MaterialListOrder) + 1;

// Opens the dialog on the mark over the editor; true when it closed with OK.
using VeskCompDialogLauncher = std::function<bool(TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark)>;

// An empty launcher takes the dialog out.
void RegisterCompDialog(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher);
bool HasCompDialog(VeskCompDialogSet dialog);
// False without opening anything when the dialog is not plugged in.
bool RunCompDialog(VeskCompDialogSet dialog, TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);

// A form opened without the editor (over another window) may still open a
// dialog that needs only the job, through its own opener on the mark; an
// empty opener leaves the dialog off there.
using VeskCompDialogOver = std::function<bool(VeskCompMemberClass& mark)>;
bool CanRunCompDialog(VeskCompDialogSet dialog, const TFrameVeskCompInputEditor* editor, const VeskCompDialogOver& over);
bool RunCompDialog(VeskCompDialogSet dialog, TFrameVeskCompInputEditor* editor, const VeskCompDialogOver& over,
                   VeskCompMemberClass* mark);

// A double click on a screen's member picture: the full-screen picture of
// the current mark, only while the beam/column module runs; the screen's
// pictures are redrawn after it. False when nothing opened.
bool OpenCompMemberPicture(TFrameVeskCompInputEditor& editor);

// A launcher plugged in for the life of a scope (tests); the one before it
// comes back afterwards.
class VeskCompDialogRegistration {
 public:
  VeskCompDialogRegistration(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher);
  ~VeskCompDialogRegistration();
  VeskCompDialogRegistration(const VeskCompDialogRegistration&) = delete;
  VeskCompDialogRegistration& operator=(const VeskCompDialogRegistration&) = delete;

 private:
  VeskCompDialogSet p_Dialog;
  VeskCompDialogLauncher p_Previous;
};
