/*
 * Each command refuses an editor without settings, builds its dialog on the stack and runs it
 * through one shared template. Cancel ends the command with false. After OK the options command
 * may recalculate the marks and the colours command refreshes the editor, while the fonts command
 * has no step of its own to follow.
 */
#include "VeskCompSettingsCommands.h"

#include "VeskCompInputEditor.h"
#include "VeskCompSetUserColors.h"
#include "VeskCompSetUserFonts.h"
#include "VeskCompSystemDataEditor.h"
#include "VeskLibraryLaunchers.h"
#include "VeskSystemData.h"

namespace {
template <class Dialog>
bool RunCompSettingsDialog(Dialog& dialog, TFrameVeskCompInputEditor& editor) {
  // The data goes in before exec, which blocks until the dialog closes.
  dialog.InitialiseData(editor.veskJob(), editor.veskModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted;
}
}  // namespace

bool EditCompSystemOptions(TFrameVeskCompInputEditor& editor, QWidget* owner) {
  if (!editor.settings()) return false;
  TFormVeskCompSystemDataEditor dialog(owner);
  if (!RunCompSettingsDialog(dialog, editor)) return false;
  RecalculateMarksWhenAsked(editor);
  return true;
}

bool EditCompUserColors(TFrameVeskCompInputEditor& editor, QWidget* owner) {
  if (!editor.settings()) return false;
  TFormVeskCompSetUserColors dialog(owner);
  if (!RunCompSettingsDialog(dialog, editor)) return false;
  editor.RefreshOnUserColorsChanged();
  return true;
}

bool EditCompUserFonts(TFrameVeskCompInputEditor& editor, QWidget* owner) {
  if (!editor.settings()) return false;
  TFormVeskCompSetUserFonts dialog(owner);
  return RunCompSettingsDialog(dialog, editor);
}
