#pragma once
// The concrete mark the reinforcement dialogs are tested on: B3, one span
// of 6000, the job's "Precast" 600 x 300 N32 on all spans, "Bars" N20 fsy
// 500 in the steel library, minimum spacing 25.
#include "CompWindowTestSupport.h"
#include "MemberSpanConcreteData.h"
#include "VeskMaterialCollection.h"
#include "engine/driver/ConcreteBeamBuild.h"
#include "support/CompTestJob.h"

namespace concrete_span_test {

class ConcreteSpanFixture : public comp_window_test::CompWindowFixture {
 protected:
  void SetUp() override {
    CompWindowFixture::SetUp();
    comp_test_job::AddPrecastLibraryData(*dynamic_cast<VeskMaterialCollectionClass*>(road->model()->materialCollection()));
    beam = Add(QStringLiteral("B3"));
    beam->compData.BM_lengthXAxis = QStringLiteral("6000");
    beam->RecalculateSpans(lat_XAxis);
    beam->compData.ApplyMaterialToAllSpans = true;
    concrete_beam_build::ChoosePrecastSection(*beam);
    beam->materialData()->concreteData()->setMinimumSpacing(25);
    model->DoBeforeUndoRedo();
  }
  MemberSpanConcreteDataClass* concrete() const { return beam->materialData()->concreteData(); }
  VeskCompMemberClass* beam = nullptr;
};

}  // namespace concrete_span_test
