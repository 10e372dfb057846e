#pragma once
// Switches an object's modification notice off for a scope: changes made
// while it lives (layout, filling, defaults) do not mark the object modified.
#include "VeskObject.h"

class ZuviVeduvKeepModified {
 public:
  explicit ZuviVeduvKeepModified(VeskObjectClass& object) : p_Object(object), p_Was(object.modifySelf()) {
    object.setModifySelf(false);
  }
  ~ZuviVeduvKeepModified() { p_Object.setModifySelf(p_Was); }
  ZuviVeduvKeepModified(const ZuviVeduvKeepModified&) = delete;
  ZuviVeduvKeepModified& operator=(const ZuviVeduvKeepModified&) = delete;

 private:
  VeskObjectClass& p_Object;
  bool p_Was;
};
