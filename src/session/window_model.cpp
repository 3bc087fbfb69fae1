// SPDX-License-Identifier: MIT
#include "window_model.h"

#include "basic/command_error.h"
#include "basic/conversions.h"
#include "basic/image_file.h"
#include "script/script_reader.h"
#include "setup_document.h"
#include "texts/file_failures.h"
#include "window/window_definition.h"

#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QSet>
#include <utility>

namespace {

// Turns a plain yes/no callback into the KeepGoing a run awaits. An empty callback gives an empty
// KeepGoing, so goesOn asks nothing. A set one is wrapped so that each call yields, through
// endedWith, the callback's own answer.
KeepGoing answeredAtOnce(std::function<bool()> keepGoing) {
    if (!keepGoing)
        return {};
    return [keepGoing = std::move(keepGoing)] { return endedWith(keepGoing()); };
}

} // namespace

// The members are built in their declaration order: messages_, world_, files_, form_, recorder_,
// lines_. That order matters because form_ takes world_'s clock and clipboard and files_,
// recorder_ takes form_ and world_, and lines_ takes all three.
WindowModel::WindowModel(const Services& outside, Messages& messages)
    : messages_(messages), world_(outside.clock, outside.clipboard), files_(outside.files),
      form_({world_.clock(), world_.clipboard(), files_, outside.locations, outside.timer,
             outside.screen},
            windowDefinition(), *this),
      recorder_(form_, world_), lines_(form_, recorder_, world_) {
    // The form is started first, then the recording restarts and is marked saved, so the window's
    // start itself leaves nothing unsaved.
    form_.start();
    recorder_.restart();
    recorder_.markSaved();
}

// Outside a set-up's run, which observes the form itself while it runs: the user reads of each.
void WindowModel::commandFailed(const CommandError& error) {
    recorder_.errorMet();
    messages_.warn(error.message());
}

void WindowModel::exportFinished(const ExportOutcome& outcome) {
    // Only an export that saved counts in handedOver_.saves and is shown as a plain message; a
    // failed one is shown as a warning and counts nothing.
    if (outcome.saved()) {
        ++handedOver_.saves;
        messages_.show(outcome.message);
    } else {
        messages_.warn(outcome.message);
    }
}

void WindowModel::copied() {
    ++handedOver_.copies;
}

void WindowModel::quitAsked() {
    quitRequested_ = true;
}

// Runs with no Document, so no save-path rule applies and files_.beginRun is not called. takeNow
// collects the task's result at once, and only the report's failure is handed back.
std::optional<ScriptFailure> WindowModel::open(QIODevice& script, std::function<bool()> keepGoing) {
    // Whatever ends the run, the recording then counts as saved.
    const auto opened = qScopeGuard([this] { recorder_.markSaved(); });
    return run(script, answeredAtOnce(std::move(keepGoing)), std::nullopt).takeNow().failure;
}

SetupRunReport WindowModel::openDocument(QIODevice& script, const QString& name,
                                         const SetupFolder& folder, const PlannedWrites* agreedTo,
                                         std::function<bool()> keepGoing) {
    // A synchronous wrapper: takeNow collects the report of the task startDocument returns.
    return startDocument(script, name, folder, agreedTo, answeredAtOnce(std::move(keepGoing)))
        .takeNow();
}

Task<SetupRunReport> WindowModel::startDocument(QIODevice& script, QString name,
                                                const SetupFolder& folder,
                                                const PlannedWrites* agreedTo,
                                                KeepGoing keepGoing) {
    const auto opened = qScopeGuard([this] { recorder_.markSaved(); });
    const Document document{name, folder, agreedTo};
    // Records the cleaned absolute path of the set-up before the run starts, for keepSession to
    // compare against. For example, folder "/home/u/setups" and name "../setups/a.txt" give
    // "/home/u/setups/a.txt".
    partlyRun_ = QDir::cleanPath(QDir(folder.path()).absoluteFilePath(name));
    SetupRunReport report = co_await run(script, std::move(keepGoing), document);
    // Only a run that ended without a failing line forgets partlyRun_. A stopped run keeps it, so
    // keepSession will not replace that file with the part the recording holds.
    if (!report.failure)
        partlyRun_.clear();
    co_return report;
}

