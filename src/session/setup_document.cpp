// SPDX-License-Identifier: MIT
#include "setup_document.h"

#include "basic/conversions.h"
#include "script/script.h"
#include "script/script_reader.h"
#include "texts/file_failures.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What the file opened is, told by its mode.
EntryKind entryOf(mode_t mode) {
    // The kind is read from the mode fstat gave for the opened descriptor; any kind not named
    // here, such as a socket or a link, is reported as Other.
    if (S_ISDIR(mode))
        return EntryKind::Directory;
    if (S_ISFIFO(mode))
        return EntryKind::Fifo;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return EntryKind::Device;
    return EntryKind::Other;
}

// A name counts as a picture by its suffix alone, in any case: "Shot.PNG" and "a.jpeg" pass, while
// "png" without its dot does not.
bool isPictureName(const QString& name) {
    for (const char* type : {".jpg", ".jpeg", ".png"})
        if (name.endsWith(QLatin1StringView(type), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

// Returns an empty string when file holds the opened descriptor; otherwise a reason for the user,
// with nothing left open.
QString openRegularFile(const QString& path, QFile& file) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a FIFO with no writer cannot hold the window in open(); the file's
    // kind is then read from what was opened, not from a name that may change in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return openFailureReason(errno);
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        // errno is kept before close(), which may overwrite it.
        const int error = errno;
        ::close(fd);
        return openFailureReason(error);
    }
    // Only once the file is known to be regular is O_NONBLOCK cleared, so that later reads block
    // as usual.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return notARegularFileReason(entryOf(status.st_mode));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // On success the QFile owns the descriptor and closes it; on failure it is closed here
    // instead.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

// canonicalFolder_ is empty when the folder cannot be resolved on disk, and needsConsent then asks
// about every write.
SetupFolder::SetupFolder(const QString& folder, FileStore& files)
    : folder_(QDir::cleanPath(QDir(folder).absolutePath())),
      canonicalFolder_(QFileInfo(folder_).canonicalFilePath()), files_(files) {}

// An absolute name comes back as it is, and a name with ".." is cleaned out of the folder;
// needsConsent then catches both.
QString SetupFolder::resolve(const QString& name) const {
    if (!isPictureName(name))
        throw ScriptError{notAPictureNameText()};
    return QDir::cleanPath(QDir(folder_).absoluteFilePath(name));
}

bool SetupFolder::needsConsent(const QString& path) const {
    if (files_.entryKind(path) != EntryKind::Missing)
        return true;
    // The folder the file goes into, as the system finds it: a link to elsewhere is elsewhere.
    const QString parent = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (parent.isEmpty() || canonicalFolder_.isEmpty())
        return true;
    // The comparison adds a slash, so with a folder of /a/b, a parent of /a/bc needs consent while
    // /a/b/c does not.
    return parent != canonicalFolder_ && !parent.startsWith(canonicalFolder_ + u'/');
}

// The script is read as a run would read it, and reading stops where the run would stop. nullopt
// means keepGoing stopped the reading.
Task<std::optional<PlannedWrites>> planWrites(QIODevice& script, const SetupFolder& folder,
                                              KeepGoing keepGoing) {
    PlannedWrites planned;
    QSet<QString> seen;
    ScriptReader reader(script);
    QByteArray bytes;
    while (reader.next(bytes) == ScriptReader::Result::Line) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(bytes);
        if (decoder.hasError())
            break;
        try {
            const std::optional<ScriptAction> action = parseScriptLine(line);
            if (action && action->kind == ScriptAction::Kind::Save) {
                const QString path = folder.resolve(action->text);
                // Each path is counted once, however many lines save to it; total counts every
                // path, and count only those needing consent.
                if (!seen.contains(path)) {
                    seen.insert(path);
                    ++planned.total;
                    if (folder.needsConsent(path)) {
                        // Only the first ListedWrites paths are kept for display, while count goes
                        // on.
                        if (planned.listed.size() < PlannedWrites::ListedWrites)
                            planned.listed.append(path);
                        ++planned.count;
                    }
                }
            }
        } catch (const ScriptError&) {
            break; // a run stops at this line: nothing after it is written
        }
        if (!keepGoing)
            continue;
        const bool goOn = co_await keepGoing();
        if (!goOn)
            co_return std::nullopt;
    }
    co_return planned;
}

QString consentQuestion(const QString& setupName, const SetupFolder& folder,
                        const PlannedWrites& writes) {
    const QString name = elidedMiddle(setupName, ShownPathCharacters);
    QStringList parts;
    // The total is mentioned only when it exceeds MostWritesUnasked, even when no single file
    // needs consent.
    if (writes.total > PlannedWrites::MostWritesUnasked)
        parts.append(QStringLiteral("%1会写入 %2 个文件，大多在%3。")
                         .arg(name, QString::number(writes.total),
                              elidedMiddle(folder.path(), ShownPathCharacters)));
    if (writes.count > 0) {
        QStringList listed;
        for (const QString& path : writes.listed)
            listed.append(elidedMiddle(path, ShownPathCharacters));
        QString text = QStringLiteral("%1会写入下面的文件，其中有已经存在的（会被替换）或在设置"
                                      "文件所在的文件夹以外的：\n\n")
                           .arg(name) +
                       listed.join(u'\n');
        // Paths past the listed ones are summed up as a count, for example 12 counted with 10
        // listed gives "另外还有 2 个".
        if (writes.count > writes.listed.size())
            text += QStringLiteral("\n……另外还有 %1 个").arg(writes.count - writes.listed.size());
        parts.append(text);
    }
    return parts.join(QStringLiteral("\n\n")) + QStringLiteral("\n\n运行并写入这些文件吗？");
}
