// The footing editor's entries record nothing until the footing's edit
// commands are in the module.
#include "DodeDizuInputEditor.h"

void TFrameDodeDizuInputEditor::ConnectEntries() {}

bool TFrameDodeDizuInputEditor::eventFilter(QObject* watched, QEvent* event) {
  return TFrameVeskInputEditor::eventFilter(watched, event);
}
