#pragma once
// Switches an object's ModifySelf off for a scope and back, so that steps
// which change many parts mark the member once, by their caller.
#include "VeskObject.h"

namespace member_core {

class QuietModify {
 public:
  explicit QuietModify(VeskObjectClass* o) : p_Object(o), p_Was(o->modifySelf()) { o->setModifySelf(false); }
  ~QuietModify() { p_Object->setModifySelf(p_Was); }
  QuietModify(const QuietModify&) = delete;
  QuietModify& operator=(const QuietModify&) = delete;

 private:
  VeskObjectClass* p_Object;
  bool p_Was;
};

}  // namespace member_core
