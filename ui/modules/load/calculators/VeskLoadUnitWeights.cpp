/*
 * Builds the material table on the first call and hands out the same list afterwards. Fixed
 * figures come first, timber rows are added from the default density data, and one sort then mixes
 * them by name.
 */
#include "VeskLoadUnitWeights.h"

#include <algorithm>

#include "DefaultMaterialData.h"

const std::vector<VeskLoadUnitWeight>& VeskLoadUnitWeights() {
  // The static is filled once by the lambda, so references that callers hold stay valid for the
  // rest of the run.
  static const std::vector<VeskLoadUnitWeight> table = [] {
    std::vector<VeskLoadUnitWeight> t = {
        {QStringLiteral("Aluminium"), 26.7},
        {QStringLiteral("Asphalt"), 21.2},
        {QStringLiteral("Brass"), 83.5},
        {QStringLiteral("Cement"), 14.7},
        {QStringLiteral("Coal, loose"), 8.8},
        {QStringLiteral("Concrete, dense aggregate, unreinforced"), 23.5},
        {QStringLiteral("Copper"), 86.3},
        {QStringLiteral("Cork, normal"), 1.7},
        {QStringLiteral("Cork, compressed"), 3.7},
        {QStringLiteral("Fiber cement sheet - uncompressed"), 14.2},
        {QStringLiteral("Fiber cement sheet - compressed"), 17.2},
        {QStringLiteral("Fiber cement sheet fire resistant lining sheet"), 9.1},
        {QStringLiteral("Fiber cement sheet fire resistant insulating sheet"), 6.9},
        {QStringLiteral("Glass, window (soda-lime)"), 25.5},
        {QStringLiteral("Granite, Basalt, Trachyte"), 26.4},
        {QStringLiteral("Iron, cast"), 70.7},
        {QStringLiteral("Lead"), 110.9},
        {QStringLiteral("Limestone, dense"), 24.5},
        {QStringLiteral("Limestone, Mt.Gambier"), 12.5},
        {QStringLiteral("Marble"), 26.4},
        {QStringLiteral("Sand, dry"), 15.7},
        {QStringLiteral("Sandstone"), 22.5},
        {QStringLiteral("Steel"), 76.9},
        {QStringLiteral("Zinc"), 70.0},
    };
    for (const DefaultTimberDensity& d : DefaultTimberDensities()) {
      // The grade follows the material after a space and is left out with its space when empty, so
      // no name ends in a blank.
      const QString name = QStringLiteral("Timber, ") + d.material + (d.grade.isEmpty() ? QString() : QLatin1Char(' ') + d.grade);
      if (!d.spread()) {
        t.push_back({name, DefaultTimberUnitWeight(d.density), d.source});
        continue;
      }
      // Both rows share the name up to the comma, so the sort puts them together, self weight
      // before uplift.
      t.push_back({name + QStringLiteral(", for self weight"), DefaultTimberUnitWeight(d.heavier), d.source});
      t.push_back({name + QStringLiteral(", for uplift"), DefaultTimberUnitWeight(d.lighter), d.source});
    }
    // Case is ignored, and rows of equal name keep the order they were added in. The timber rows
    // end up between Steel and Zinc.
    std::stable_sort(t.begin(), t.end(), [](const VeskLoadUnitWeight& a, const VeskLoadUnitWeight& b) {
      return a.material.compare(b.material, Qt::CaseInsensitive) < 0;
    });
    return t;
  }();
  return table;
}
