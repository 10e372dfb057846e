#pragma once
// Report-text tests on the designed F17 beam (TimberReportBeamSupport.h),
// drawn onto the recording device of the report tests.
#include "../../report/ReportTestSupport.h"
#include "CalcDetailText.h"
#include "TimberReportBeamSupport.h"

namespace timber_text_test {

class TimberTextTest : public report_test::ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    beamcolumn_test::RegisterAll();
  }
  // The beam designed; the midspan point. nz: reported as a New Zealand
  // member (the design stays the Australian one).
  VeskCompCheckPointClass* Design(bool nz = false) {
    beam = std::make_unique<timber_report_beam::TimberReportBeam>(job);
    beam->Design(settings);
    if (nz) beam->member->memberData.MaterialCodeType = mct_NewZealand;
    return beam->At(1800);
  }
  CalcTextContext Context(const VeskCompCheckPointClass& p) const {
    return CalcTextContext{*beam->member, lat_XAxis, 1, const_cast<VeskSystemDataClass&>(settings), p};
  }
  bool Has(const QString& text) const {
    const auto t = Texts();
    return std::find(t.begin(), t.end(), text) != t.end();
  }
  std::string All() const {
    QStringList out;
    for (const QString& t : Texts()) out << t;
    return out.join(QStringLiteral(" | ")).toStdString();
  }

  beamcolumn_test::TestCompJobClass job;
  std::unique_ptr<timber_report_beam::TimberReportBeam> beam;
};

}  // namespace timber_text_test
