#pragma once
// The plan as its file holds it: what an Undo of a geometric edit must give
// back byte for byte.
#include <QString>

#include "VeskBracingModel.h"
#include "VeskXMLWriter.h"

namespace geometry_test {

inline QString PlanXml(VeskBracingModelClass& plan) {
  VeskXMLWriter writer;
  writer.StartDocument();
  plan.SaveToXML(writer);
  writer.EndDocument();
  return writer.text();
}

}  // namespace geometry_test
