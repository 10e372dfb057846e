#include "ZuviVeduvPageEditorOpeners.h"

#include "VeskMainApplicationProxy.h"
#include "ZuviVeduvPageEditor.h"

void RunExtraFormsEditor(TFormVeskMainApplicationProxy& window) {
  TFormZuviVeduvPageEditor editor(&window);
  editor.applicationName = window.ApplicationName;
  // The working folder, read back, with its rescue copy: the job folder's
  // file waits for the job's own save.
  editor.saveModule = [&window] { return window.SaveToWorkingDirectory(); };
  editor.layoutFolder = window.SystemPath;
  editor.InitialiseData(window.veskJob, window.veskModel(), window.GetCurrentSystemData());
  editor.exec();
  window.UpdateMenuItems();
}

void RegisterPageEditorOpeners() { SetVeskExtraFormsEditor(RunExtraFormsEditor); }
