#include "VeskShellServices.h"

#include "VeskMessageForm.h"
#include "VeskProgressForm.h"

namespace {
VeskWidgetMessageService gMessageService;
VeskWidgetProgressWindowService gProgressService;
}  // namespace

void InstallWidgetMessageServices() {
  InstallVeskMessageService(&gMessageService);
  InstallVeskProgressWindowService(&gProgressService);
}

void RemoveWidgetMessageServices() {
  InstallVeskMessageService(nullptr);
  InstallVeskProgressWindowService(nullptr);
}
