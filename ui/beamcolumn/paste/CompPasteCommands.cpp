#include "CompPasteCommands.h"

#include "VeskCompInputEditor.h"
#include "VeskCompModel.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskCompPasteMemberSpanPropertiesEditor.h"
#include "VeskCompPasteMemberSupportPropertiesEditor.h"

namespace {

// The dialog's chosen groups, or none after Cancel.
template <class Dialog, class Setup, class Result>
std::uint32_t ChooseGroups(TFrameVeskCompInputEditor& editor, Setup setup, Result result) {
  Dialog dialog(&editor);
  setup(dialog);
  dialog.InitialiseData(editor.veskJob(), editor.veskModel(), editor.settings());
  return dialog.exec() == QDialog::Accepted ? result(dialog) : 0;
}

bool Recalculate(TFrameVeskCompInputEditor& editor) {
  editor.RefreshGeometryData();
  editor.RefreshMaterialsData();
  editor.CalculateMember();
  return true;
}

}  // namespace

bool PasteCompMemberProperties(TFrameVeskCompInputEditor& editor, bool group) {
  VeskCompModelClass* model = editor.compModel();
  if (!model) return false;
  const std::uint32_t kinds = ChooseGroups<TFormVeskCompPasteMemberPropertiesEditor>(
      editor, [group](auto& d) { d.altGeometry1 = group; }, [](auto& d) { return d.pasteMember; });
  if (!kinds) return false;
  model->PasteMemberProperties(group, kinds);
  return Recalculate(editor);
}

bool PasteCompMemberSpanProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSpans) {
  VeskCompModelClass* model = editor.compModel();
  if (!model) return false;
  const std::uint32_t kinds = ChooseGroups<TFormVeskCompPasteMemberSpanPropertiesEditor>(
      editor, [group](auto& d) { d.altGeometry = group; }, [](auto& d) { return d.pasteSpan; });
  if (!kinds) return false;
  model->PasteMemberSpanProperties(allSpans, group, kinds);
  return Recalculate(editor);
}

bool PasteCompMemberSupportProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSupports) {
  VeskCompModelClass* model = editor.compModel();
  if (!model) return false;
  const std::uint32_t kinds = ChooseGroups<TFormVeskCompPasteMemberSupportPropertiesEditor>(
      editor, [group](auto& d) { d.altGeometry = group; }, [](auto& d) { return d.pasteSupport; });
  if (!kinds) return false;
  model->PasteMemberSupportProperties(allSupports, group, kinds);
  return Recalculate(editor);
}