Task<bool> WindowModel::goesOn(const KeepGoing& keepGoing, bool& recordingFull) {
    // The size bound is checked before keepGoing is awaited, and written through recordingFull so
    // that run can tell afterwards whether the bound stopped it. A no from keepGoing ends the run
    // at once. Otherwise endRuns, which may be called while keepGoing is awaited, is honoured
    // here.
    recordingFull = recorder_.recordedCharacters() > MaxRecordingCharacters;
    if (keepGoing) {
        const bool goOn = co_await keepGoing();
        if (!goOn)
            co_return false;
    }
    co_return !recordingFull && !runsEnded_;
}

bool WindowModel::skipDeclined(const QString& path) {
    // When files_ reports no declined write, this returns false and the runner handles the
    // unwritten picture otherwise. A declined one is always counted but listed only while fewer
    // than ListedPictures (20) are listed, so the 21st is counted and not listed.
    if (!files_.takeDeclined())
        return false;
    if (report_.declined.size() < SetupRunReport::ListedPictures)
        report_.declined.append(path);
    ++report_.picturesDeclined;
    return true;
}

Task<SetupRunReport> WindowModel::run(QIODevice& script, KeepGoing keepGoing,
                                      std::optional<Document> document) {
    // Whatever ends the run, the window is the user's again afterwards: the clock and clipboard
    // outside, errors in message boxes, and writes without asking.
    world_.beginScript();
    // The last argument is true only when the user agreed to a plan of more than MostWritesUnasked
    // (20) files. A plan of 25 gives true; a plan of 20, or no plan, gives false.
    if (document)
        files_.beginRun(document->name, messages_,
                        document->agreedTo &&
                            document->agreedTo->total > PlannedWrites::MostWritesUnasked);
    // Undoes beginScript and beginRun on every way out of the coroutine, a thrown exception
    // included.
    const auto scriptEnds = qScopeGuard([this] {
        world_.endScript();
        files_.endRun();
    });
    // Form, recording and report start empty, so nothing of an earlier run or of the user's work
    // is carried into this one.
    form_.restart();
    recorder_.restart();
    report_ = {};
    RunOptions options;
    // During a run an export's outcome only counts a save. No message is shown; the report is the
    // run's one message.
    options.exportFinished = [this](const ExportOutcome& outcome) {
        if (outcome.saved())
            ++handedOver_.saves;
    };
    options.pictureSaved = [this](const QString& path) {
        if (report_.pictures.size() < SetupRunReport::ListedPictures)
            report_.pictures.append(path);
        ++report_.picturesWritten;
    };
    options.skipDeclined = [this](const QString& path) { return skipDeclined(path); };
    // Only the first error the run went past is kept, worded with its line number.
    options.errorTolerated = [this](int line, const QString& text) {
        if (report_.firstError.isEmpty())
            report_.firstError = QStringLiteral("第 %1 行：%2").arg(line).arg(text);
    };
    // Files this run wrote itself may be written again without asking.
    QSet<QString> written;
    // savePath exists only for a document. It captures written and document by reference, which
    // holds because lines_.start is awaited inside this frame.
    if (document)
        options.savePath = [&](const QString& name) {
            // resolve throws ScriptError for a name that is no picture's, failing the line. With
            // no agreed plan, a path that needs consent is refused unless this run already wrote
            // it. Each path let through is handed to files_.agreed.
            const QString path = document->folder.resolve(name);
            if (!document->agreedTo && !written.contains(path) &&
                document->folder.needsConsent(path)) {
                throw ScriptError{writeNotAskedForText(elidedMiddle(path, ShownPathCharacters))};
            }
            written.insert(path);
            files_.agreed(path);
            return path;
        };
    bool recordingFull = false;
    // Captures recordingFull by reference, so what goesOn found last is still readable after the
    // runner returns.
    options.keepGoing = [&] { return goesOn(keepGoing, recordingFull); };
    report_.failure = co_await lines_.start(script, std::move(options));
    report_.captureOffClipboard = !form_.captureOffClipboard().isNull();
    // When the runner stopped on a failure and the last check found the recording over its bound,
    // that failure's message is replaced by one naming the bound. 16 × 1024 × 1024 divided by 1024
    // × 1024 shows as 16 MiB.
    if (recordingFull && report_.failure)
        report_.failure->message = {
            QStringLiteral(
                "the set-up's recording went past %1 MiB; the run stopped after this line")
                .arg(MaxRecordingCharacters / (1024 * 1024)),
            QStringLiteral("设置的记录超过了 %1 MiB，运行在此行之后停止")
                .arg(MaxRecordingCharacters / (1024 * 1024))};
    // Hands the report back and leaves report_ empty for the next run.
    co_return std::exchange(report_, {});
}

