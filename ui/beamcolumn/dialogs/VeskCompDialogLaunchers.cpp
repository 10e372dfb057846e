#include "VeskCompDialogLaunchers.h"

#include <array>

#include "VeskCompInputEditor.h"
#include "VeskSystemData.h"
#include "VeskTextUtils.h"

namespace {
std::array<VeskCompDialogLauncher, VeskCompDialogCount>& CompDialogLaunchers() {
  static std::array<VeskCompDialogLauncher, VeskCompDialogCount> launchers;
  return launchers;
}
std::array<VeskCompHostLauncher, VeskCompDialogCount>& CompHostLaunchers() {
  static std::array<VeskCompHostLauncher, VeskCompDialogCount> launchers;
  return launchers;
}
}  // namespace

void RegisterCompDialog(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher) {
  CompDialogLaunchers()[size_t(dialog)] = std::move(launcher);
  CompHostLaunchers()[size_t(dialog)] = nullptr;
}

VeskCompDialogHost CompDialogHostOf(TFrameVeskCompInputEditor& editor) {
  VeskCompDialogHost host;
  host.owner = &editor;
  host.job = editor.veskJob();
  host.model = editor.jobModel();
  host.settings = editor.settings();
  host.dimmer = [&editor](bool on) {
    if (on)
      editor.ShowDimmer();
    else
      editor.ReleaseDimmer();
  };
  return host;
}

void RegisterCompHostDialog(VeskCompDialogSet dialog, VeskCompHostLauncher launcher,
                            VeskCompDialogLauncher overEditor) {
  if (!overEditor && launcher)
    overEditor = [launcher](TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
      return launcher(CompDialogHostOf(editor), mark);
    };
  CompDialogLaunchers()[size_t(dialog)] = launcher ? std::move(overEditor) : VeskCompDialogLauncher();
  CompHostLaunchers()[size_t(dialog)] = std::move(launcher);
}

bool HasCompHostDialog(VeskCompDialogSet dialog) { return bool(CompHostLaunchers()[size_t(dialog)]); }

bool RunCompDialog(VeskCompDialogSet dialog, const VeskCompDialogHost& host, VeskCompMemberClass* mark) {
  const VeskCompHostLauncher launcher = CompHostLaunchers()[size_t(dialog)];
  return launcher && host.owner ? launcher(host, mark) : false;
}

bool HasCompDialog(VeskCompDialogSet dialog) { return bool(CompDialogLaunchers()[size_t(dialog)]); }

bool RunCompDialog(VeskCompDialogSet dialog, TFrameVeskCompInputEditor& editor, VeskCompMemberClass* mark) {
  // A copy: the dialog may plug itself out while it runs.
  const VeskCompDialogLauncher launcher = CompDialogLaunchers()[size_t(dialog)];
  return launcher ? launcher(editor, mark) : false;
}

bool CanRunCompDialog(VeskCompDialogSet dialog, const TFrameVeskCompInputEditor* editor, const VeskCompDialogOver& over) {
  return editor ? HasCompDialog(dialog) : bool(over);
}

bool RunCompDialog(VeskCompDialogSet dialog, TFrameVeskCompInputEditor* editor, const VeskCompDialogOver& over,
                   VeskCompMemberClass* mark) {
  if (!mark) return false;
  if (editor) return RunCompDialog(dialog, *editor, mark);
  return over ? over(*mark) : false;
}

VeskCompDialogRegistration::VeskCompDialogRegistration(VeskCompDialogSet dialog, VeskCompDialogLauncher launcher)
    : p_Dialog(dialog),
      p_Previous(CompDialogLaunchers()[size_t(dialog)]),
      p_PreviousHost(CompHostLaunchers()[size_t(dialog)]) {
  RegisterCompDialog(dialog, std::move(launcher));
}

VeskCompDialogRegistration::VeskCompDialogRegistration(VeskCompDialogSet dialog, VeskCompHostLauncher launcher, int)
    : p_Dialog(dialog),
      p_Previous(CompDialogLaunchers()[size_t(dialog)]),
      p_PreviousHost(CompHostLaunchers()[size_t(dialog)]) {
  RegisterCompHostDialog(dialog, std::move(launcher));
}

VeskCompDialogRegistration::~VeskCompDialogRegistration() {
  CompDialogLaunchers()[size_t(p_Dialog)] = std::move(p_Previous);
  CompHostLaunchers()[size_t(p_Dialog)] = std::move(p_PreviousHost);
}

bool OpenCompMemberPicture(TFrameVeskCompInputEditor& editor) {
  const VeskSystemDataClass* s = editor.settings();
  if (!s || !VeskSameText(s->applicationName(), QStringLiteral("VESKcomp"))) return false;
  VeskCompMemberClass* mark = editor.currentCompMember();
  if (!mark || !RunCompDialog(VeskCompDialogSet::MemberDrawing, editor, mark)) return false;
  editor.RefreshDrawings();
  return true;
}
