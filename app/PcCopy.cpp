/*
 * Copies dropped files and folders into one folder and collects a reason for each entry that
 * fails. CopyIntoFolder checks each source against the target folder, then CopyTree copies it,
 * calling itself for subfolders. A failure does not stop the rest, and what was already copied
 * stays.
 */
#include "PcCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString AlreadyThere() { return QCoreApplication::translate("PcCopy", "already there"); }
QString IntoItself() { return QCoreApplication::translate("PcCopy", "a folder cannot be copied into itself"); }
QString LinkToFolder() { return QCoreApplication::translate("PcCopy", "a link to a folder, left out"); }
QString NotCopied() { return QCoreApplication::translate("PcCopy", "could not be read or written"); }

void Fail(QStringList& failures, const QString& path, const QString& reason) {
  //: A path not copied, then why ("could not be read or written").
  failures << QCoreApplication::translate("PcCopy", "%1: %2").arg(path, reason);
}

bool IsWithin(const QString& path, const QString& folder) {
  // The added slash keeps "/a/docs2" from counting as within "/a/docs".
  return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// Links to folders inside a copied folder are not followed: one may lead back up.
bool CopyTree(const QFileInfo& source, const QString& target, QStringList& failures) {
  if (!source.isDir()) {
    if (QFile::copy(source.filePath(), target)) return true;
    Fail(failures, source.filePath(), NotCopied());
    return false;
  }
  // Makes one level only, which is enough because each parent is made before its children.
  if (!QDir().mkdir(target)) {
    Fail(failures, source.filePath(), NotCopied());
    return false;
  }
  bool whole = true;
  const QFileInfoList children =
      QDir(source.filePath())
          .entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo& child : children) {
    if (child.isSymLink() && child.isDir()) {
      Fail(failures, child.filePath(), LinkToFolder());
      whole = false;
      continue;
    }
    // The call stands before "&& whole" so that it still runs after an earlier child has failed.
    whole = CopyTree(child, target + QLatin1Char('/') + child.fileName(), failures) && whole;
  }
  return whole;
}
}  // namespace

PcCopyResult CopyIntoFolder(const QStringList& sources, const QString& folder) {
  PcCopyResult result;
  // Links are resolved on both sides, so a folder reached through a link is still recognised as
  // itself.
  const QString into = QFileInfo(folder).canonicalFilePath();
  for (const QString& path : sources) {
    const QFileInfo source(path);
    const QString target = QDir(folder).filePath(source.fileName());
    if (source.isDir() && IsWithin(into, source.canonicalFilePath())) {
      Fail(result.Failures, path, IntoItself());
    } else if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) {
      Fail(result.Failures, path, AlreadyThere());
    } else if (CopyTree(source, target, result.Failures)) {
      // Counts sources, not files: a folder of ten files adds 1, or 0 if one of them fails.
      ++result.Copied;
    }
  }
  return result;
}
