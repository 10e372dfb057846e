#include "CompJobLimits.h"

#include "VeskExceptions.h"

void RefuseCountBeyond(const QString& file, long long count, long long limit, const QString& what, const QString& why) {
  if (count <= limit) return;
  throw EReadError(QStringLiteral("The file \"%1\" cannot be read: it gives %2 %3, more than %4.")
                       .arg(file)
                       .arg(count)
                       .arg(what, why));
}
