/*
 * Runs a paste from dialog to recalculation through one template, which the three public functions
 * fill with their dialog class and model call. The dialog yields a bit set of kinds, the model
 * pastes them, and the editor then refreshes the affected data before calculating the mark.
 */
#include "CompPasteCommands.h"

#include "VeskCompInputEditor.h"
#include "VeskCompModel.h"
#include "VeskCompPasteMemberPropertiesEditor.h"
#include "VeskCompPasteMemberSpanPropertiesEditor.h"
#include "VeskCompPasteMemberSupportPropertiesEditor.h"

namespace {

// The dialog over the editor; on OK the chosen kinds go to the paste and
// the mark down the calculation road.
template <class Dialog, class Paste>
bool ChooseAndPaste(TFrameVeskCompInputEditor& editor, bool group, Paste paste, bool memberKinds) {
  VeskCompModelClass* model = editor.compModel();
  if (!model) return false;
  Dialog dialog(&editor);
  // The dialog's title and its CanPaste queries read the group flag, so it has to be set before
  // the data is initialised.
  dialog.setGroup(group);
  dialog.InitialiseData(editor.veskJob(), editor.veskModel(), editor.settings());
  // OK with nothing ticked is treated like Cancel: no paste, no refresh and no calculation.
  if (dialog.exec() != QDialog::Accepted || !dialog.chosenKinds()) return false;
  // Bits are numbered per dialog: box 0 is geometry for a mark but material for a span. The pmpt_
  // tests below therefore count only when memberKinds is true.
  const std::uint32_t kinds = dialog.chosenKinds();
  paste(*model, kinds);
  // A span or support paste changes materials; a mark paste what it chose.
  if (memberKinds && (kinds & PasteBit(pmpt_Geometry))) editor.RefreshGeometryData();
  if (memberKinds && (kinds & (PasteBit(pmpt_Combination) | PasteBit(pmpt_AddLoad) | PasteBit(pmpt_ReplaceLoad))))
    editor.RefreshLoadsSummary();
  if (!memberKinds || (kinds & PasteBit(pmpt_Material))) editor.RefreshMaterialsData();
  editor.CalculateMember();
  return true;
}

}  // namespace

bool PasteCompMemberProperties(TFrameVeskCompInputEditor& editor, bool group) {
  return ChooseAndPaste<TFormVeskCompPasteMemberPropertiesEditor>(
      editor, group, [group](VeskCompModelClass& m, std::uint32_t kinds) { m.PasteMemberProperties(group, kinds); }, true);
}

bool PasteCompMemberSpanProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSpans) {
  return ChooseAndPaste<TFormVeskCompPasteMemberSpanPropertiesEditor>(
      editor, group, [group, allSpans](VeskCompModelClass& m, std::uint32_t kinds) {
        // The model takes the all-spans flag before the group flag, the reverse of this function's
        // parameters. Both are bool, so a swap would compile unnoticed. The support paste does the
        // same.
        m.PasteMemberSpanProperties(allSpans, group, kinds);
      },
      false);
}

bool PasteCompMemberSupportProperties(TFrameVeskCompInputEditor& editor, bool group, bool allSupports) {
  return ChooseAndPaste<TFormVeskCompPasteMemberSupportPropertiesEditor>(
      editor, group, [group, allSupports](VeskCompModelClass& m, std::uint32_t kinds) {
        m.PasteMemberSupportProperties(allSupports, group, kinds);
      },
      false);
}
