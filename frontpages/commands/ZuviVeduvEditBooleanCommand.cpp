/*
 * Writes one true or false value to a page. Execute and Reverse share Apply and differ only in
 * passing p_Redo or p_Undo, and Apply goes through ApplyToPage, which finds the page under the
 * name stored at construction. Some switches live on the page itself, the others in its drawing
 * data.
 */
#include "ZuviVeduvEditBooleanCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

using namespace front_edit_command;

ZuviVeduvEditBooleanCommand::ZuviVeduvEditBooleanCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditBooleanCommand(model, editType) {
  // A name is kept, not a pointer: a page deleted and put back by another command is a new object.
  p_MarkName = CurrentPageName(model);
}

void ZuviVeduvEditBooleanCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo); }
void ZuviVeduvEditBooleanCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo); }

void ZuviVeduvEditBooleanCommand::Apply(IVeskJobModel* model, bool value) {
  ApplyToPage(model, p_MarkName, [&](ZuviVeduvPageClass& page) {
    ZuviVeduvPageDataClass& data = *page.pageData();
    switch (p_EditType) {
      case uret_FrontDrawBorder: data.setDrawBorder(value); return true;
      case uret_FrontDrawPrintingBorder: data.setDrawPrintingBorder(value); return true;
      case uret_FrontSnapToGrid: data.setSnapToGrid(value); return true;
      case uret_FrontShowFieldNames: data.setShowFieldNames(value); return true;
      case uret_FrontShowPrintableArea: data.setShowPrintableArea(value); return true;
      case uret_FrontPrintAsNewPage: page.setPrintAsNewPage(value); return true;
      case uret_FrontPrintToNewPDF: page.setPrintToNewPDF(value); return true;
      case uret_FrontPrintAsAssigned: page.setPrintAsAssigned(value); return true;
      case uret_FrontPrintToComps: page.setPrintToComps(value); return true;
      case uret_FrontUseAsBorder: data.setUseAsBorder(value); return true;
      case uret_FrontPagePortrait: data.setPagePortrait(value); return true;
      // False tells ApplyToPage that the kind is not handled here, so the current page stays as it
      // is.
      default: return false;
    }
  });
}
