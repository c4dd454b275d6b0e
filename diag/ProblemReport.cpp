/*
 * Gathers what a session knows into a ProblemFacts, then lays the facts out as plain text under
 * titled sections. SessionFacts reads the live session, while ProblemReportText needs only the
 * facts, so a caller can set Folders and Failures between the two calls. Where a value is missing,
 * the section says so in words instead of staying blank.
 */
#include "ProblemReport.h"

#include "HandheldAccessLines.h"
#include "HandheldRule.h"
#include "ProgramInfo.h"
#include "Session.h"

namespace {
// The leading newline leaves a blank line between sections. An empty list still prints its title.
void AddSection(QString& report, const QString& title, const QStringList& lines) {
  report += QLatin1Char('\n') + title + QLatin1Char('\n');
  for (const QString& line : lines) report += QStringLiteral("  ") + line + QLatin1Char('\n');
}

// The link and the USB sighting are told apart because they can differ: a handheld may be found on
// USB while the link is not connected.
QStringList HandheldLines(const ProblemFacts& facts) {
  QStringList lines{facts.Connected ? QStringLiteral("link: connected") : QStringLiteral("link: not connected")};
  if (facts.Handheld)
    lines << QStringLiteral("on USB: %1").arg(FormatUsbIds({facts.Handheld->Vendor, facts.Handheld->Product}));
  else
    lines << QStringLiteral("on USB: no handheld found");
  return lines;
}

QStringList DescriptorLines(const ProblemFacts& facts) {
  if (!facts.Handheld) return {QStringLiteral("(none: no handheld found on USB)")};
  QStringList lines;
  for (const std::string& line : facts.Handheld->Descriptors) lines << QString::fromStdString(line);
  return lines;
}

QStringList AccessLines(const ProblemFacts& facts) {
  if (!facts.Handheld) return {QStringLiteral("(no handheld found)")};
  return HandheldAccessLines(*facts.Handheld);
}

QStringList FailureLines(const ProblemFacts& facts) {
  // An unset optional means that no runs are kept; an empty list means a run without failures.
  if (!facts.Failures) return {QStringLiteral("(not kept by this program: each command reports its own)")};
  if (facts.Failures->isEmpty()) return {QStringLiteral("(none)")};
  return *facts.Failures;
}

QStringList LogLines(const ProblemFacts& facts) {
  if (!facts.LogLines) return {QStringLiteral("(no link log is being recorded)")};
  if (facts.LogLines->isEmpty()) return {QStringLiteral("(nothing recorded yet)")};
  return *facts.LogLines;
}
}  // namespace

ProblemFacts SessionFacts(Session& session) {
  ProblemFacts facts;
  Gp32Platform& backend = session.Link().Platform();
  facts.Versions = VersionLines(backend);
  facts.System = SystemDescription();
  facts.Connected = session.Connected();
  facts.Handheld = backend.HandheldFound();
  if (const LinkLog* log = session.Log()) {
    // Makes an empty list even if the log has no lines yet, so that LogLines can tell a silent log
    // from no log.
    facts.LogLines.emplace();
    for (const std::string& line : log->ReportLines()) facts.LogLines->append(QString::fromStdString(line));
  }
  return facts;
}

QString ProblemReportText(const ProblemFacts& facts) {
  QString report = QStringLiteral("Quillmere problem report\n");
  AddSection(report, QStringLiteral("Versions"), facts.Versions);
  AddSection(report, QStringLiteral("System"), {facts.System});
  AddSection(report, QStringLiteral("Handheld"), HandheldLines(facts));
  AddSection(report, QStringLiteral("USB descriptors as seen"), DescriptorLines(facts));
  AddSection(report, QStringLiteral("Access"), AccessLines(facts));
  // This section alone is left out when it has nothing to show.
  if (!facts.Folders.isEmpty()) AddSection(report, QStringLiteral("Folders shown"), facts.Folders);
  AddSection(report, QStringLiteral("Failed transfers of the last run"), FailureLines(facts));
  AddSection(report, QStringLiteral("Link log, last %1 lines").arg(LinkLog::RecentLineCount), LogLines(facts));
  return report;
}
