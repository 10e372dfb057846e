#pragma once
// The suite's and module windows' "PDF editor...", "CAD editor..." and
// "Spreadsheet editor...": the
// editors live above this library and register themselves at start-up; a
// window offers the entry only once its editor is registered. They open
// with no file and change files on disk only.
#include <functional>

class QWidget;
class VeskSystemDataClass;

enum class VeskFileEditorKind { PDF, CAD, Spreadsheet };
using VeskFileEditorRunner = std::function<void(QWidget* owner, VeskSystemDataClass* settings)>;

void SetVeskFileEditor(VeskFileEditorKind kind, VeskFileEditorRunner runner);
bool HasVeskFileEditor(VeskFileEditorKind kind);
// Nothing when none is registered.
void RunVeskFileEditor(VeskFileEditorKind kind, QWidget* owner, VeskSystemDataClass* settings);
