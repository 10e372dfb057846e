#pragma once
// The haunch on the column side of a joint.
#include "HaunchSteelData.h"

class ColumnHaunchSteelDataClass : public HaunchSteelDataClass {
  VESK_CLASS(ColumnHaunchSteelDataClass)
 public:
  using HaunchSteelDataClass::HaunchSteelDataClass;
};
