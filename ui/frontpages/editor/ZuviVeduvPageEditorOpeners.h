#pragma once
// Where the page editor opens from below this library: every module
// window's "Add extra form...", on the module's own pages, saved through the
// module window's save.
class TFormVeskMainApplicationProxy;

void RunExtraFormsEditor(TFormVeskMainApplicationProxy& window);
void RegisterPageEditorOpeners();
