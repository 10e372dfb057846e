#include "VeskBracingDialogLaunchers.h"

#include <array>

namespace {
std::array<VeskBracingDialogLauncher, VeskBracingDialogCount>& Launchers() {
  static std::array<VeskBracingDialogLauncher, VeskBracingDialogCount> launchers;
  return launchers;
}
}  // namespace

void RegisterBracingDialog(VeskBracingDialogSet dialog, VeskBracingDialogLauncher launcher) {
  Launchers()[size_t(dialog)] = std::move(launcher);
}

bool HasBracingDialog(VeskBracingDialogSet dialog) { return bool(Launchers()[size_t(dialog)]); }

VeskBracingDialogLauncher BracingDialogLauncher(VeskBracingDialogSet dialog) { return Launchers()[size_t(dialog)]; }

VeskBracingDialogRegistration::VeskBracingDialogRegistration(VeskBracingDialogSet dialog,
                                                             VeskBracingDialogLauncher launcher)
    : p_Dialog(dialog), p_Before(BracingDialogLauncher(dialog)) {
  RegisterBracingDialog(dialog, std::move(launcher));
}

VeskBracingDialogRegistration::~VeskBracingDialogRegistration() { RegisterBracingDialog(p_Dialog, std::move(p_Before)); }