QString runSummary(const QString& setupName, const SetupRunReport& report) {
    // One part per thing to tell, joined by blank lines; with no parts the result is empty.
    QStringList parts;
    const auto listed = [&](const QString& heading, qsizetype count, const QStringList& paths) {
        QStringList shown;
        for (const QString& path : paths)
            shown.append(elidedMiddle(path, ShownPathCharacters));
        // %1 takes the elided set-up name, %2 the count and %3 the listed paths, one per line.
        // When count exceeds the listed paths a line with the rest follows: 25 written with 20
        // listed adds 5.
        QString text = heading.arg(elidedMiddle(setupName, ShownPathCharacters),
                                   QString::number(count), shown.join(u'\n'));
        if (count > paths.size())
            text += QStringLiteral("\n……另外还有 %1 张").arg(count - paths.size());
        parts.append(text);
    };
    if (report.picturesWritten > 0)
        listed(QStringLiteral("%1写入了 %2 张图片：\n%3"), report.picturesWritten, report.pictures);
    if (report.picturesDeclined > 0)
        listed(QStringLiteral("%1的运行跳过了 %2 张没有同意写入的图片：\n%3"),
               report.picturesDeclined, report.declined);
    if (report.captureOffClipboard)
        parts.append(QStringLiteral("截屏未能放到剪贴板（请先点一下窗口再截屏）"));
    if (!report.firstError.isEmpty())
        parts.append(QStringLiteral("第一个错误（运行没有因此停止）：") + report.firstError);
    if (report.failure)
        parts.append(failureText(setupName, *report.failure, ScriptLanguage::Chinese));
    return parts.join(QStringLiteral("\n\n"));
}

// Every line a recording holds can be read again: the longest, a field's text or the clipboard's
// that a paste put in a field, is at most Form::MaxFieldText UTF-16 units, each at most three bytes
// of UTF-8 once escaped, after the field's name.
static_assert(Form::MaxFieldText * 3 + 64 < ScriptReader::MaxLineBytes);

// Ctrl+S and the last session's set-up alike, through one writer.
bool WindowModel::writeSetup(const QString& path, const QDateTime& savedAt, QString* error) {
    // Typing is committed first so that what sits in a field becomes a line of the script written.
    // On failure the Chinese wording goes to error, which must then point somewhere.
    recorder_.commitTyping();
    WriteFailure failure;
    if (!saveFileAtomically(recorder_.script(savedAt).toUtf8(), path, files_.outside(), &failure)) {
        *error = writeFailureText(failure).chinese;
        return false;
    }
    return true;
}

bool WindowModel::save(const QString& path, const QDateTime& savedAt, QString* error) {
    if (!writeSetup(path, savedAt, error))
        return false;
    // The recording counts as saved only after the write succeeded.
    recorder_.markSaved();
    return true;
}

bool WindowModel::keepSession(const QString& path, const QDateTime& savedAt, QString* error) {
    recorder_.commitTyping();
    // The path is made absolute against the current folder and cleaned so it compares like
    // partlyRun_. It counts as part of itself while the run goes on, or after it stopped with
    // nothing done since.
    const bool partOfItself = !partlyRun_.isEmpty() &&
                              (lines_.running() || !recorder_.hasUnsavedActions()) &&
                              QDir::cleanPath(QDir().absoluteFilePath(path)) == partlyRun_;
    // Either case succeeds without writing anything.
    if (recorder_.lines().isEmpty() || partOfItself)
        return true;
    const QString folder = splitPath(path).folder;
    FileError made;
    // The folder is made before writing, and a failure is worded for the window.
    if (!form_.locations().makeFolder(folder, &made)) {
        *error = folderNotMadeText(folder, made);
        return false;
    }
    return writeSetup(path, savedAt, error);
}
