#pragma once
// Where the print window and the forms dialogs find a job's pages: the
// front model's library and each module model's own forms. It lives for one
// print run or dialog; the job's front-page variables are filled once, at
// the first page prepared.
#include <QList>
#include <QStringList>

#include <map>
#include <memory>

#include "VeskFormPages.h"
#include "VeskJobModules.h"

class TPrinter;
class VeskJobClass;
class VeskModelClass;
class VeskSystemDataClass;
class ZuviVeduvFormPage;
class ZuviVeduvFormPageCollection;
class ZuviVeduvModelClass;
class ZuviVeduvPageClass;
class ZuviVeduvPageCollectionClass;

// The module whose own forms a standard-form selection of that report type
// prints; jm_Front for the front-page library.
VeskJobModuleSet FormsModuleOfReportType(ReportTypeSet reportType);

class ZuviVeduvFormPageSource : public IVeskFormPageSource {
 public:
  // The printer may be none (forms dialogs; pages drawn on screen).
  ZuviVeduvFormPageSource(VeskModelClass* jobModel, VeskSystemDataClass* settings, TPrinter* printer);
  ~ZuviVeduvFormPageSource() override;

  QStringList PicturesNotDrawn() const override { return p_NotDrawn; }
  // A page prepared: why its pictures gave none, kept once each, in the
  // order pages were prepared.
  void NotePicturesNotDrawn(const QString& pageName, const QStringList& why);
  IVeskFormPageCollection* FrontLibrary() override;
  IVeskFormPageCollection* ModuleForms(ReportTypeSet reportType) override;

  ZuviVeduvModelClass* frontModel() const;
  VeskSystemDataClass* settings() const { return p_Settings; }
  TPrinter* printer() const { return p_Printer; }
  // The adapter of a page, one per page for the source's life.
  ZuviVeduvFormPage* Wrap(ZuviVeduvPageClass* page);
  // The job's front pages: the standard forms its front model includes, in
  // their order; none without a front model.
  QList<ZuviVeduvFormPage*> IncludedForms();
  // Fills the front model's page variables from the job, once.
  void UpdateRootVariables(VeskSystemDataClass& settings, const VeskJobClass* job);

 private:
  IVeskFormPageCollection* Wrap(ZuviVeduvPageCollectionClass* pages);
  VeskModelClass* p_JobModel;
  VeskSystemDataClass* p_Settings;
  TPrinter* p_Printer;
  bool p_RootVariablesFilled = false;
  QStringList p_NotDrawn;
  std::map<const ZuviVeduvPageClass*, std::unique_ptr<ZuviVeduvFormPage>> p_Pages;
  std::map<const ZuviVeduvPageCollectionClass*, std::unique_ptr<ZuviVeduvFormPageCollection>> p_Collections;
};
