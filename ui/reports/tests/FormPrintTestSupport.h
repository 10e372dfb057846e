#pragma once
// A job's standard forms as a user includes them for the print: apart from
// the print road support, whose users need not know the front pages.
#include <QString>

#include "VeskDescriptionEditor.h"
#include "VeskModel.h"
#include "VeskSystemData.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvPage.h"

// The job's front pages and their library's form of that name.
inline ZuviVeduvModelClass* FrontPages(VeskModelClass& job) {
  return dynamic_cast<ZuviVeduvModelClass*>(job.moduleModel(jm_Front));
}
inline ZuviVeduvPageClass* LibraryForm(VeskModelClass& job, const QString& name) {
  ZuviVeduvModelClass* front = FrontPages(job);
  return front && front->library() ? front->library()->GetPageByName(name) : nullptr;
}
// The form included in the job and marked "Print to new PDF", the library
// written as the page editor's Save writes it.
inline bool IncludeInItsOwnPdf(VeskModelClass& job, VeskSystemDataClass* settings, const QString& name) {
  ZuviVeduvPageClass* form = LibraryForm(job, name);
  if (!form) return false;
  form->setPrintToNewPDF(true);
  form->setInclude(true);
  FrontPages(job)->UpdateSaveSTDForm(form);
  return SaveCommonDataOrTell(nullptr, FrontPages(job), settings, QStringLiteral("front-page library"),
                              FrontPages(job)->GetCommonDataFileName());
}
