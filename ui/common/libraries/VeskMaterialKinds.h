#pragma once
// The descriptions by which the library editors list and show the kinds of
// timber, steel and concrete materials and the residual stress classes.
#include <QString>
#include <QVector>

#include "ConcreteMaterialSize.h"
#include "TimberTypes.h"
#include "VeskCommonTypes.h"
#include "VeskMaterialTypes.h"

QString TimberKindDescription(TimberType kind);
QString SteelKindDescription(SteelType kind);
QString ConcreteKindDescription(ConcreteType kind);
QString ResidualStressDescription(ResidualStressTypeSet kind);

// One kind a list offers: its description and its value.
struct VeskMaterialKindItem {
  QString description;
  int value = 0;
};
// The kinds of a family a new material may take (never the undefined one),
// sorted by description.
QVector<VeskMaterialKindItem> MaterialKindItems(SpanMaterialTypeSet family);
// The description of a material's kind in its family.
QString MaterialKindDescription(SpanMaterialTypeSet family, int value);

class VeskMaterialClass;
// The kind value of a timber, steel or concrete material in its family.
int MaterialKindOf(const VeskMaterialClass* material);
