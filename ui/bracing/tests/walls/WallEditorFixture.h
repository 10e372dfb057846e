#pragma once
// A job on the job road whose plan holds a floor "Ground" and three walls
// over the default libraries, for the wall data editor and its rules.
#include "BracingWindowTestSupport.h"
#include "VeskBracingCommonDataCollection.h"
#include "VeskBracingWallData.h"
#include "VeskBracingWallOpening.h"
#include "VeskXMLWriter.h"

namespace wall_editor_test {

class WallEditorFixture : public bracing_window_test::PlanWindowFixture {
 protected:
  void SetUp() override {
    PlanWindowFixture::SetUp();
    AddFloorAndWalls();
    plan->CreateAndAddWallData(bracing_test::DrawnLine({0, 0, -8000}, {6000, 0, -8000}), nullptr)
        ->setName(QStringLiteral("East"));
    plan->FixUp();
    for (int i = 1; i <= 3; ++i) walls[i - 1] = plan->GetWallData(i);
    plan->setCurrentWallData(walls[0]);
  }
  // A make-up of the given skins (mm), new in the plan's library.
  VeskBracingWallDefinitionClass* Definition(int out, int in) {
    VeskBracingWallDefinitionClass* d = plan->bracingLibrary()->CreateAndAddWallDefinition();
    d->setName(QStringLiteral("Skins %1-%2").arg(out).arg(in));
    d->setOutThickness(out);
    d->setInThickness(in);
    return d;
  }
  // The plan as it saves.
  QString Xml() {
    VeskXMLWriter writer;
    writer.StartDocument();
    plan->SaveToXML(writer);
    writer.EndDocument();
    return writer.text();
  }
  VeskBracingWallDataClass* walls[3] = {};
};

}  // namespace wall_editor_test
