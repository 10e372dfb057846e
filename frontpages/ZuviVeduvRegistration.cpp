#include "ZuviVeduvRegistration.h"

#include "VeskModelRegistration.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvMatrix32.h"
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
}
