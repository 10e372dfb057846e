#pragma once
// The one table through which the beam/column editor reaches the member
// dialogs of the member-dialog and span-editor subsystems. A dialog plugs in
// by registering its launcher; until then its commands stay present but
// disabled and the automatic pop-up of the calculation road opens nothing.
// A dialog that needs no more of the editor than a window to open over,
// the job, its model and settings plugs in once as a host launcher: it then
// opens over the editor and over a form opened from another window alike.
#include <functional>
#include <type_traits>

class IVeskJobModel;
class QWidget;
class TFrameVeskCompInputEditor;
class VeskCompMemberClass;
class VeskObjectClass;
class VeskSystemDataClass;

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

// An empty launcher takes the dialog out. A launcher for the editor alone
// takes the dialog out of the host row too.
void RegisterCompDialog(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher);
bool HasCompDialog(VeskCompDialogSet dialog);
// False without opening anything when the dialog is not plugged in.
bool RunCompDialog(VeskCompDialogSet dialog, TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark);

// What a host launcher opens its dialog with: the editor's own, or a form's
// over another window (the dialog then belongs to that form's one step).
struct VeskCompDialogHost {
  QWidget* owner = nullptr;
  VeskObjectClass* job = nullptr;
  IVeskJobModel* model = nullptr;
  VeskSystemDataClass* settings = nullptr;
  // Dims the window behind while the dialog runs; may stay empty.
  std::function<void(bool on)> dimmer;
  void Dim(bool on) const {
    if (dimmer) dimmer(on);
  }
};
VeskCompDialogHost CompDialogHostOf(TFrameVeskCompInputEditor& editor);

using VeskCompHostLauncher = std::function<bool(const VeskCompDialogHost& host, VeskCompMemberClass* mark)>;
// Fills the dialog's editor row and its host row: over the editor the
// launcher opens on the editor's host, unless an editor launcher of its own
// is given (one that follows the dialog with the editor's calculation road).
void RegisterCompHostDialog(VeskCompDialogSet dialog, VeskCompHostLauncher launcher,
                            VeskCompDialogLauncher overEditor = {});
bool HasCompHostDialog(VeskCompDialogSet dialog);
bool RunCompDialog(VeskCompDialogSet dialog, const VeskCompDialogHost& host, VeskCompMemberClass* mark);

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

// A launcher plugged in for the life of a scope (tests); the rows before it
// come back afterwards.
class VeskCompDialogRegistration {
 public:
  VeskCompDialogRegistration(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher);
  // A host launcher fills both rows ("{}" stays the editor row's empty one).
  template <class Launcher>
    requires std::is_invocable_r_v<bool, Launcher&, const VeskCompDialogHost&, VeskCompMemberClass*>
  VeskCompDialogRegistration(VeskCompDialogSet dialog, Launcher launcher)
      : VeskCompDialogRegistration(dialog, VeskCompHostLauncher(std::move(launcher)), 0) {}
  ~VeskCompDialogRegistration();
  VeskCompDialogRegistration(const VeskCompDialogRegistration&) = delete;
  VeskCompDialogRegistration& operator=(const VeskCompDialogRegistration&) = delete;

 private:
  VeskCompDialogRegistration(VeskCompDialogSet dialog, VeskCompHostLauncher launcher, int);
  VeskCompDialogSet p_Dialog;
  VeskCompDialogLauncher p_Previous;
  VeskCompHostLauncher p_PreviousHost;
};
