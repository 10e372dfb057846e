/*
 * Puts back a text of a page or of the front model. Execute passes the redo text as the new value
 * and the undo text as the old one, and Reverse swaps them. Apply then chooses the front model,
 * the page being renamed, or the page stored at construction.
 */
#include "ZuviVeduvEditStringCommand.h"

#include "ZuviVeduvEditCommandTarget.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"

using namespace front_edit_command;

ZuviVeduvEditStringCommand::ZuviVeduvEditStringCommand(IVeskJobModel* model, VeskUndoRedoEditTypeSet editType)
    : VeskEditStringCommand(model, editType) {
  p_MarkName = CurrentPageName(model);
}

void ZuviVeduvEditStringCommand::Execute(IVeskJobModel* model) { Apply(model, p_Redo, p_Undo); }
void ZuviVeduvEditStringCommand::Reverse(IVeskJobModel* model) { Apply(model, p_Undo, p_Redo); }

void ZuviVeduvEditStringCommand::Apply(IVeskJobModel* model, const QString& value, const QString& renamedFrom) {
  switch (p_EditType) {
    case uret_FrontComputationType:
    case uret_FrontCertifiedBy:
      if (ZuviVeduvModelClass* front = CurrentFrontModel(model)) {
        if (p_EditType == uret_FrontComputationType)
          front->setComputationType(value);
        else
          front->setCertifiedBy(value);
      }
      return;
    case uret_FrontFormName:
      // With a rename from "A" to "B", Execute looks for "A" and sets "B", while Reverse looks for
      // "B" and sets "A". A single fixed name would find the page in one direction only.
      ApplyToPage(model, renamedFrom, [&](ZuviVeduvPageClass& page) {
        page.setName(value);
        return true;
      });
      return;
    default:
      ApplyToPage(model, p_MarkName, [&](ZuviVeduvPageClass& page) {
        ZuviVeduvPageDataClass& data = *page.pageData();
        // A kind that is neither of these two returns false, and the current page is left alone.
        if (p_EditType == uret_FrontPrinterName)
          data.setPrinterName(value);
        else if (p_EditType == uret_FrontPaperSize)
          data.setPaperSize(value);
        else
          return false;
        return true;
      });
  }
}
