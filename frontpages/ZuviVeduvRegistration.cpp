#include "ZuviVeduvRegistration.h"

#include "VeskModelRegistration.h"
#include "ZuviVeduvBrush.h"
#include "ZuviVeduvFont.h"
#include "ZuviVeduvMatrix32.h"
#include "ZuviVeduvPen.h"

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
}
