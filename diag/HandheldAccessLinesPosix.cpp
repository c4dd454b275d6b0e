/*
 * Turns a handheld sighting into report lines: a single line when access was not denied, otherwise
 * the refusal and the udev rule.
 */
#include "HandheldAccessLines.h"

#include "HandheldRule.h"

QStringList HandheldAccessLines(const HandheldSighting& handheld) {
  if (!handheld.Denied) return {QStringLiteral("this user may open the handheld")};
  QStringList lines{QStringLiteral("this user may not open the handheld (permission refused)"),
                    QStringLiteral("the udev rule that would let them, in %1:").arg(QLatin1String(HandheldRulePath))};
  // The rule text ends in a newline; without SkipEmptyParts the split would add an empty last
  // line.
  lines << HandheldRuleText({{handheld.Vendor, handheld.Product}}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  return lines;
}
