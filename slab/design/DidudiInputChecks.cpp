/*
 * Checks a slab member's input field by field and gives back the first problem as a text, or an
 * empty string. The plain ranges come first, then the spans, the limits by exposure class and
 * concrete strength, the top bars of continuous slabs, and last the decking data, so later checks
 * can count on the earlier ones. ValidateDidudiInput turns that text into a yes or no and shows it
 * on request.
 */
#include "DidudiInputChecks.h"

#include <QString>

#include "DidudiSlabDesign.h"
#include "VeskMessageDialogs.h"
#include "ZudoVevezoMember.h"

namespace {

// The three columns of the exposure tables: f'c up to 25, above 25 up to
// 32, above 32.
int StrengthBand(int fc) { return fc <= 25 ? 0 : fc <= 32 ? 1 : 2; }

// AS 3600 Table 4.4 and 4.10.3: least f'c, slab thickness (for fire and
// cover) and top cover by exposure classification.
constexpr int kMinimumFc[] = {20, 25, 32, 40};
// Rows by exposure class, columns by StrengthBand: row 1 with f'c 32 is band 1, so 95 mm here and
// 25 mm of cover below. The f'c check comes first, so row 2 is never read at band 0, nor row 3
// below band 2.
constexpr int kMinimumThickness[4][3] = {{90, 90, 90}, {100, 95, 90}, {110, 110, 100}, {115, 115, 115}};
constexpr int kMinimumTopCover[4][3] = {{20, 20, 20}, {30, 25, 20}, {40, 40, 30}, {45, 45, 45}};

// Only words the message; the caller must repeat the same limits it gave to Within.
QString Between(const char* name, double low, double high) {
  return QStringLiteral("The value for %1 must be between %2 and %3.")
      .arg(QLatin1String(name), QString::number(low), QString::number(high));
}
QString Above(const char* name, double low) {
  return QStringLiteral("The value for %1 must be greater than %2.").arg(QLatin1String(name), QString::number(low));
}
// Written so that a value that is not a number fails too.
bool Within(double v, double low, double high) { return v >= low && v <= high; }

}  // namespace

QString DidudiInputProblem(const ZudoVevezoMemberClass& m) {
  if (!Within(m.density(), 1500, 2800)) return Between("Density", 1500, 2800);
  if (!Within(m.fsy(), 200, 600)) return Between("Fsy", 200, 600);
  if (!Within(m.DLTotal(), 150, 500)) return Between("Total", 150, 500);
  if (!Within(m.DLIncremental(), 300, 800)) return Between("Incremental", 300, 800);
  if (!Within(m.lambdaS(), 0, 2)) return Between("Lambda s", 0, 2);
  if (!Within(m.lambdaL(), 0, 2)) return Between("Lambda l", 0, 2);
  if (!Within(m.Kcs(), 0, 2)) return Between("Kcs", 0, 2);
  if (!Within(m.deadLoad(), 0, 30)) return Between("Dead Load", 0, 30);
  if (!Within(m.liveLoad(), 0, 30)) return Between("Live Load", 0, 30);
  if (!Within(m.thickness(), 80, 800)) return Between("Slab thickness", 80, 800);
  if (!Within(m.spanLength(), 1000, 10000)) return Between("Span length", 1000, 10000);
  // The design has coefficients for 1 to 10 spans, a tray and spans that
  // stand clear of their bearings.
  if (!Within(m.numberOf(), 1, 10)) return Between("Number of spans", 1, 10);
  if (!(m.Tbm() > 0)) return Above("Thickness of tray", 0);
  // One span checks the single case only, two spans the end case only, three or more the end and
  // interior cases. An unused case must not stop the input.
  for (int spanCase : {dsc_Single, dsc_End, dsc_Interior}) {
    const bool used = spanCase == dsc_Single ? m.numberOf() == 1 : spanCase == dsc_End ? m.numberOf() >= 2 : m.numberOf() >= 3;
    if (used && ClearSpan(m, spanCase) <= 0) return Above("Clear span", 0);
  }
  // A class past ect_B2 is held to the first row of the limits, while the message still carries
  // its own name.
  const int exposure = m.exposureType() <= ect_B2 ? int(m.exposureType()) : 0;
  const QString classText = ExposureText(m.exposureType());
  if (m.fc() < kMinimumFc[exposure])
    return QStringLiteral("For exposure classification %1, the minimum f'c is %2 MPa").arg(classText).arg(kMinimumFc[exposure]);
  const int band = StrengthBand(m.fc());
  if (m.thickness() < kMinimumThickness[exposure][band])
    return QStringLiteral("For exposure classification %1 and f'c of %2 MPa,  the minimum slab thickness is %3 mm")
        .arg(classText)
        .arg(m.fc())
        .arg(kMinimumThickness[exposure][band]);
  // A single span skips the checks of top cover, bar diameter and bar spacing, so those fields may
  // hold anything there.
  const bool continuous = m.numberOf() >= 2;
  if (continuous && m.reoCover() < kMinimumTopCover[exposure][band])
    return QStringLiteral("For exposure classification %1 and f'c of %2 MPa,  the minimum top reinforcement cover is %3 mm")
        .arg(classText)
        .arg(m.fc())
        .arg(kMinimumTopCover[exposure][band]);
  // The decking tables run from 90 to 540 mm of slab thickness.
  const double dcs = m.thickness() + m.Tbm();
  // Narrower than the first thickness range: 600 mm passes that one and is stopped here, before
  // the decking data is asked for.
  if (!Within(m.thickness(), 90, 540))
    return QStringLiteral("The decking tables run from 90 to 540 mm: choose a slab thickness between 90 and 540 mm.");
  if (continuous) {
    if (m.reoDiameter() <= 0) return Above("Bar diameter", 0);
    if (m.reoCenters() <= 0) return Above("Bar spacing", 0);
    // The cover must be less than slab plus tray: with 120 mm and a 1 mm tray, 121 is refused.
    if (!(m.reoCover() < dcs)) return QStringLiteral("The value for Top reinforcement cover must be less than %1.").arg(dcs);
  }
  try {
    return MissingSectionDataMessage(m);
  } catch (const EVeskException& e) {
    return e.message();  // the data file of the program cannot be read
  }
}

bool ValidateDidudiInput(QObject* editor, const ZudoVevezoMemberClass& member, const VeskDimmerSettings* systemData,
                         bool showMessages) {
  const QString problem = DidudiInputProblem(member);
  if (problem.isEmpty()) return true;
  // The editor and the settings are used only here, so a silent check does not touch them.
  if (showMessages) ShowMessageDialog(editor, systemData, problem);
  return false;
}
