#pragma once
// The module launcher: starts a design module's window inside the running
// process from the suite window or another module window. The modules are
// the rows of the job's module table (JobModuleTable, VeskJobModules.h); a
// module takes part by registering the factory of its window. Rows without
// a window start nothing and their buttons and run items stay disabled.
#include <QString>

#include <functional>
#include <memory>

class TFormVeskMainApplicationProxy;
class TFormVeskMainProxy;

using VeskModuleWindowFactory = std::function<std::unique_ptr<TFormVeskMainApplicationProxy>()>;

// Plugs the window of a module of the table in (an empty factory takes it
// out); false for a name the table does not know.
bool RegisterModuleWindow(const QString& applicationName, VeskModuleWindowFactory factory);
bool HasModuleWindow(const QString& applicationName);

// A module window registered for the life of a scope (tests, plug-ins).
class VeskModuleWindowRegistration {
 public:
  VeskModuleWindowRegistration(QString applicationName, VeskModuleWindowFactory factory);
  ~VeskModuleWindowRegistration();
  VeskModuleWindowRegistration(const VeskModuleWindowRegistration&) = delete;
  VeskModuleWindowRegistration& operator=(const VeskModuleWindowRegistration&) = delete;

 private:
  QString p_Name;
};

// Starts the module named ModuleName (ignoring case) from the window From
// and returns once its window has closed: hands it the settings, the job
// road, the job and the job model, hides From meanwhile, takes the data
// back, applies the updates a module closed with OK leaves to another one,
// saves the settings and shows From again. A button drag's release starts
// nothing and clears the drag.
void RunModule(TFormVeskMainProxy& from, const QString& moduleName);
