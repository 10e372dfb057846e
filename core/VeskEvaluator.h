#pragma once
// Evaluator of the number and formula texts that users type into loads,
// span lists, spacings and factors, such as "3@1200 2400", "SPN/2",
// "SQRT(AREA)", "[<SPN/3,1200]" or "1.2,3000,1.0".
//
// Pure arithmetic over the caller's variable values: no state survives a
// call and nothing outside the arguments is touched.
#include "VeskFormulaVariables.h"

#include <QString>

#include <array>
#include <cstdint>

// Slot 0 is unused: values are numbered from 1 like the letters of NumType.
using ExpandIntresult = std::array<std::int32_t, 21>;
using ExpandRealresult = std::array<double, 21>;
// One letter per value: "I" integer (in IV), "R" real (in RV), "i" and "r"
// the same for values produced by a repeat prefix such as "3@".
using ParsNumType = QString;

struct ParseresultRec {
  ExpandIntresult IV{};
  ExpandRealresult RV{};
  QString ParsErrMsg; // empty unless the evaluation failed
  ParsNumType NumType;
};

// Turns the text into at most 20 values. Answers their number; 0 with the
// reason in ParsErrMsg when the text cannot be evaluated, 0 with an empty
// ParsErrMsg when it holds no value at all (blank or only a comment).
// With convertLengths, length variables above 20 are read as metres.
int ParseExpression(const QString &text, const VariablesArray &values, ParseresultRec &result,
                    bool convertLengths);

// Value number index (from 1) of an evaluation; 0 outside 1..20.
double ExpressionTokenValue(int index, const ParseresultRec &result);

// True when the text yields a value with every variable set to 1.
bool IsValidExpression(const QString &text);

// A spacing in millimetres between 0 and the span Values[SPN]; a text that
// cannot be read gives the span.
int EvaluateSpacingExpression(const QString &text, const VariablesArray &values);

// A factor chosen by span steps, "f1,L1,f2,L2,f3"; 1 when nothing applies.
double EvaluateSteppedExpression(const QString &text, const VariablesArray &values);

// Replaces every group "[<a,b,...]" by its least and "[>a,b,...]" by its
// greatest item; a group that cannot be evaluated stops the expansion there.
QString ExpandMinMaxGroups(const QString &text, const VariablesArray &values, bool convertLengths);

// Takes a plain bracketed label "[...]" off the text into bracket.
void ExtractBracketText(QString &text, QString &bracket);

// ".5+.25" becomes "0.5+0.25".
void AddLeadingZeros(QString &text);

// Evaluates one formula. kind: 1 a value, 2 the formula held a cell
// reference, 0 a syntax error, 5 or 6 after a mathematical error. failed is
// set with every error, and message then holds the reason ending in "in ".
double ParseFormula(const QString &text, int &kind, const VariablesArray &values, QString &message,
                    bool afterRepeat, bool convertLengths, bool &failed);
