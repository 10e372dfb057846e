#include "VeskTradeWords.h"

const QStringList& VeskTradeWords() {
  // Plural forms are listed: a word added to a dictionary takes no endings.
  static const QStringList words = {
      // roof and wall framing
      "purlin", "purlins", "underpurlin", "underpurlins", "girt", "girts", "noggin", "noggins", "nogging",
      "noggings", "dwang", "dwangs", "lintel", "lintels", "batten", "battens", "counterbatten", "counterbattens",
      "joist", "joists", "bearer", "bearers", "rafter", "rafters", "jackstud", "jackstuds", "topplate",
      "bottomplate", "ridgeboard", "ridgeboards", "hipboard", "hipboards", "strongback", "strongbacks",
      "flybrace", "flybraces", "kneebrace", "kneebraces", "crossbrace", "crossbraces", "crossbracing",
      "wingwall", "wingwalls", "soffits", "flashings", "sarking", "sisalation",
      // members, spans and their parts
      "midspan", "endspan", "endspans", "backspan", "backspans", "upstand", "upstands", "downstand", "downstands",
      "doubler", "doublers", "baseplate", "baseplates", "endplate", "endplates", "capplate", "capplates",
      "haunched", "cogged", "flitched", "tiedown", "tiedowns", "holddown", "holddowns",
      // materials
      "glulam", "reo", "blockwork",
      // units, grades and section kinds
      "kN", "kNm", "kPa", "MPa", "LVL", "MGP", "CCA", "LOSP", "UB", "UC", "PFC", "SHS", "RHS", "CHS", "EA", "UA"};
  return words;
}
