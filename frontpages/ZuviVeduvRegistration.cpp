#include "ZuviVeduvRegistration.h"

#include "VeskModelRegistration.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPageGroup.h"
#include "ZuviVeduvPageImage.h"
#include "ZuviVeduvPageRectangle.h"
#include "ZuviVeduvPageTable.h"
#include "ZuviVeduvPageText.h"
#include "ZuviVeduvPageBorder.h"
#include "ZuviVeduvCommonDataCollection.h"
#include "ZuviVeduvDocument.h"
#include "ZuviVeduvModel.h"
#include "ZuviVeduvModelLoad.h"
#include "ZuviVeduvPage.h"
#include "ZuviVeduvPageCollection.h"
#include "ZuviVeduvPageData.h"
#include "ZuviVeduvPen.h"
#include "ZuviVeduvPreviews.h"
#include "ZuviVeduvSceneImage.h"
#include "ZuviVeduvSceneRectangle.h"
#include "ZuviVeduvSceneTable.h"

void RegisterFrontPagesClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterModelClasses();
  VeskObjectClass::RegisterClass(ZuviVeduvMatrix32Class::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvFontClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvBrushClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvSolidBrushClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvPenClass::StaticClassInfo());
  for (const VeskClassInfo* info :
       {&ZuviVeduvSceneRectangleClass::StaticClassInfo(), &ZuviVeduvSceneBorderRectangleClass::StaticClassInfo(),
        &ZuviVeduvSceneLineClass::StaticClassInfo(), &ZuviVeduvSceneTextClass::StaticClassInfo(),
        &ZuviVeduvSceneNodeClass::StaticClassInfo(), &ZuviVeduvSceneGroupClass::StaticClassInfo(),
        &ZuviVeduvSceneTextLineClass::StaticClassInfo(), &ZuviVeduvSceneImageClass::StaticClassInfo(),
        &ZuviVeduvSceneExcelImageClass::StaticClassInfo(), &ZuviVeduvScenePDFImageClass::StaticClassInfo(),
        &ZuviVeduvSceneCADImageClass::StaticClassInfo(), &ZuviVeduvSceneTableRowClass::StaticClassInfo(),
        &ZuviVeduvSceneTableColumnClass::StaticClassInfo(), &ZuviVeduvSceneTableClass::StaticClassInfo(),
        &ZuviVeduvSceneNodeBorderClass::StaticClassInfo(), &ZuviVeduvExcelPreviewClass::StaticClassInfo(),
        &ZuviVeduvPDFPreviewClass::StaticClassInfo(), &ZuviVeduvCADPreviewClass::StaticClassInfo()})
    VeskObjectClass::RegisterClass(*info);
  for (const VeskClassInfo* info :
       {&ZuviVeduvPageTextLineClass::StaticClassInfo(), &ZuviVeduvPageItemClass::StaticClassInfo(),
        &ZuviVeduvPageGroupClass::StaticClassInfo(), &ZuviVeduvPageLayerClass::StaticClassInfo(),
        &ZuviVeduvPageTextClass::StaticClassInfo(), &ZuviVeduvPageImageClass::StaticClassInfo(),
        &ZuviVeduvPageExcelImageClass::StaticClassInfo(), &ZuviVeduvPagePDFImageClass::StaticClassInfo(),
        &ZuviVeduvPageCADImageClass::StaticClassInfo(), &ZuviVeduvPageCommonTableClass::StaticClassInfo(),
        &ZuviVeduvPageTableClass::StaticClassInfo(), &ZuviVeduvPageTextTableClass::StaticClassInfo(),
        &ZuviVeduvPageLineClass::StaticClassInfo(), &ZuviVeduvPageRectangleClass::StaticClassInfo(),
        &ZuviVeduvPageBorderRectangleClass::StaticClassInfo(), &ZuviVeduvPageTextLineGroupClass::StaticClassInfo()})
    VeskObjectClass::RegisterClass(*info);
  VeskObjectClass::RegisterClass(ZuviVeduvPageBorderClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvPageDataClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvPageClass::StaticClassInfo());
  VeskObjectClass::RegisterClass(ZuviVeduvPageCollectionClass::StaticClassInfo());
  for (const VeskClassInfo* info :
       {&ZuviVeduvCommonDataCollectionClass::StaticClassInfo(), &ZuviVeduvSaveCodeClass::StaticClassInfo(),
        &ZuviVeduvSaveNoteClass::StaticClassInfo(), &ZuviVeduvSavePageClass::StaticClassInfo(),
        &ZuviVeduvCodeClass::StaticClassInfo(), &ZuviVeduvNoteLineClass::StaticClassInfo(),
        &ZuviVeduvNoteClass::StaticClassInfo(), &ZuviVeduvComputationTypeClass::StaticClassInfo(),
        &ZuviVeduvDocumentCertClass::StaticClassInfo(), &ZuviVeduvDocumentUsedClass::StaticClassInfo(),
        &ZuviVeduvTemplateClass::StaticClassInfo()})
    VeskObjectClass::RegisterClass(*info);
  VeskObjectClass::RegisterClass(ZuviVeduvModelClass::StaticClassInfo());
  RegisterFrontJobModule();
}
