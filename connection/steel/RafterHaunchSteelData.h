#pragma once
// The haunch on the rafter side of a joint.
#include "HaunchSteelData.h"

class RafterHaunchSteelDataClass : public HaunchSteelDataClass {
  VESK_CLASS(RafterHaunchSteelDataClass)
 public:
  using HaunchSteelDataClass::HaunchSteelDataClass;
};
