/*
 * Designs a beam and searches the texts drawn for it. Design must run first, because Context
 * dereferences the beam it creates. Holds and All then read whatever the test has drawn so far.
 */
#pragma once
// Report-text tests on the designed 310UB40.4 beam (SteelReportBeamSupport.h),
// drawn onto the recording device of the report tests.
#include "../../report/ReportTestSupport.h"
#include "CalcDetailText.h"
#include "SteelReportBeamSupport.h"

namespace steel_text_test {

class SteelTextTest : public report_test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
  }
  void TearDown() override {
    ReportTest::TearDown();
    ClearInputErrors();
  }
  // Each call replaces the beam, so fetch check points again afterwards.
  bool Design(double axial = 0) {
    beam = std::make_unique<steel_report_beam::SteelReportBeam>(job);
    return beam->Design(settings, axial);
  }
  CalcTextContext Context(const VeskCompCheckPointClass& p) {
    return CalcTextContext{*beam->member, lat_XAxis, 1, settings, p};
  }
  // Joined into one string so that a failed expectation can print all the drawn texts.
  std::string All() const {
    QStringList out;
    for (const QString& t : Texts()) out << t;
    return out.join(QStringLiteral(" | ")).toStdString();
  }
  bool Holds(const QString& part) const { return LineWith(part) != nullptr; }

  // Declared before beam and so destroyed after it, as the beam's fixture is given this job's
  // address.
  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<steel_report_beam::SteelReportBeam> beam;
};

}  // namespace steel_text_test
